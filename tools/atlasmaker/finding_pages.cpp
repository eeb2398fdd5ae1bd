// SPDX-License-Identifier: MIT
// names.js, the data the pages' search looks names up in.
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
