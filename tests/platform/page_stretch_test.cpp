// SPDX-License-Identifier: MIT
// The page stretched to 4:3: which page line each of the 480 lines shows, as ImageMagick's point
// filter picks them for the guide's pictures ("-filter point -resize 640x480!").
#include "platform/host/shared/page_stretch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::page_line_of_stretched;

TEST(PageStretch, EachLineShowsThePageLineUnderItsMiddle) {
    // The first lines of ImageMagick's result for a page whose lines are numbered, and the last.
    const int first[] = {0, 1, 1, 2, 3, 4, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 12, 12, 13, 14};
    for (int y = 0; y < 20; ++y) EXPECT_EQ(page_line_of_stretched(y), first[y]) << y;
    EXPECT_EQ(page_line_of_stretched(478), 348);
    EXPECT_EQ(page_line_of_stretched(479), 349);

    // Every page line is shown, once or twice, in order: 130 of them twice.
    std::vector<int> shown(platform::kPageLines);
    for (int y = 0; y < platform::kStretchedLines; ++y) {
        const int line = page_line_of_stretched(y);
        ASSERT_GE(line, 0);
        ASSERT_LT(line, platform::kPageLines);
        if (y > 0) {
            EXPECT_LE(line - page_line_of_stretched(y - 1), 1) << y;
        }
        ++shown[static_cast<std::size_t>(line)];
    }
    int twice = 0;
    for (int line = 0; line < platform::kPageLines; ++line) {
        EXPECT_GE(shown[static_cast<std::size_t>(line)], 1) << line;
        EXPECT_LE(shown[static_cast<std::size_t>(line)], 2) << line;
        twice += shown[static_cast<std::size_t>(line)] == 2;
    }
    EXPECT_EQ(twice, 130);
}

TEST(PageStretch, CopiesWholeLinesOfAnyWidth) {
    for (const std::size_t line_bytes : {std::size_t{1}, std::size_t{321}, std::size_t{2560}}) {
        std::vector<std::uint8_t> page(platform::kPageLines * line_bytes);
        for (std::size_t i = 0; i < page.size(); ++i)
            page[i] = static_cast<std::uint8_t>(i / line_bytes * 7 + i % line_bytes);
        std::vector<std::uint8_t> stretched(platform::kStretchedLines * line_bytes, 0xEE);
        platform::stretch_page_lines(page.data(), line_bytes, stretched.data());
        for (int y = 0; y < platform::kStretchedLines; ++y) {
            const auto from = static_cast<std::size_t>(page_line_of_stretched(y)) * line_bytes;
            const std::vector<std::uint8_t> want(page.data() + from,
                                                 page.data() + from + line_bytes);
            const std::vector<std::uint8_t> got(stretched.data() + y * line_bytes,
                                                stretched.data() + (y + 1) * line_bytes);
            ASSERT_EQ(got, want) << "line " << y << " of " << line_bytes << " bytes";
        }
    }
}

}  // namespace
