// SPDX-License-Identifier: MIT
// The atlas's contents page: what it holds, links to every tablet, its sections and its
// handout, and a glossary of the kinds of name; printed, it is the contents of the atlas.
#include "tools/atlasmaker/html_text.h"
#include "tools/atlasmaker/tablet_page.h"

namespace atlasmaker {

namespace {

// Each kind of name: which squares it reads, in which direction.
constexpr const char* kGlossary[][2] = {
    {"Tablet spirit name",
     "The five-letter name of the whole tablet (EXARP for AIR, HCOMA for WATER, BITOM for FIRE, "
     "NANTA for EARTH). It reads no square of its tablet; its letters begin the angels' "
     "names."},
    {"Name of God",
     "The great cross's row, row 7, read from left to right in three names of 3, 4 and 5 "
     "letters."},
    {"King",
     "Eight squares at the centre of the great cross: round its middle from (7, 5) by (6, 6), "
     "(6, 7), (7, 8), (8, 7) and (8, 6), then the middle itself, (7, 6) and (7, 7)."},
    {"Senior",
     "One of six names of seven letters, each read from the centre of the cross outward along "
     "one of its arms; each is named by its planet."},
    {"intelligence",
     "A sub-quadrant's own small cross column read downward, its six squares from the top."},
    {"control force",
     "A sub-quadrant's cross-bar row, its second row, read from left to right, five squares."},
    {"Kerub",
     "Four squares of a sub-quadrant's top row, the kerub row, left of and right of its small "
     "cross, read from one spirit column on in turn, wrapping round."},
    {"Archangel",
     "A Kerub after the first letter of the tablet spirit name: that letter stands in no "
     "square of the tablet."},
    {"Spirit",
     "Four squares of one of a sub-quadrant's four lower rows, read from one spirit square "
     "on in turn, wrapping round, the squares on the small cross's column left out."},
    {"Ruling Angel",
     "A Spirit after one letter of the tablet spirit name, the letter its sub-quadrant picks "
     "(the second for AIR, the third for WATER, the fourth for EARTH, the fifth for FIRE)."},
    {"Number of Spirit", "A Spirit's value: the sum of its letters' gematric values."},
    {"variant letters",
     "A square that holds more than one letter reads its first, the principal letter, in "
     "every name veldran shows. A Senior, or a name read around a spirit square, that reads "
     "such a square is marked *, and its spellings list every letter the squares allow, as the "
     "program's list of spellings offers them. The Name of God and the King are read by their "
     "squares' first letters alone, and the program offers them no other spelling: where a "
     "square of theirs holds variants, the atlas lists their other readings on their rows, and "
     "the search finds them by those too. In the tables the variants stand inside the square's "
     "entry: on the FIRE tablet (3, 7 V/O) is row 3, column 7, which reads V or O."},
};

}  // namespace

// Joins the shared head, a fixed introduction, the nested list of contents, the links to the pages
// that cover all tablets, the glossary and the shared foot. Only the list of contents depends on
// `sheets`: it has one entry for each sheet, in their order, while the navigation in the head
// lists the tablets from the program's own table. With no sheets the list is empty and the rest of
// the page stands.
std::string index_page(const std::vector<TabletSheet>& sheets) {
    // The file name must be spelled as in the navigation's Contents link, or that link is not
    // marked as the current page.
    std::string html = page_head("Atlas of the tablets", "index.html");
    // This prose is written as it stands, without `escaped`, because it carries its own links; a
    // literal ampersand or angle bracket added to it has to be a character reference. The counts
    // it gives, such as six Seniors and sixteen Spirits, are fixed text and do not follow the
    // sheets.
    html +=
        "<article class=\"contents\" aria-labelledby=\"contents-title\">\n"
        "<h1 id=\"contents-title\">Atlas of the four tablets</h1>\n"
        "<p>Every name the four elemental tablets give, as veldran derives them: for each "
        "tablet its spirit name, the three Names of God, the King and the six Seniors, and for "
        "each of its four sub-quadrants the intelligence, the control force, the four Kerubs "
        "with their Archangels and the sixteen Spirits with their Ruling Angels and Numbers of "
        "Spirit. Each name shows its gematric value, the squares it is read from, its "
        "spellings where a square holds variant letters, and its lines in the program's "
        "dictionary.</p>\n<p>Squares are written (row, column), both counted from 1 at the top "
        "left, as the numbers round each picture and each tablet's table of letters count "
        "them.<span class=\"screen-only\"> On a tablet's page, point at a name or move to it with "
        "the keyboard (Tab, or the arrow keys once on a name) and its squares are outlined on "
        "the picture, numbered in "
        "reading order; choose a square of the letter table to list every name that reads it. "
        "The search field at the top of each page finds a name by any of its spellings or "
        "readings, in any case and taking U and V, and I, Y and J, as one letter, or by its "
        "value; <a href=\"values.html\">the names and words by value</a> list every value with "
        "the dictionary's words beside the names. The calculator below the search shows a "
        "word's value as it is typed; <a href=\"compare.html\">side by side</a> compares words, "
        "and <a href=\"kept.html\">kept words</a> lists the words kept with Keep.</span></p>\n";
    // An ordered list within an ordered list: the outer one numbers the tablets, the inner one the
    // sections of each.
    html += "<h2>Contents</h2>\n<ol class=\"toc\">\n";
    for (const TabletSheet& sheet : sheets) {
        // The tablet pointer is followed without a test, so each sheet must have its tablet set.
        const tablet::TabletInfo& info = *sheet.names.tablet;
        const std::string page = file_of(info, ".html");
        // The lower-case name begins the id of each section linked below, so FIRE's sections all
        // start with "fire-".
        const std::string id = lower_case(info.name);
        html += "<li><a href=\"" + page + "\">The " + info.name + " tablet</a> (spirit name " +
                escaped(info.spirit_name) + ")\n<ol>\n";
        // The ids after the "#" are put together here by hand and have to agree with those on the
        // tablet's page. If one side changes alone, the link still opens the page but no longer
        // moves to the section.
        html += "<li><a href=\"" + page + "#" + id + "-letters-title\">Letters</a></li>\n";
        html += "<li><a href=\"" + page + "#" + id +
                "-whole-title\">Names of the whole tablet</a></li>\n";
        // One link for each sub-quadrant: for AIR of FIRE the target is "fire.html#fire-air-title"
        // and the text "AIR of FIRE".
        for (tablet::SubQuadrant quadrant : tablet::kSubQuadrantOrder) {
            // Held as a string because it is joined to other text and also passed to `lower_case`.
            const std::string element = tablet::element_name(quadrant);
            html += "<li><a href=\"" + page + "#" + id + "-" + lower_case(element) + "-title\">" +
                    element + " of " + info.name + "</a></li>\n";
        }
        // The handout's file name comes from the same function the handout page uses for its own,
        // so the two cannot drift apart.
        html += "<li><a href=\"" + handout_file(info) + "\">Handout</a>: the " + info.name +
                " tablet on a few pages to print</li>\n";
        // Ends the inner list before the tablet's own item, which has been open since its link so
        // that the sections nest inside it.
        html += "</ol>\n</li>\n";
    }
    // The outer list is closed here, after the last sheet. These two pages are linked by fixed
    // names, which are the ones the navigation in `page_head` uses too.
    html +=
        "</ol>\n<p><a href=\"values.html\">The names and words by value</a>: every value a name "
        "or a word of the dictionary has, with its names and words.</p>\n<p class=\"print-all\"><a "
        "href=\"all.html\">All four tablets on "
        "one page</a>, to print the whole atlas: each tablet starts a new page.</p>\n";
    html += "<h2 id=\"glossary\">Glossary</h2>\n<dl class=\"glossary\">\n";
    // Terms appear in the order of the table, which goes from the whole tablet's names to those of
    // the sub-quadrants. Both parts are written unescaped, so an entry must hold no ampersand or
    // angle bracket that is meant as plain text.
    for (const auto& [term, meaning] : kGlossary) {
        // `term` is made a string first because two plain character pointers cannot be joined with
        // a plus sign; from there on the left side is already a string, so `meaning` can be added
        // as it is.
        html += "<dt>" + std::string(term) + "</dt>\n<dd>" + meaning + "</dd>\n";
    }
    html += "</dl>\n</article>\n";
    // The article is closed just before this, since the foot closes only the elements that the
    // head opened.
    return html + page_foot();
}

}  // namespace atlasmaker
