// SPDX-License-Identifier: MIT
// What a build tool says of a tablet section of the tablet file that the program would refuse.
#pragma once

#include <string>

#include "tablet/tablet_file.h"

namespace tool_files {

// The fault in words, as the program gives it but without the file's name (the tool names the
// file it read before it): "FIRE: only 9 rows", "no AIR tablet".
std::string section_fault_text(const tablet::SectionResult& result, const char* tablet_name);

}  // namespace tool_files
