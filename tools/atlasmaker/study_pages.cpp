// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/study_pages.h"

#include "tools/atlasmaker/html_text.h"

namespace atlasmaker {

namespace {

// Builds two pages whose HTML is fixed: neither function takes an argument, so the tablets' names
// and the dictionary play no part in the text. Each page is put together in order from page_head,
// an article with its introduction, the notice below, the controls and page_foot. The controls
// carry the hidden attribute from the start, so a browser that runs no script is not offered
// buttons that do nothing.
constexpr const char* kNeedsScript =
    "<p class=\"needs-script\">This page works in the browser's script, which is off: the "
    "other pages of the atlas read whole without it.</p>\n";

}  // namespace

// The file name given to page_head is the one main.cpp writes this page under, so the two have to
// change together.
std::string compare_page() {
    std::string html = page_head("Words side by side \u2014 Atlas of the tablets", "compare.html");
    html +=
        "<article class=\"compare\" aria-labelledby=\"compare-title\">\n"
        "<h1 id=\"compare-title\">Words side by side</h1>\n<p>Type a word and add it, or add "
        "one with \u201cCompare\u201d beside any name or word of the atlas: each stands in one "
        "row with the value of every letter and its sum, and words of equal sums are marked. "
        "The words stand in this page's address, so the comparison can be sent as a link.</p>\n";
    html += kNeedsScript;
    // The label finds its input by id, so both must change together. Add is a submit button, which
    // lets the Enter key add a word too, while Remove all is a plain button and never submits the
    // form. The status paragraph is in the page, empty, from the start because screen readers
    // announce text that is put into an existing live region.
    html +=
        "<form class=\"compare-add\" hidden>\n<label for=\"compare-word\">A word to add:</label>\n"
        "<input id=\"compare-word\" type=\"text\" autocomplete=\"off\" spellcheck=\"false\">\n"
        "<button type=\"submit\">Add</button>\n<button type=\"button\" class=\"compare-clear\">"
        "Remove all</button>\n</form>\n"
        "<p class=\"compare-status\" role=\"status\"></p>\n"
        "<div class=\"comparison\"></div>\n</article>\n";
    return html + page_foot();
}

// As with the comparison, main.cpp writes this page under the name given here, kept.html.
std::string kept_page() {
    std::string html = page_head("Kept words \u2014 Atlas of the tablets", "kept.html");
    html +=
        "<article class=\"kept\" aria-labelledby=\"kept-title\">\n"
        "<h1 id=\"kept-title\">Your kept words</h1>\n<p>Words kept with \u201cKeep\u201d, from "
        "the calculator or beside any name or word, with their values and your notes. They "
        "stand beside the names and words of their value in the concordance and the calculator. "
        "They are kept in this browser, a record a word, so a change in one tab shows in the "
        "others.</p>\n<p>The atlas opened from a file and the atlas beside veldran's page are two "
        "places to the browser, each with its own kept words: export them from one and import "
        "them into the other.</p>\n";
    html += kNeedsScript;
    // Each section is hidden on its own, so one can be shown while another stays hidden. The
    // accept list only narrows what the file chooser offers: a reader can still pick some other
    // file, so the contents have to be checked on import.
    html +=
        "<section class=\"kept-program\" aria-labelledby=\"kept-program-title\" hidden>\n"
        "<h2 id=\"kept-program-title\">In veldran's dictionary</h2>\n"
        "<p class=\"kept-room\"></p>\n</section>\n"
        "<section class=\"kept-words\" aria-labelledby=\"kept-words-title\" hidden>\n"
        "<h2 id=\"kept-words-title\">The words</h2>\n"
        "<p class=\"kept-status\" role=\"status\"></p>\n<div class=\"kept-list\"></div>\n"
        "</section>\n"
        "<section class=\"kept-files\" aria-labelledby=\"kept-files-title\" hidden>\n"
        "<h2 id=\"kept-files-title\">Export and import</h2>\n<p>Export the kept words as a CSV "
        "file (word, note, value) or as lines in the form of the program's dictionary "
        "(WORD, MEANING and .VALUE separated by TABs), and import either. An import with a "
        "bad line changes nothing.</p>\n<p class=\"kept-export\"></p>\n"
        "<p><label for=\"kept-import\">Import a file:</label>\n"
        "<input id=\"kept-import\" type=\"file\" accept=\".csv,.txt,text/csv,text/plain\"></p>\n"
        "<p class=\"import-status\" role=\"status\"></p>\n"
        "<p><button type=\"button\" class=\"kept-clear\">Remove every kept word</button></p>\n"
        "</section>\n</article>\n";
    return html + page_foot();
}

}  // namespace atlasmaker
