// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/tablet_page.h"

#include <cstring>

#include "tools/atlasmaker/html_text.h"
#include "tools/atlasmaker/letter_table.h"
#include "tools/atlasmaker/program_links.h"

namespace atlasmaker {

namespace {

using tablet::NameRole;

// A prefix letter is what makes a name an angel's throughout these functions: it decides the
// wording of the squares cell, the data-prefix attribute and the pairing of rows in name_rows.
// Every other name carries '\0' there.
bool is_angel(const AtlasName& name) { return name.prefix != '\0'; }

}  // namespace

// Takes the plain entry from square_text and slips the variants in before its last character, the
// closing bracket. The result is finished markup, so callers join it in without escaping it again.
std::string square_entry(const tablet::Square& square, const buffers::TabletGrid& grid) {
    std::string entry = square_text(square);
    const char* text = grid.at(square.column, square.row).text;
    // A cell's text holds one character for each letter the square can read, so more than one
    // means variants. A square with a single letter keeps its entry unchanged.
    if (std::strlen(text) > 1) {
        std::string letters, readings;
        for (std::size_t i = 0; text[i] != '\0'; ++i) {
            if (i > 0) {
                letters += '/';
                // Looking one character ahead finds the last letter, which is joined with "or"
                // instead of a comma. For the text "VO" this builds letters "V/O" and readings "V
                // or O"; three letters "ABC" would give "A/B/C" and "A, B or C".
                readings += text[i + 1] == '\0' ? " or " : ", ";
            }
            letters += escaped(std::string(1, text[i]));
            readings += escaped(std::string(1, text[i]));
        }
        entry.insert(entry.size() - 1, " <span class=\"variants\" title=\"the square reads " +
                                           readings + "\">" + letters + "</span>");
    }
    return "<span class=\"square\">" + entry + "</span>";
}

namespace {

// The squares cell: each square in reading order, its variant letters inside its entry.
std::string squares_cell(const AtlasName& name, const buffers::TabletGrid& grid,
                         const std::string& tablet_spirit_name) {
    // The tablet spirit returns early with a sentence, so its row still fills this column and the
    // six columns of the table stay aligned.
    if (name.listed.role == NameRole::tablet_spirit) {
        return "<td class=\"squares\">none: it has no square on this tablet</td>";
    }
    std::string cell;
    // An angel's first letter comes from the tablet spirit name and not from a square, so the cell
    // explains that letter first. The squares that follow are the listed ones of its Kerub or its
    // Spirit.
    if (is_angel(name)) {
        const char* carried = name.listed.role == NameRole::archangel ? "Kerub" : "Spirit";
        cell += "<span class=\"from-spirit-name\"><b>" + escaped(std::string(1, name.prefix)) +
                "</b> of " + escaped(tablet_spirit_name) +
                ", the tablet spirit name (no square here)</span>, then its " + carried +
                "&rsquo;s ";
    }
    for (int k = 0; k < name.listed.count; ++k) {
        if (k > 0) cell += ' ';
        cell += square_entry(name.listed.squares[k], grid);
    }
    return "<td class=\"squares\">" + cell + "</td>";
}

// The other readings of a name the program reads by its squares' first letters alone.
std::string readings_cell(const AtlasName& name) {
    std::string cell = "<td class=\"spellings\"><span class=\"readings\">other readings";
    // The reading that stands in the letters column is not one of the others, hence the minus one.
    // With 8 readings in all and 4 others held the cell says "(4 of 7)"; with all 7 held it gives
    // no count. The size is cast to long so that both sides of the comparison are signed.
    if (name.all_readings - 1 > static_cast<long>(name.other_readings.size())) {
        cell += " (" + std::to_string(name.other_readings.size()) + " of " +
                std::to_string(name.all_readings - 1) + ")";
    }
    cell += ":";
    for (const std::string& reading : name.other_readings) {
        cell += " <span class=\"reading\">" + escaped(reading) + "</span>";
    }
    return cell +
           "</span> <span class=\"first-letters\">(veldran reads each square's first "
           "letter)</span></td>";
}

// The order of the tests matters. Other readings win over spellings; a name with neither gets a
// reference to its Kerub or Spirit if it is an angel, or a dash; only then are spellings counted
// and listed.
std::string spellings_cell(const AtlasName& name) {
    if (!name.other_readings.empty()) return readings_cell(name);
    if (name.spellings.empty()) {
        const char* why = name.listed.role == NameRole::archangel      ? "as its Kerub"
                          : name.listed.role == NameRole::ruling_angel ? "as its Spirit"
                                                                       : "&mdash;";
        return "<td class=\"spellings\">" + std::string(why) + "</td>";
    }
    std::string cell = "<td class=\"spellings\"><span class=\"count\">";
    cell += std::to_string(name.spellings.size());
    // The total is added only when the list was cut short: 20 spellings held out of 64 give "20 of
    // 64:", while 20 out of 20 give "20:".
    if (name.all_spellings > static_cast<long>(name.spellings.size())) {
        cell += " of " + std::to_string(name.all_spellings);
    }
    cell += "</span>";
    // A single spelling is shown as the bare count, without a colon or a list.
    if (name.spellings.size() > 1) {
        cell += ":";
        for (const std::string& spelling : name.spellings) {
            cell += " <span class=\"spelling\">" + escaped(spelling) + "</span>";
        }
    }
    return cell + "</td>";
}

// The lookup goes by the name's letters alone, so two names with the same letters show the same
// dictionary lines. Each line is escaped and wrapped by itself, which keeps several lines apart in
// one cell.
std::string dictionary_cell(const AtlasName& name, const DictionaryLines& dictionary) {
    const std::vector<std::string>& lines = dictionary.lines_of(name.letters);
    if (lines.empty()) return "<td class=\"dictionary\">&mdash;</td>";
    std::string cell = "<td class=\"dictionary\">";
    for (const std::string& line : lines) {
        cell += "<code class=\"line\">" + escaped(line) + "</code>";
    }
    return cell + "</td>";
}

// What is the same for every row of one tablet, passed down together. All members are references,
// so a context must not outlive the sheet and the dictionary it was built from.
struct RowContext {
    const tablet::TabletInfo& tablet;
    const buffers::TabletGrid& grid;
    const DictionaryLines& dictionary;
    const std::string& tablet_spirit_name;
    const std::string& program_page;
};

// A name's row. A Kerub's or a Spirit's row also carries its angel (`angel`, or null) for
// print, where the angel's own row is left out and the two share one row.
std::string name_row(const RowContext& context, const AtlasName& name,
                     const AtlasName* angel = nullptr) {
    std::string squares;
    // This list is for the data-squares attribute and keeps the raw indices, column first and
    // counted from 0, unlike the visible cell, which gives row first and counts from 1. A square
    // with column 6 and row 2 is "6,2" here and begins "(3, 7" in the cell.
    for (int k = 0; k < name.listed.count; ++k) {
        if (!squares.empty()) squares += ' ';
        squares += std::to_string(name.listed.squares[k].column) + "," +
                   std::to_string(name.listed.squares[k].row);
    }
    std::string row = "<tr class=\"name\" tabindex=\"0\" id=\"" + name.id + "\" data-kind=\"" +
                      role_name(name.listed.role) + "\" data-letters=\"" + escaped(name.letters) +
                      "\" data-value=\"" + std::to_string(name.value) + "\" data-squares=\"" +
                      squares + "\"";
    if (is_angel(name)) row += " data-prefix=\"" + escaped(std::string(1, name.prefix)) + "\"";
    row += ">\n<th scope=\"row\"><span class=\"label\">" + escaped(name.label) +
           "</span> <a class=\"self\" href=\"#" + name.id + "\" aria-label=\"Link to " +
           escaped(name.label) + " " + escaped(name.letters) + "\">&para;</a>";
    // The address and the fragment are joined before escaping, so the whole href is escaped once
    // as one attribute value. An empty program_page leaves the link out.
    if (!context.program_page.empty()) {
        row += " <a class=\"program\" href=\"" +
               escaped(context.program_page + "#" + program_fragment(context.tablet, name.listed)) +
               "\" aria-label=\"Show " + escaped(name.label) + " " + escaped(name.letters) +
               " in veldran\">in veldran</a>";
    }
    if (angel != nullptr) {
        row += "<span class=\"print-angel\">" + escaped(angel->label) + " <b>" +
               escaped(angel->letters) + "</b> " + std::to_string(angel->value) + "</span>";
    }
    row += "</th>\n<td class=\"letters\">" + escaped(name.letters);
    if (name.marked) {
        row +=
            "<span class=\"marker\" title=\"a square of this name holds variant letters\">"
            "*</span>";
    }
    row += "</td>\n<td class=\"value\">" + std::to_string(name.value);
    if (name.listed.role == NameRole::spirit) row += "<span class=\"nos\"> Number of Spirit</span>";
    row += "</td>\n" + squares_cell(name, context.grid, context.tablet_spirit_name) + "\n" +
           spellings_cell(name) + "\n" + dictionary_cell(name, context.dictionary) + "\n</tr>\n";
    return row;
}

// The head of a names table; its first row, shown in print only, says on every printed page
// which tablet and which section the table holds.
std::string table_head(const std::string& running_title) {
    // The columns' widths in print stand on their <col>s: a fixed table layout takes them from
    // there, not from a head row's cells when a spanning row comes first.
    return "<colgroup><col class=\"name\"><col class=\"letters\"><col class=\"value\">"
           "<col class=\"squares\"><col class=\"spellings\"><col class=\"dictionary\">"
           "</colgroup>\n<thead><tr class=\"running\"><th colspan=\"6\" scope=\"colgroup\">" +
           running_title +
           "</th></tr>\n<tr><th scope=\"col\">Name</th><th scope=\"col\">Letters</th>"
           "<th scope=\"col\">Value</th><th scope=\"col\">Squares (row, column from 1)</th>"
           "<th scope=\"col\">Spellings</th><th scope=\"col\">Dictionary</th></tr></thead>\n";
}

// The rows of `names` from `first` up to `end`: a Kerub or a Spirit with its angel in a group of
// their own, the other names in groups between.
std::string name_rows(const RowContext& context, const std::vector<AtlasName>& names,
                      std::size_t first, std::size_t end) {
    // Unpaired rows gather in `plain` until a pair or the end of the range forces them out.
    // end_plain writes nothing when no row waits, so two pairs in a row leave no empty tbody
    // between them.
    std::string html, plain;
    const auto end_plain = [&] {
        if (!plain.empty()) html += "<tbody>\n" + plain + "</tbody>\n";
        plain.clear();
    };
    for (std::size_t i = first; i < end; ++i) {
        // Pairing rests on order alone: an angel must come directly after its Kerub or Spirit in
        // the list. The test against `end` keeps the last name of one section from pairing with
        // the first of the next.
        if (i + 1 < end && is_angel(names[i + 1])) {
            // The waiting rows must go out before the pair, or they would land after it and break
            // the list's order.
            end_plain();
            html += "<tbody class=\"pair\">\n" + name_row(context, names[i], &names[i + 1]) +
                    name_row(context, names[i + 1]) + "</tbody>\n";
            // Skips the angel just written, on top of the loop's own step. With a pair at 0 and 1
            // the next name taken is 2.
            ++i;
        } else {
            plain += name_row(context, names[i]);
        }
    }
    end_plain();
    return html;
}

// The tablet's first square with variant letters, as the tables write it: "(3, 7 V/O)"; empty
// for a tablet without one.
std::string variant_example(const buffers::TabletGrid& grid) {
    // Goes through the grid row by row from the top left, so the example is the first such square
    // in reading order.
    for (int row = 0; row < tablet::kTabletRows; ++row) {
        for (int column = 0; column < tablet::kTabletColumns; ++column) {
            if (std::strlen(grid.at(column, row).text) > 1) {
                // The casts are needed because a braced Square does not accept an int narrowed to
                // int8_t.
                return square_entry(
                    {static_cast<std::int8_t>(column), static_cast<std::int8_t>(row)}, grid);
            }
        }
    }
    return "";
}

std::string legend(const tablet::TabletInfo& info, const buffers::TabletGrid& grid) {
    // May be empty, and the legend then drops the whole ", as in" phrase. Otherwise it is markup
    // already and goes in as it is.
    const std::string example = variant_example(grid);
    return std::string("<p class=\"legend\">Every name the ") + info.name +
           " tablet gives, in the letters veldran's panel shows. Squares are written (row, "
           "column), both counted from 1 at the top left, as the numbers round the picture and "
           "the letter table count them; a square's variant letters stand inside its entry" +
           (example.empty() ? "" : ", as in " + example) +
           ". A <span class=\"marker\">*</span> marks a Senior or a name read around a spirit "
           "square that reads a square with variant letters, as the panel marks it; its spellings "
           "are those its list offers, in the same "
           "order. The Name of God and the King take their squares' first letters, as veldran "
           "reads "
           "them; where such a square holds variants their rows list the other readings. Values "
           "are the sums of the letters' gematric values. The "
           "<a href=\"index.html#glossary\">glossary</a> says what each kind of name reads.</p>\n";
}

// The links must match the heading ids that tablet_article writes: the tablet's id, then
// "-letters-title", "-whole-title" or the lower-case element and "-title". A change to either side
// has to be made in both.
std::string contents_line(const TabletNames& names, const std::string& id) {
    const tablet::TabletInfo& info = *names.tablet;
    std::string html = "<nav class=\"on-page\" aria-label=\"The " + std::string(info.name) +
                       " tablet's sections\">\n<ul>\n<li><a href=\"#" + id +
                       "-letters-title\">Letters</a></li>\n<li><a href=\"#" + id +
                       "-whole-title\">Names of the whole tablet</a></li>\n";
    for (tablet::SubQuadrant quadrant : tablet::kSubQuadrantOrder) {
        const std::string element = tablet::element_name(quadrant);
        html += "<li><a href=\"#" + id + "-" + lower_case(element) + "-title\">" + element +
                " of " + info.name + "</a></li>\n";
    }
    return html + "<li><a href=\"" + handout_file(info) + "\">Handout</a></li>\n</ul>\n</nav>\n";
}

}  // namespace

// The contents line links to the handout by this name, so the handout has to be saved under it.
std::string handout_file(const tablet::TabletInfo& tablet) {
    return lower_case(tablet.name) + "-handout.html";
}

std::string tablet_article(const TabletSheet& sheet, const DictionaryLines& dictionary) {
    const TabletNames& names = sheet.names;
    const tablet::TabletInfo& info = *names.tablet;
    // Prefixes the section and heading ids of the article, which keeps them apart when all four
    // tablets stand on one page.
    const std::string id = lower_case(info.name);
    const std::string tablet_title = "The " + std::string(info.name) + " tablet";
    // The tablet spirit name must be first in the list: its letters are what every angel's squares
    // cell quotes as the source of the prefix.
    const RowContext context{info, sheet.grid, dictionary, names.names[0].letters,
                             sheet.program_page};
    std::string html = "<article class=\"tablet\" id=\"" + id + "\" aria-labelledby=\"" + id +
                       "-title\">\n<h1 id=\"" + id + "-title\">" + tablet_title + "</h1>\n" +
                       contents_line(names, id) + legend(info, sheet.grid) +
                       "<div class=\"layout\">\n" + tablet_figure(info) + "<div class=\"names\">\n";
    html += "<section class=\"letters\" aria-labelledby=\"" + id + "-letters-title\">\n<h2 id=\"" +
            id + "-letters-title\">The letters of the " + info.name +
            " tablet</h2>\n<p class=\"lookup-help\">Each square's names are listed in the tables "
            "below by its (row, column).</p>\n" +
            letter_table(info, sheet.grid) +
            "<div class=\"lookup\" aria-live=\"polite\"></div>\n</section>\n";

    // The list holds the tablet's own names first, then each sub-quadrant's.
    std::size_t first_quadrant_name = 0;
    // Counts the names without a sub-quadrant. One spirit name, three Names of God, one King and
    // six Seniors make 11, so the first sub-quadrant name is at index 11. The loop stops only at
    // such a name, so the list must hold at least one.
    while (names.names[first_quadrant_name].listed.quadrant == tablet::SubQuadrant::none) {
        ++first_quadrant_name;
    }
    html += "<section class=\"whole\" aria-labelledby=\"" + id + "-whole-title\">\n<h2 id=\"" + id +
            "-whole-title\">Names of the whole " + info.name +
            " tablet</h2>\n<table>\n<caption>The " + info.name +
            " tablet's spirit name, its three Names of God, its King and its six "
            "Seniors</caption>\n" +
            table_head(tablet_title + " &middot; names of the whole tablet") +
            name_rows(context, names.names, 0, first_quadrant_name) + "</table>\n</section>\n";
    // Each turn takes the run of neighbouring names that share a sub-quadrant and gives it one
    // section. Names of a sub-quadrant must therefore stand together; a split run would yield two
    // sections with the same ids. The name at `start` always matches itself, so `end` moves on and
    // the loop finishes.
    for (std::size_t start = first_quadrant_name; start < names.names.size();) {
        const tablet::SubQuadrant quadrant = names.names[start].listed.quadrant;
        std::size_t end = start;
        while (end < names.names.size() && names.names[end].listed.quadrant == quadrant) ++end;
        const std::string element = tablet::element_name(quadrant);
        const std::string section = id + "-" + lower_case(element);
        const std::string title = element + " of " + info.name;
        html += "<section class=\"subquadrant\" aria-labelledby=\"" + section +
                "-title\">\n<h2 id=\"" + section + "-title\">" + title +
                "</h2>\n<table>\n<caption>The sub-quadrant " + element + " of the " + info.name +
                " tablet: its intelligence and control force, its Kerubs with their Archangels, "
                "its Spirits with their Ruling Angels</caption>\n" +
                table_head(tablet_title + " &middot; " + title) +
                name_rows(context, names.names, start, end) + "</table>\n</section>\n";
        start = end;
    }
    // Closes, in order, the names div, the layout div and the article.
    html += "</div>\n</div>\n</article>\n";
    return html;
}

// Wraps the same article that all_tablets_page uses, so a change to tablet_article shows on both
// pages.
std::string tablet_page(const TabletSheet& sheet, const DictionaryLines& dictionary) {
    const tablet::TabletInfo& info = *sheet.names.tablet;
    return page_head(std::string("The ") + info.name + " tablet \u2014 Atlas of the tablets",
                     file_of(info, ".html")) +
           tablet_article(sheet, dictionary) + page_foot();
}

std::string all_tablets_page(const std::vector<TabletSheet>& sheets,
                             const DictionaryLines& dictionary) {
    // One head and one foot enclose all the articles, which follow in the order of `sheets`.
    std::string html = page_head("All four tablets \u2014 Atlas of the tablets", "all.html");
    for (const TabletSheet& sheet : sheets) html += tablet_article(sheet, dictionary);
    return html + page_foot();
}

}  // namespace atlasmaker
