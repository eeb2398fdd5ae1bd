// SPDX-License-Identifier: MIT
// Reading a data file as a DOS text stream, as both programs read their data files.
// Used by the shell's start-up loading and by dictsearch.
#pragma once

#include <cstddef>
#include <optional>

namespace platform {

// Reads the file `path` in text mode into `buffer`: every CR LF pair arrives as one LF, a lone
// CR stays, and a Ctrl-Z byte (0x1A) ends the text. At most `max_bytes` bytes are stored (counted
// after translation); nothing is written past them and no terminator is added. Returns the number
// of bytes stored (0 for an empty file or a read error), or nothing when the file cannot be
// opened.
std::optional<std::size_t> read_text_file(const char* path, char* buffer, std::size_t max_bytes);

}  // namespace platform
