#include "ui/text_cells.h"

#include "tests/support/pc_test.h"

namespace {

using testing_support::PcTest;

class TextCells : public PcTest {};

TEST_F(TextCells, CellDrawnOverPictureReplacesAllPixels) {
    fill_with_noise();
    ui::put_char(5, 10, 0x0C0F, 'A');
    const auto cell = decoded().cell(5, 10);
    EXPECT_TRUE(cell.text);
    EXPECT_EQ(cell.code, 'A');
    EXPECT_EQ(cell.background, 12);
    EXPECT_EQ(cell.foreground, 15);
}

}  // namespace
