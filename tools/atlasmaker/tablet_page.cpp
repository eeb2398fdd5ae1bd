// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/tablet_page.h"

#include <cstdio>
#include <cstring>

#include "tablet/screen_layout.h"
#include "tools/atlasmaker/html_text.h"
#include "tools/atlasmaker/picture_png.h"

namespace atlasmaker {

namespace {

// What the tablet pictures draw on: nothing left of x 0, right of x 303 (the panel's side of
// the screen), above y 14 (the menu bar) or below y 307 (the message rows). The page shows the
// picture cut to this part.
constexpr int kDrawnRight = 304;
constexpr int kDrawnTop = 14;
constexpr int kDrawnBottom = 308;

std::string percent(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f%%", value);
    return text;
}

const char* kind_name(NameKind kind) {
    switch (kind) {
        case NameKind::tablet_spirit:
            return "tablet-spirit";
        case NameKind::god:
            return "god";
        case NameKind::king:
            return "king";
        case NameKind::senior:
            return "senior";
        case NameKind::intelligence:
            return "intelligence";
        case NameKind::control_force:
            return "control-force";
        case NameKind::kerub:
            return "kerub";
        case NameKind::archangel:
            return "archangel";
        case NameKind::spirit:
            return "spirit";
        case NameKind::ruling_angel:
            return "ruling-angel";
    }
    return "";
}

std::string square_text(const tablet::Square& square) {
    return "(" + std::to_string(square.column) + ", " + std::to_string(square.row) + ")";
}

// The squares cell: each square in reading order, its variant letters beside it.
std::string squares_cell(const AtlasName& name, const buffers::TabletGrid& grid,
                         const char* tablet_spirit_name, const char* carried) {
    std::string cell;
    if (name.kind == NameKind::tablet_spirit) {
        return "<td class=\"squares\">none: it has no square on this tablet</td>";
    }
    if (name.prefix != '\0') {
        cell += "<span class=\"from-spirit-name\"><b>" + escaped(std::string(1, name.prefix)) +
                "</b> of " + escaped(tablet_spirit_name) +
                ", the tablet spirit name (no square here)</span>, then its " + escaped(carried) +
                "&rsquo;s ";
    }
    bool first = true;
    for (const tablet::Square& square : name.squares) {
        if (!first) cell += ' ';
        first = false;
        cell += "<span class=\"square\">" + square_text(square);
        const char* text = grid.at(square.column, square.row).text;
        if (std::strlen(text) > 1) {
            cell += "<span class=\"variants\" title=\"the square reads ";
            for (std::size_t i = 0; text[i] != '\0'; ++i) {
                if (i > 0) cell += i + 1 == std::strlen(text) ? " or " : ", ";
                cell += escaped(std::string(1, text[i]));
            }
            cell += "\"> " + escaped(text) + "</span>";
        }
        cell += "</span>";
    }
    return "<td class=\"squares\">" + cell + "</td>";
}

std::string spellings_cell(const AtlasName& name) {
    if (name.spellings.empty()) {
        const char* why = name.kind == NameKind::archangel      ? "as its Kerub"
                          : name.kind == NameKind::ruling_angel ? "as its Spirit"
                                                                : "&mdash;";
        return "<td class=\"spellings\">" + std::string(why) + "</td>";
    }
    std::string cell = "<td class=\"spellings\"><span class=\"count\">";
    cell += std::to_string(name.spellings.size());
    if (name.all_spellings > static_cast<long>(name.spellings.size())) {
        cell += " of " + std::to_string(name.all_spellings);
    }
    cell += "</span>";
    if (name.spellings.size() > 1) {
        cell += ":";
        for (const std::string& spelling : name.spellings) {
            cell += " <span class=\"spelling\">" + escaped(spelling) + "</span>";
        }
    }
    return cell + "</td>";
}

std::string dictionary_cell(const AtlasName& name, const DictionaryLines& dictionary) {
    const std::vector<std::string>& lines = dictionary.lines_of(name.letters);
    if (lines.empty()) return "<td class=\"dictionary\">&mdash;</td>";
    std::string cell = "<td class=\"dictionary\">";
    for (const std::string& line : lines) {
        cell += "<code class=\"line\">" + escaped(line) + "</code>";
    }
    return cell + "</td>";
}

struct RowContext {
    const buffers::TabletGrid& grid;
    const DictionaryLines& dictionary;
    const char* tablet_spirit_name;
};

std::string name_row(const RowContext& context, const AtlasName& name, const std::string& id,
                     const char* carried = "") {
    std::string squares;
    for (const tablet::Square& square : name.squares) {
        if (!squares.empty()) squares += ' ';
        squares += std::to_string(square.column) + "," + std::to_string(square.row);
    }
    std::string row = "<tr class=\"name\" tabindex=\"0\" id=\"" + id + "\" data-kind=\"" +
                      kind_name(name.kind) + "\" data-letters=\"" + escaped(name.letters) +
                      "\" data-squares=\"" + squares + "\"";
    if (name.prefix != '\0') {
        row += " data-prefix=\"" + escaped(std::string(1, name.prefix)) + "\"";
    }
    row += ">\n<th scope=\"row\">" + escaped(name.label) + "</th>\n<td class=\"letters\">" +
           escaped(name.letters);
    if (name.marked) {
        row +=
            "<span class=\"marker\" title=\"a square of this name holds variant letters\">"
            "*</span>";
    }
    row += "</td>\n<td class=\"value\">" + std::to_string(name.value);
    if (name.kind == NameKind::spirit) row += "<span class=\"nos\"> Number of Spirit</span>";
    row += "</td>\n" + squares_cell(name, context.grid, context.tablet_spirit_name, carried) +
           "\n" + spellings_cell(name) + "\n" + dictionary_cell(name, context.dictionary) +
           "\n</tr>\n";
    return row;
}

std::string table_head() {
    return "<thead><tr><th scope=\"col\">Name</th><th scope=\"col\">Letters</th>"
           "<th scope=\"col\">Value</th><th scope=\"col\">Squares (column, row)</th>"
           "<th scope=\"col\">Spellings</th><th scope=\"col\">Dictionary</th></tr></thead>\n";
}

std::string figure(const TabletNames& names) {
    const tablet::TabletInfo& info = *names.tablet;
    const double drawn_height = kDrawnBottom - kDrawnTop;
    std::string html = "<figure class=\"picture\" data-squares-left=\"" +
                       std::to_string(tablet::kSquaresLeft) + "\" data-squares-top=\"" +
                       std::to_string(tablet::kSquaresTop) + "\" data-square-width=\"" +
                       std::to_string(tablet::kSquareWidth) + "\" data-square-height=\"" +
                       std::to_string(tablet::kSquareHeight) + "\" data-frame-width=\"" +
                       std::to_string(kFrameWidth) + "\" data-frame-height=\"" +
                       std::to_string(kFrameHeight) + "\">\n";
    // The cut: the drawn part of the 640x350 frame, kept at the 4:3 screen's proportions.
    char ratio[64];
    std::snprintf(ratio, sizeof ratio, "%d / %.1f", kDrawnRight,
                  drawn_height * kShownHeight / kFrameHeight);
    html += "<div class=\"cut\" style=\"aspect-ratio: " + std::string(ratio) + "\">\n";
    html += "<div class=\"frame\" style=\"width: " + percent(100.0 * kFrameWidth / kDrawnRight) +
            "; height: " + percent(100.0 * kFrameHeight / drawn_height) +
            "; top: " + percent(-100.0 * kDrawnTop / drawn_height) + "\">\n";
    html += "<img src=\"" + file_of(info, ".png") + "\" width=\"" + std::to_string(kShownWidth) +
            "\" height=\"" + std::to_string(kShownHeight) + "\" alt=\"The " + info.name +
            " tablet as veldran shows it: 12 columns by 13 rows of lettered squares, the great "
            "cross through the middle and a sub-quadrant in each corner.\">\n";
    html += "<div class=\"overlay\" aria-hidden=\"true\"></div>\n</div>\n</div>\n";
    // The script replaces the caption by how to outline a name, and then by the name outlined.
    html +=
        "<figcaption><p class=\"where\" aria-live=\"polite\">Each name lists its squares "
        "beside it as (column, row).</p></figcaption>\n</figure>\n";
    return html;
}

std::string subquadrant_section(const RowContext& context, const std::string& tablet_id,
                                const tablet::TabletInfo& info, const SubQuadrantNames& names) {
    const std::string element = element_name(names.quadrant);
    const std::string id = tablet_id + "-" + lower_case(element);
    std::string html = "<section class=\"subquadrant\" aria-labelledby=\"" + id + "-title\">\n";
    html += "<h2 id=\"" + id + "-title\">" + element + " of " + info.name + "</h2>\n";
    html += "<table>\n<caption>The sub-quadrant " + element + " of the " + info.name +
            " tablet: its intelligence and control force, its Kerubs with their Archangels, "
            "its Spirits with their Ruling Angels</caption>\n" +
            table_head();
    html += "<tbody>\n" + name_row(context, names.intelligence, id + "-intelligence") +
            name_row(context, names.control_force, id + "-control-force") + "</tbody>\n";
    for (int i = 0; i < 4; ++i) {
        const std::string column = std::to_string(names.kerubs[i].squares[0].column);
        html += "<tbody class=\"pair\">\n" +
                name_row(context, names.kerubs[i], id + "-kerub-" + column) +
                name_row(context, names.archangels[i], id + "-archangel-" + column, "Kerub") +
                "</tbody>\n";
    }
    for (int k = 0; k < 16; ++k) {
        const tablet::Square at = names.spirits[k].squares[0];
        const std::string square = std::to_string(at.column) + "-" + std::to_string(at.row);
        html +=
            "<tbody class=\"pair\">\n" +
            name_row(context, names.spirits[k], id + "-spirit-" + square) +
            name_row(context, names.ruling_angels[k], id + "-ruling-angel-" + square, "Spirit") +
            "</tbody>\n";
    }
    html += "</table>\n</section>\n";
    return html;
}

std::string legend(const tablet::TabletInfo& info) {
    return std::string("<p class=\"legend\">Every name the ") + info.name +
           " tablet gives, in the letters veldran's panel shows. Squares are (column, row) "
           "counted from 0 at the top left, as the program counts them. A <span "
           "class=\"marker\">*</span> marks a name that reads a square with variant letters, "
           "as the panel marks it; its spellings are those its list offers, in the same order. "
           "Values are the sums of the letters' gematric values.</p>\n";
}

}  // namespace

std::string tablet_article(const TabletSheet& sheet, const DictionaryLines& dictionary) {
    const TabletNames& names = sheet.names;
    const tablet::TabletInfo& info = *names.tablet;
    const std::string id = lower_case(info.name);
    const RowContext context{sheet.grid, dictionary, names.spirit_name.letters.c_str()};
    std::string html = "<article class=\"tablet\" id=\"" + id + "\" aria-labelledby=\"" + id +
                       "-title\">\n<h1 id=\"" + id + "-title\">The " + info.name +
                       " tablet</h1>\n" + legend(info) + "<div class=\"layout\">\n" +
                       figure(names) + "<div class=\"names\">\n";
    html += "<section class=\"whole\" aria-labelledby=\"" + id + "-whole-title\">\n<h2 id=\"" + id +
            "-whole-title\">Names of the whole " + info.name +
            " tablet</h2>\n<table>\n<caption>The " + info.name +
            " tablet's spirit name, its three Names of God, its King and its six "
            "Seniors</caption>\n" +
            table_head() + "<tbody>\n";
    html += name_row(context, names.spirit_name, id + "-spirit-name");
    for (int g = 0; g < 3; ++g) {
        html += name_row(context, names.gods[g], id + "-god-" + std::to_string(g + 1));
    }
    html += name_row(context, names.king, id + "-king");
    for (int k = 0; k < buffers::kSeniorCount; ++k) {
        html += name_row(context, names.seniors[k], id + "-senior-" + std::to_string(k + 1));
    }
    html += "</tbody>\n</table>\n</section>\n";
    for (const SubQuadrantNames& quadrant : names.quadrants) {
        html += subquadrant_section(context, id, info, quadrant);
    }
    html += "</div>\n</div>\n</article>\n";
    return html;
}

std::string tablet_page(const TabletSheet& sheet, const DictionaryLines& dictionary) {
    const tablet::TabletInfo& info = *sheet.names.tablet;
    return page_head(std::string("The ") + info.name + " tablet \u2014 Atlas of the tablets",
                     file_of(info, ".html")) +
           tablet_article(sheet, dictionary) + page_foot();
}

std::string all_tablets_page(const std::vector<TabletSheet>& sheets,
                             const DictionaryLines& dictionary) {
    std::string html = page_head("All four tablets \u2014 Atlas of the tablets", "all.html");
    for (const TabletSheet& sheet : sheets) html += tablet_article(sheet, dictionary);
    return html + page_foot();
}

}  // namespace atlasmaker
