// SPDX-License-Identifier: MIT
#include "shell/data_files.h"

#include "buffers/shared_buffers.h"
#include "platform/text_file.h"
#include "ui/text_cells.h"

namespace shell {

// Reads both files the same way: load, report a failed open, then record the length and end the
// text. A failure does not stop the start-up; the second file is still tried.
void load_data_files() {
    auto spirit =
        platform::read_text_file("spirit.txt", buffers::spirit_text, buffers::kSpiritTextBytes);
    if (!spirit) ui::put_text_centred(24, 40, 0x0007, "error in opening file spirit.txt");
    buffers::spirit_text_length = static_cast<std::uint16_t>(spirit.value_or(0));
    // read_text_file adds no terminator, so it goes here, just after the last stored byte, or at
    // index 0 when the open failed.
    buffers::spirit_text[buffers::spirit_text_length] = '\0';

    auto dictionary = platform::read_text_file("enocdic.txt", buffers::dictionary_text,
                                               buffers::kDictionaryTextBytes);
    if (!dictionary) ui::put_text_centred(24, 40, 0x0007, "error in opening dictionary");
    buffers::dictionary_length = static_cast<std::uint16_t>(dictionary.value_or(0));
    buffers::dictionary_text[buffers::dictionary_length] = '\0';
}

}  // namespace shell
