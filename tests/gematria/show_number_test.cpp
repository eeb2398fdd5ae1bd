// SPDX-License-Identifier: MIT
// The number field on the headless PC, judged on the decoded cells.
#include "gematria/show_number.h"

#include <string>

#include "tests/support/pc_test.h"
#include "ui/text_cells.h"

namespace {

constexpr ui::TextAttr kField = 0x040E;

class ShowNumberTest : public test_support::PcTest {};

TEST_F(ShowNumberTest, RightAlignsTheNumberInExactlyTheFieldWidth) {
    struct Case {
        std::uint32_t value;
        int width;
        std::string field;
    } cases[] = {
        {0, 4, "    "},  // a zero is never shown as a digit
        {7, 5, "    7"},
        {12345, 5, "12345"},
        {12345, 4, "****"},
        {25200, 4, "****"},  // the largest word value overflows the panel's field
        {1, 1, "1"},
        {10, 1, "*"},
        {4294967295u, 10, "4294967295"},
        {4294967295u, 9, "*********"},
    };
    for (const Case& c : cases) {
        ui::put_text(5, 10, 0x0007, "##########!");  // what stood there before
        gematria::show_number(5, 10, c.width, kField, c.value);
        const platform::DecodedScreen screen = decoded();
        EXPECT_EQ(screen.text(5, 10, c.width), c.field) << c.value << " in " << c.width;
        EXPECT_EQ(screen.text(5, 10 + c.width, 1), c.width < 10 ? "#" : "!")
            << "the field covers exactly its width";
        for (int i = 0; i < c.width; ++i) {
            EXPECT_EQ(screen.cell(5, 10 + i).background, 4);
        }
        if (c.field.back() != ' ') {
            EXPECT_EQ(screen.cell(5, 9 + c.width).foreground, 14);
        }
    }
}

TEST_F(ShowNumberTest, ABlankFieldWipesOutTheNumberBefore) {
    gematria::show_number(13, 30, 5, kField, 11600);
    EXPECT_EQ(decoded().text(13, 30, 5), "11600");
    gematria::show_number(13, 30, 5, kField, 0);
    EXPECT_EQ(decoded().text(13, 30, 5), "     ");
    gematria::show_number(13, 30, 5, kField, 194);
    EXPECT_EQ(decoded().text(13, 30, 5), "  194");
}

// The widest field is one cell more than the row, so its last cell runs on into the following
// scanlines of column 1 as the toolkit's text does; the cells between show the field's text.
TEST_F(ShowNumberTest, WidestFieldIsBuiltWhole) {
    gematria::show_number(5, 1, 81, kField, 123);
    EXPECT_EQ(decoded().text(5, 2, 79), std::string(77, ' ') + "12");

    gematria::show_number(8, 1, 1000, kField, 123);  // taken as the widest field
    EXPECT_EQ(decoded().text(8, 2, 79), std::string(77, ' ') + "12");

    ui::put_text(10, 1, 0x0007, "#");
    gematria::show_number(10, 1, 0, kField, 123);  // no field at all
    EXPECT_EQ(decoded().text(10, 1, 1), "#");
}

}  // namespace
