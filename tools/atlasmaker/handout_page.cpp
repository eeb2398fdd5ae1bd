// SPDX-License-Identifier: MIT
// A tablet's handout: what a teacher prints for a class, in a few pages. The numbered letters,
// the tablet's own names with their values and squares, and each sub-quadrant's names with
// their values, a Kerub beside its Archangel and a Spirit beside its Ruling Angel.
#include "tools/atlasmaker/html_text.h"
#include "tools/atlasmaker/letter_table.h"
#include "tools/atlasmaker/tablet_page.h"

namespace atlasmaker {

namespace {

std::string link_to(const tablet::TabletInfo& info, const AtlasName& name) {
    return "<a href=\"" + file_of(info, ".html") + "#" + name.id + "\">" + escaped(name.letters) +
           "</a>";
}

std::string whole_tablet(const TabletNames& names) {
    const tablet::TabletInfo& info = *names.tablet;
    std::string html = "<table class=\"handout-whole\">\n<caption>The " + std::string(info.name) +
                       " tablet's own names</caption>\n<thead><tr><th scope=\"col\">Name</th>"
                       "<th scope=\"col\">Letters</th><th scope=\"col\">Value</th>"
                       "<th scope=\"col\">Squares (row, column)</th></tr></thead>\n<tbody>\n";
    for (const AtlasName& name : names.names) {
        if (name.listed.quadrant != tablet::SubQuadrant::none) continue;
        std::string squares;
        for (int k = 0; k < name.listed.count; ++k) {
            if (k > 0) squares += ' ';
            squares += "<span class=\"square\">" + square_text(name.listed.squares[k]) + "</span>";
        }
        if (squares.empty()) squares = "none";
        html += "<tr><th scope=\"row\">" + escaped(name.label) + "</th><td class=\"letters\">" +
                link_to(info, name) + "</td><td class=\"value\">" + std::to_string(name.value) +
                "</td><td class=\"squares\">" + squares + "</td></tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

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
        if (i + 1 < list.size() && list[i + 1].prefix != '\0') {
            const AtlasName& angel = list[++i];
            html += "<td class=\"letters\">" + link_to(info, angel) + "</td><td class=\"value\">" +
                    std::to_string(angel.value) + "</td>";
        } else {
            html += "<td></td><td></td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

}  // namespace

std::string handout_page(const TabletSheet& sheet) {
    const tablet::TabletInfo& info = *sheet.names.tablet;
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
            "Number of Spirit. Every name links to its row in the atlas.</p>\n"
            "<div class=\"handout-tablet\">\n" +
            letter_table(info, sheet.grid) + whole_tablet(sheet.names) +
            "</div>\n<div class=\"handout-quadrants\">\n";
    for (tablet::SubQuadrant quadrant : tablet::kSubQuadrantOrder) {
        html += subquadrant_table(sheet.names, quadrant);
    }
    html += "</div>\n</article>\n";
    return html + page_foot();
}

}  // namespace atlasmaker
