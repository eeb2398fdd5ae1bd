// SPDX-License-Identifier: MIT
// The atlas's study pages: compare.html, words side by side with their letters' values and their
// sums, the words standing in the page's address; and kept.html, the student's own kept words
// with their values and notes, their export and import and the room they have in the program's
// dictionary. The pages' scripts (comparison.js, keeping.js) fill them; without script each says
// that it needs one.
#pragma once

#include <string>

namespace atlasmaker {

std::string compare_page();
std::string kept_page();

}  // namespace atlasmaker
