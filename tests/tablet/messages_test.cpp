// SPDX-License-Identifier: MIT
// Every message the tablet engine writes of its own on the message line, over every tablet, row,
// count and picture it can name: each fits the 27 blanks that clear the line, so the next clearing
// or " NO PERMUTATIONS!" leaves nothing of it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tablet/geometry.h"
#include "tablet/message_line.h"
#include "tablet/picture_message.h"
#include "tablet/tablet_file.h"
#include "tests/tablet/tablet_fixture.h"

namespace {

using tablet::kMessageWidth;
using tablet::SectionFault;

constexpr SectionFault kFaults[] = {
    SectionFault::none,
    SectionFault::no_marker,
    SectionFault::text_after_marker,
    SectionFault::too_many_fields,
    SectionFault::too_few_fields,
    SectionFault::blank_at_line_end,
    SectionFault::empty_field,
    SectionFault::long_field,
    SectionFault::not_a_letter,
    SectionFault::nul_byte,
    SectionFault::end_inside_row,
    SectionFault::too_few_rows,
    SectionFault::too_many_rows,
    SectionFault::no_end_byte,
};

TEST(Messages, EveryTabletFileMessageFitsTheMessageLine) {
    // -1 for faults of no one row, 0-12 for the rows, 13 for a line past the last; counts from
    // none to more squares than a 4096-byte text can hold.
    const int counts[] = {0, 1, 11, 12, 13, 99, 2048, 9999, 10000, 1000000};
    for (const tablet::TabletInfo& info : tablet::kTablets) {
        for (SectionFault fault : kFaults) {
            for (int row = -1; row <= 13; ++row) {
                for (int count : counts) {
                    char message[80];
                    tablet::describe_section_fault({fault, row, count}, info.name, message,
                                                   sizeof message);
                    EXPECT_LE(std::strlen(message), kMessageWidth) << message;
                    EXPECT_NE(std::strstr(message, info.name), nullptr) << message;
                }
            }
        }
    }
}

// A picture's message can stand when a Senior's " NO PERMUTATIONS!" is written over it uncleared.
TEST(Messages, EveryPictureMessageNamesItsFileAndHidesUnderNoPermutations) {
    for (const tablet::TabletInfo& info : tablet::kTablets) {
        for (auto state :
             {picture::PictureFileState::cannot_open, picture::PictureFileState::too_short,
              picture::PictureFileState::planes_short}) {
            char message[80];
            tablet::describe_picture_fault(state, info.picture_file, message, sizeof message);
            EXPECT_LE(std::strlen(message), tablet::kShortMessageWidth) << message;
            EXPECT_NE(std::strstr(message, info.picture_file), nullptr) << message;
        }
    }
}

class MessageLine : public test_tablet::TabletTest {};

TEST_F(MessageLine, AMessageReplacesTheWholeOfTheOneBefore) {
    tablet::write_message("spirit.txt: no WATER tablet");
    tablet::write_message("AIR: only 1 row");
    EXPECT_EQ(decoded().text(24), std::string(32, ' ') + "AIR: only 1 row" + std::string(33, ' '));

    // A longer text is cut to the line, so the clearing still wipes it whole.
    tablet::write_message("a text far longer than the line that clears it");
    tablet::clear_message_line(12);
    EXPECT_EQ(decoded().text(24), std::string(80, ' '));
}

}  // namespace
