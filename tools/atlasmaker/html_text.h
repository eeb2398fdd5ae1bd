// SPDX-License-Identifier: MIT
// Small pieces of HTML text: escaping and the shared head and foot of every atlas page.
#pragma once

#include <string>
#include <string_view>

#include "tablet/geometry.h"

namespace atlasmaker {

// `text` with &, <, > and " written as character references.
std::string escaped(std::string_view text);

// `text` with the letters A-Z in lower case: the atlas's ids and file names.
std::string lower_case(std::string_view text);

// A tablet's file in the atlas: its name in lower case with `extension` (".html", ".png").
std::string file_of(const tablet::TabletInfo& tablet, std::string_view extension);

// From the doctype to the opening of <main>: the title, the style sheet, the script and the
// navigation between the pages. `current` is the file name of the page itself.
std::string page_head(std::string_view title, std::string_view current);

// The closing of <main>, the page's foot and </html>.
std::string page_foot();

}  // namespace atlasmaker
