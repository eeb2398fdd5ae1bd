// SPDX-License-Identifier: MIT
// The ways to find a name: values.html, the names by value for a reader without script, and
// names.js, the data the pages' search looks names up in.
#include <map>

#include "tools/atlasmaker/html_text.h"
#include "tools/atlasmaker/tablet_page.h"

namespace atlasmaker {

namespace {

// Where a name stands: "FIRE" or "AIR of FIRE".
std::string place_of(const tablet::TabletInfo& info, const AtlasName& name) {
    if (name.listed.quadrant == tablet::SubQuadrant::none) return info.name;
    return std::string(tablet::element_name(name.listed.quadrant)) + " of " + info.name;
}

// `text` as a JavaScript string literal; the names and labels are plain ASCII.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string values_page(const std::vector<TabletSheet>& sheets) {
    struct Found {
        const tablet::TabletInfo* tablet;
        const AtlasName* name;
    };
    std::map<int, std::vector<Found>> by_value;
    for (const TabletSheet& sheet : sheets) {
        for (const AtlasName& name : sheet.names.names) {
            by_value[name.value].push_back({sheet.names.tablet, &name});
        }
    }
    std::string html = page_head("Names by value \u2014 Atlas of the tablets", "values.html");
    html +=
        "<article class=\"values\" aria-labelledby=\"values-title\">\n"
        "<h1 id=\"values-title\">The names by value</h1>\n<p>Every value a name of the four "
        "tablets has, from the smallest, with each name of that value, its kind and its "
        "place<span class=\"screen-only\">, linked to its row on its tablet's page</span>. "
        "A Spirit's value is its Number of Spirit.</p>\n<table class=\"by-value\">\n<caption>The "
        "names of the four tablets by "
        "their values</caption>\n<thead><tr><th scope=\"col\">Value</th><th scope=\"col\">"
        "Names</th></tr></thead>\n<tbody>\n";
    for (const auto& [value, found] : by_value) {
        html += "<tr id=\"value-" + std::to_string(value) + "\"><th scope=\"row\">" +
                std::to_string(value) + "</th><td><ul>";
        for (const Found& f : found) {
            html += "<li><a href=\"" + file_of(*f.tablet, ".html") + "#" + f.name->id + "\">" +
                    escaped(f.name->letters) + "</a> <span class=\"what\">" +
                    escaped(f.name->label) + ", " + escaped(place_of(*f.tablet, *f.name)) +
                    "</span></li>";
        }
        html += "</ul></td></tr>\n";
    }
    html += "</tbody>\n</table>\n</article>\n";
    return html + page_foot();
}

std::string names_script(const std::vector<TabletSheet>& sheets) {
    std::string js =
        "// The names of the four tablets for the atlas's search, made by the atlas maker: each "
        "is\n// [page, row anchor, place, kind, letters, value, other forms it is found by].\n"
        "window.atlasNames = [\n";
    for (const TabletSheet& sheet : sheets) {
        const tablet::TabletInfo& info = *sheet.names.tablet;
        for (const AtlasName& name : sheet.names.names) {
            js += "[" + quoted(file_of(info, ".html")) + "," + quoted(name.id) + "," +
                  quoted(place_of(info, name)) + "," + quoted(name.label) + "," +
                  quoted(name.letters) + "," + std::to_string(name.value) + ",[";
            for (std::size_t k = 0; k < name.search_forms.size(); ++k) {
                if (k > 0) js += ",";
                js += quoted(name.search_forms[k]);
            }
            js += "]],\n";
        }
    }
    return js + "];\n";
}

}  // namespace atlasmaker
