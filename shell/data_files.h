// Loading the two data files at start-up: spirit.txt into spirit_text and enocdic.txt into
// dictionary_text, read as DOS text. A file that cannot be opened is reported on row 24 and its
// text is empty.
#pragma once

namespace shell {

void load_data_files();

}  // namespace shell
