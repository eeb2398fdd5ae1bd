// SPDX-License-Identifier: MIT
// The word-analysis window of the main menu's "Analyze word": one word typed, its gematric value
// shown, and the screen beneath restored on the next key.
#pragma once

namespace gematria {

// The width of the word's entry field, in characters.
constexpr int kWordWidth = 29;

// Modal. Empties buffers::current_word, lets the user type up to 29 characters into it, and shows
// their value; whatever key ends the typing (Esc too), the text typed so far is analysed. The next
// key closes the window. Afterwards current_word holds the word and word_value its value.
void analyze_word();

}  // namespace gematria
