// SPDX-License-Identifier: MIT
// Loading the two data files at start-up: spirit.txt into spirit_text and enocdic.txt into
// dictionary_text, read as DOS text, with their lengths in spirit_text_length and
// dictionary_length (a NUL byte in either is counted, so the tablet file's reader can name it).
// A file that cannot be opened is reported on row 24 and its text is empty.
#pragma once

namespace shell {

void load_data_files();

}  // namespace shell
