// SPDX-License-Identifier: MIT
#include "platform/host/shared/page_stretch.h"

#include <cstring>

namespace platform {

// Fills the stretched page line by line, copying the source line that page_line_of_stretched
// picks; stretched needs room for kStretchedLines lines and must not overlap page.
void stretch_page_lines(const std::uint8_t* page, std::size_t line_bytes, std::uint8_t* stretched) {
    for (int y = 0; y < kStretchedLines; ++y) {
        const auto from = static_cast<std::size_t>(page_line_of_stretched(y));
        std::memcpy(stretched + static_cast<std::size_t>(y) * line_bytes, page + from * line_bytes,
                    line_bytes);
    }
}

}  // namespace platform
