// SPDX-License-Identifier: MIT
// letters.js: what the atlas's calculator, comparison and kept words take from the program
// itself, written by the program's own code when the atlas is made, so that the pages never keep
// a second copy by hand: the value of every byte, the length of the word buffer, and the rules a
// line of the dictionary obeys (from the dictionary maker's own checks) with the room the
// dictionary window leaves beside the shipped text.
#pragma once

#include <string>

namespace atlasmaker {

struct StudyData {
    std::string script;  // letters.js; empty when `fault` is set
    std::string fault;   // the dictionary maker's checks refuse even the widest kept line
};

// `shipped_text_bytes` is the length of the dictionary's text as the program reads it.
StudyData letters_script(std::size_t shipped_text_bytes);

}  // namespace atlasmaker
