// SPDX-License-Identifier: MIT
// An output file of a build tool, written whole or not at all: the bytes go into a new file beside
// it, which is renamed over it once they are all written and closed. A tool that fails, or is
// stopped, part way leaves no partial file, and a file of an earlier run stays as it was.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tool_files {

// Calls `write` with the path of a fresh file in the directory of `path`, which it fills (false
// when it cannot), then renames that file to `path`. False, with the temporary file removed,
// when it cannot be made, `write` fails or the rename does. The file gets the mode a new file
// gets (0666 less the umask).
bool write_whole_file(const std::string& path, const std::function<bool(const char*)>& write);

// write_whole_file with the file's bytes.
bool write_whole_file(const std::string& path, std::string_view bytes);

}  // namespace tool_files
