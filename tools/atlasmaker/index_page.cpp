// SPDX-License-Identifier: MIT
// The atlas's contents page; printed, it is the contents of the atlas.
#include "tools/atlasmaker/html_text.h"
#include "tools/atlasmaker/tablet_page.h"

namespace atlasmaker {

std::string index_page(const std::vector<TabletSheet>& sheets) {
    // The second argument must be spelled as in page_head's own Contents link, or that link loses
    // its aria-current mark.
    std::string html = page_head("Atlas of the tablets", "index.html");
    html +=
        "<article class=\"contents\" aria-labelledby=\"contents-title\">\n"
        "<h1 id=\"contents-title\">Atlas of the four tablets</h1>\n"
        "<p>Every name the four elemental tablets give, as veldran derives them: for each "
        "tablet its spirit name, the three Names of God, the King and the six Seniors, and for "
        "each of its four sub-quadrants the intelligence, the control force, the four Kerubs "
        "with their Archangels and the sixteen Spirits with their Ruling Angels and Numbers of "
        "Spirit. Each name shows its gematric value, the squares it is read from, its "
        "spellings where a square holds variant letters, and its lines in the program's "
        "dictionary.</p>\n<p>On a tablet's page, point at a name or move to it with the keyboard "
        "(Tab, or the arrow keys once on a name) and its squares are outlined on the picture, "
        "numbered in reading order.</p>\n";
    html += "<h2>Contents</h2>\n<ol class=\"toc\">\n";
    for (const TabletSheet& sheet : sheets) {
        // `tablet` is dereferenced unchecked, so the names of each sheet must be filled in before
        // the sheet gets here.
        const tablet::TabletInfo& info = *sheet.names.tablet;
        const std::string page = file_of(info, ".html");
        // The same lower-case name starts the ids in tablet_article. A tablet named "East" would
        // give the page east.html and the anchor #east-whole-title.
        const std::string id = lower_case(info.name);
        // This item and its inner list stay open until the sub-quadrants have been added.
        html += "<li><a href=\"" + page + "\">The " + info.name + " tablet</a> (spirit name " +
                escaped(sheet.names.spirit_name.letters) + ")\n<ol>\n";
        html += "<li><a href=\"" + page + "#" + id +
                "-whole-title\">Names of the whole tablet</a></li>\n";
        // These anchors repeat the id scheme of subquadrant_section: tablet, hyphen, element in
        // lower case, then "-title". A change to the scheme there must be made here too, since
        // nothing checks that a link finds its heading.
        for (const SubQuadrantNames& quadrant : sheet.names.quadrants) {
            const std::string element = element_name(quadrant.quadrant);
            html += "<li><a href=\"" + page + "#" + id + "-" + lower_case(element) + "-title\">" +
                    element + " of " + info.name + "</a></li>\n";
        }
        html += "</ol>\n</li>\n";
    }
    html +=
        "</ol>\n<p class=\"print-all\"><a href=\"all.html\">All four tablets on one page</a>, "
        "to print the whole atlas: each tablet starts a new page.</p>\n</article>\n";
    return html + page_foot();
}

}  // namespace atlasmaker
