// SPDX-License-Identifier: MIT
#include "tablet/load_tablet.h"

#include <algorithm>
#include <string_view>

#include "buffers/shared_buffers.h"
#include "tablet/geometry.h"
#include "tablet/message_line.h"
#include "tablet/tablet_file.h"

namespace tablet {

bool load_tablet(int key) {
    // The whole text as read, not up to its first zero byte, so that a NUL byte in spirit.txt is
    // found where it stands and the sections after it read as written.
    const std::size_t length =
        std::min<std::size_t>(buffers::spirit_text_length, buffers::kSpiritTextBytes);
    const std::string_view text(buffers::spirit_text, length);
    const SectionResult result = read_tablet_section(text, key, *buffers::tablet_grid);
    if (result.fault == SectionFault::none) return true;
    *buffers::tablet_grid = {};
    const TabletInfo* info = tablet_of_key(key);
    char message[kMessageWidth + 1];
    describe_section_fault(result, info != nullptr ? info->name : "?", message, sizeof message);
    write_message(message);
    return false;
}

}  // namespace tablet
