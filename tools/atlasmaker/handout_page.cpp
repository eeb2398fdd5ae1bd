// SPDX-License-Identifier: MIT
// A tablet's handout: what a teacher prints for a class, in a few pages. The numbered letters,
// the tablet's own names with their values and squares, and each sub-quadrant's names with
// their values, a Kerub beside its Archangel and a Spirit beside its Ruling Angel.
#include "tools/atlasmaker/html_text.h"
#include "tools/atlasmaker/letter_table.h"
#include "tools/atlasmaker/tablet_page.h"

namespace atlasmaker {

namespace {

// The name's letters linked to its row, with the tablet pages' * where a square of it holds
// variant letters.
std::string link_to(const tablet::TabletInfo& info, const AtlasName& name) {
    // The fragment is the name's id, so the link works only while the tablet's page gives that
    // name's row the same id.
    std::string html = "<a href=\"" + file_of(info, ".html") + "#" + name.id + "\">" +
                       escaped(name.letters) + "</a>";
    if (name.marked) {
        html +=
            "<span class=\"marker\" title=\"a square of this name holds variant letters\">"
            "*</span>";
    }
    return html;
}

// Picks from the tablet's one list the names that belong to no sub-quadrant, in the order of the
// list, and writes a row for each with its squares. `grid` is needed only for the square entries,
// which show variant letters.
std::string whole_tablet(const TabletNames& names, const buffers::TabletGrid& grid) {
    const tablet::TabletInfo& info = *names.tablet;
    std::string html = "<table class=\"handout-whole\">\n<caption>The " + std::string(info.name) +
                       " tablet's own names</caption>\n<thead><tr><th scope=\"col\">Name</th>"
                       "<th scope=\"col\">Letters</th><th scope=\"col\">Value</th>"
                       "<th scope=\"col\">Squares (row, column)</th></tr></thead>\n<tbody>\n";
    for (const AtlasName& name : names.names) {
        if (name.listed.quadrant != tablet::SubQuadrant::none) continue;
        std::string squares;
        // Only the first `count` entries of `squares` are read, in reading order, with a single
        // space between them.
        for (int k = 0; k < name.listed.count; ++k) {
            if (k > 0) squares += ' ';
            squares += square_entry(name.listed.squares[k], grid);
        }
        // A name with a count of 0 reads no square, as the tablet spirit name does; the word keeps
        // its cell from standing blank.
        if (squares.empty()) squares = "none";
        html += "<tr><th scope=\"row\">" + escaped(name.label) + "</th><td class=\"letters\">" +
                link_to(info, name) + "</td><td class=\"value\">" + std::to_string(name.value) +
                "</td><td class=\"squares\">" + squares + "</td></tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

// Puts two names of the list on one row: a name of `quadrant`, then the angel made from it by
// setting a letter before it. The pairing goes by position alone, so the list must keep each angel
// directly after the name it is built on; another order would set angels beside the wrong names.
std::string subquadrant_table(const TabletNames& names, tablet::SubQuadrant quadrant) {
    const tablet::TabletInfo& info = *names.tablet;
    const std::string title = std::string(tablet::element_name(quadrant)) + " of " + info.name;
    std::string html = "<table class=\"handout-quadrant\">\n<caption>" + title +
                       "</caption>\n<thead><tr><th scope=\"col\">Name</th>"
                       "<th scope=\"col\">Letters</th><th scope=\"col\">Value</th>"
                       "<th scope=\"col\">Angel</th><th scope=\"col\">Value</th></tr></thead>\n"
                       "<tbody>\n";
    const std::vector<AtlasName>& list = names.names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const AtlasName& name = list[i];
        if (name.listed.quadrant != quadrant) continue;
        html += "<tr><th scope=\"row\">" + escaped(name.label) + "</th><td class=\"letters\">" +
                link_to(info, name) + "</td><td class=\"value\">" + std::to_string(name.value) +
                "</td>";
        // A prefix other than the null character marks an angel. The size is tested first, so the
        // last name of the list never looks past the end.
        if (i + 1 < list.size() && list[i + 1].prefix != '\0') {
            // Moving `i` on here uses the angel up; otherwise the loop would meet it next and give
            // it a row of its own.
            const AtlasName& angel = list[++i];
            html += "<td class=\"letters\">" + link_to(info, angel) + "</td><td class=\"value\">" +
                    std::to_string(angel.value) + "</td>";
        } else {
            // A name with no angel after it, such as an intelligence or a control force, fills the
            // two angel columns with empty cells, so that each row keeps five.
            html += "<td></td><td></td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

}  // namespace

// Builds the page from top to bottom: the shared head, an article with the legend, the letter
// table and the whole tablet's names in one block, then a table for each sub-quadrant in a second
// block, and the shared foot. The sheet supplies both the names and the grid, which must belong to
// the same tablet, since squares are looked up in the one by positions from the other.
std::string handout_page(const TabletSheet& sheet) {
    const tablet::TabletInfo& info = *sheet.names.tablet;
    // For FIRE this gives "fire-handout", and the heading's id is that with "-title" added; the
    // article is labelled by that id, so the two must change together.
    const std::string id = lower_case(info.name) + "-handout";
    std::string html = page_head(
        std::string("The ") + info.name + " tablet, a handout \u2014 Atlas of the tablets",
        handout_file(info));
    html += "<article class=\"handout\" aria-labelledby=\"" + id + "-title\">\n<h1 id=\"" + id +
            "-title\">The " + info.name +
            " tablet: a handout</h1>\n<p class=\"legend\">Squares "
            "are (row, column), counted from 1 at the top left. An Archangel is a letter of the "
            "tablet spirit name " +
            escaped(info.spirit_name) +
            " before its Kerub, a Ruling Angel one before its Spirit; a Spirit's value is its "
            "Number of Spirit. A square's variant letters stand after a slash, in the letter "
            "table and in a square's entry (row, column variants); a <span class=\"marker\">*"
            "</span> marks a Senior, or a name read around a spirit square, that reads such a "
            "square and so has other spellings.<span class=\"screen-only\"> Every name links to "
            "its row in the atlas.</span></p>\n<div class=\"handout-tablet\">\n" +
            letter_table(info, sheet.grid) + whole_tablet(sheet.names, sheet.grid) +
            "</div>\n<div class=\"handout-quadrants\">\n";
    // The sub-quadrants come in the same fixed order as in the contents page's list.
    for (tablet::SubQuadrant quadrant : tablet::kSubQuadrantOrder) {
        html += subquadrant_table(sheet.names, quadrant);
    }
    html += "</div>\n</article>\n";
    return html + page_foot();
}

}  // namespace atlasmaker
