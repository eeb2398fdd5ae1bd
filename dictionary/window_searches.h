// SPDX-License-Identifier: MIT
// The two searches of veldran's dictionary window, the actions of the buttons of its method
// dialog. Both type into buffers::current_word and read buffers::dictionary_text and
// buffers::dictionary_length; they draw inside the open dictionary window (rows 10 to 18).
#pragma once

namespace dictionary {

// The width of the entry field of both searches, in characters.
constexpr int kInputWidth = 29;

// Asks for a text on row 10 and lists every line that holds it, in upper case, five lines a
// page: the text at column 2, the line after it. An empty input returns at once; otherwise the
// search ends with a key wait without a prompt, after the lines or after the not-found row.
void search_by_string();

// Asks for a number on row 10 and lists every entry line whose number equals it, from column 3,
// five lines a page; "number not found" on row 16 when there is none. Returns without a wait of
// its own.
void search_by_number();

}  // namespace dictionary
