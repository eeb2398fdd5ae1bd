// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/html_text.h"

#include "tablet/geometry.h"

namespace atlasmaker {

// Works in one pass over the input, so the ampersands it writes are not escaped again; text that
// is already escaped would be escaped twice. Apostrophes pass through, so an attribute filled with
// the result must stand in double quotes.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Changes only A to Z, whatever the locale, and leaves other bytes as they are, so ids and file
// names come out the same everywhere.
std::string lower_case(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

// FIRE with ".html" gives "fire.html"; the caller supplies the dot.
std::string file_of(const tablet::TabletInfo& tablet, std::string_view extension) {
    return lower_case(tablet.name) + std::string(extension);
}

namespace {

// The link is marked as the current page only when `href` equals `current` to the letter. `text`
// is escaped here but `href` is not, so it must need no escaping.
std::string nav_link(std::string_view href, std::string_view text, std::string_view current) {
    std::string link = "<li><a href=\"" + std::string(href) + "\"";
    if (href == current) link += " aria-current=\"page\"";
    return link + ">" + escaped(text) + "</a></li>";
}

}  // namespace

// Leaves the body and main elements open, so a page built on it must end with `page_foot`.
// Deferred scripts run in the order written, once the page is parsed: names.js has therefore set
// its list before atlas.js runs, and a script that needs another's data must stand after it.
std::string page_head(std::string_view title, std::string_view current) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
        escaped(title) +
        "</title>\n<link rel=\"stylesheet\" href=\"atlas.css\">\n"
        "<link rel=\"stylesheet\" href=\"study.css\">\n"
        "<script src=\"names.js\" defer></script>\n<script src=\"atlas.js\" "
        "defer></script>\n"
        "<script src=\"words.js\" defer></script>\n<script src=\"letters.js\" defer></script>\n"
        "<script src=\"study.js\" defer></script>\n<script src=\"calculator.js\" "
        "defer></script>\n<script src=\"comparison.js\" defer></script>\n"
        "<script src=\"keeping.js\" defer></script>\n</head>\n<body>\n"
        "<header class=\"site\">\n<nav aria-label=\"Atlas\">\n<ul>\n" +
        nav_link("index.html", "Contents", current) + "\n";
    // The tablets' links come from the program's own table, not from the sheets, so the navigation
    // is the same on each page.
    for (const tablet::TabletInfo& info : tablet::kTablets) {
        html += nav_link(file_of(info, ".html"), info.name, current) + "\n";
    }
    html += nav_link("values.html", "Names and words by value", current) + "\n";
    html += nav_link("compare.html", "Side by side", current) + "\n";
    html += nav_link("kept.html", "Kept words", current) + "\n";
    html += nav_link("all.html", "All four, for printing", current) + "\n";
    html += "</ul>\n</nav>\n</header>\n<main>\n";
    return html;
}

std::string page_foot() {
    // Closes what `page_head` opened, in reverse order; a page must have closed its own elements
    // by then.
    return "</main>\n<footer class=\"site\">\n<p>Made by veldran's atlas maker from the tablet "
           "file, the tablet pictures and the dictionary the program itself reads, with the "
           "program's own name readers and letter values.</p>\n</footer>\n</body>\n</html>\n";
}

}  // namespace atlasmaker
