// SPDX-License-Identifier: MIT
// The program's own words for a section it refuses, with the tools' file naming in front.
#include "tools/tool_files/tablet_section.h"

namespace tool_files {

std::string section_fault_text(const tablet::SectionResult& result, const char* tablet_name) {
    if (result.fault == tablet::SectionFault::no_marker) {
        return std::string("no ") + tablet_name + " tablet";
    }
    char message[80];
    tablet::describe_section_fault(result, tablet_name, message, sizeof message);
    return message;
}

}  // namespace tool_files
