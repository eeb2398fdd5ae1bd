#include "platform/host/screen_text.h"

#include "tests/support/pc_test.h"
#include "ui/text_cells.h"

namespace {

using testing_support::PcTest;

class ScreenText : public PcTest {};

TEST_F(ScreenText, GivesTheRowsAsTextWithPicturesBlankAndTrailingBlanksRemoved) {
    fill_with_noise();  // every cell not drawn below is picture pixels
    ui::put_text(1, 3, 0x0C0F, "Enochian");
    ui::put_char(1, 20, 0x0C0F, 0xC9);
    ui::put_hotkey_text(3, 1, 0, 0x0700, "Dictionary");
    ui::put_text(5, 1, 0x040E, "a  b   ");
    ui::put_char(25, 80, 0x0F00, 0x01);

    std::string expected = "  Enochian         \xE2\x95\x94\n\nDictionary\n\na  b";
    for (int row = 6; row <= 24; ++row) expected += "\n";
    expected += "\n" + std::string(79, ' ') + "\xE2\x98\xBA";  // ☺
    EXPECT_EQ(platform::screen_text(decoded()), expected);
}

TEST_F(ScreenText, BlankScreenIsTwentyFiveEmptyRows) {
    EXPECT_EQ(platform::screen_text(decoded()), std::string(24, '\n'));
}

}  // namespace
