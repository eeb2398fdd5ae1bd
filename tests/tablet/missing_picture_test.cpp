// SPDX-License-Identifier: MIT
// A tablet whose picture cannot be shown: the screen below the menu bar is cleared, so no other
// tablet's picture stays beside its names, the message line names the file, and the tablet is
// loaded all the same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tablet/tablet_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs in a directory of its own holding air.pic from the run directory, the tests' working
// directory, and a water.pic of the case's choosing.
class MissingPicture : public test_tablet::TabletTest {
protected:
    MissingPicture() : run_dir_(fs::current_path()) {
        char dir[] = "/tmp/missing_pictureXXXXXX";
        if (mkdtemp(dir) == nullptr) std::abort();
        dir_ = dir;
        fs::copy_file(run_dir_ / "air.pic", dir_ / "air.pic");
        fs::current_path(dir_);
        use_tablet_text(test_tablet::shipped_tablet_text());
    }
    ~MissingPicture() override {
        fs::current_path(run_dir_);
        fs::remove_all(dir_);
    }

    // The first `bytes` bytes of the run directory's water.pic as this directory's.
    void cut_water_picture(std::size_t bytes) {
        std::ifstream in(run_dir_ / "water.pic", std::ios::binary);
        std::string head(bytes, '\0');
        in.read(head.data(), static_cast<std::streamsize>(bytes));
        std::ofstream(dir_ / "water.pic", std::ios::binary) << head;
    }

    // WATER after AIR: nothing of AIR's picture, WATER's names, and `message` on row 24.
    void expect_water_over_a_cleared_screen(const std::string& message) {
        open(1);
        click_square(3, 4);
        open(2);
        const platform::DecodedScreen screen = decoded();
        for (int row = 2; row <= 25; ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            EXPECT_EQ(screen.text(row, 1, 26), std::string(26, ' '));
            EXPECT_EQ(test_support::attributes(screen, row, 1, 26), std::string(52, '0'));
        }
        for (int y = 14; y < 350; ++y) {
            for (int x = 0; x < 38 * 8; ++x) {
                if (y / 14 + 1 != 24 && pixel(x, y) != 0) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << pixel(x, y);
                    return;
                }
            }
        }
        EXPECT_EQ(screen.text(1, 36, 9), "QUORVALIS");  // the title's place, pinned on purpose
        EXPECT_EQ(test_tablet::labelled_field(screen, tablet::kTabletField),
                  "TABLET SELECTED: WATER");
        EXPECT_EQ(test_tablet::field_text(screen, tablet::kGodField), "mph arsl gaiol");
        EXPECT_EQ(test_tablet::labelled_field(screen, tablet::kSpiritField, 2), "Spirit:       ")
            << "AIR's square names are gone";
        EXPECT_EQ(screen.text(tablet::kMessageRow), test_tablet::message_row(message));

        // The tablet is loaded: its squares answer.
        click_square(8, 3);
        EXPECT_EQ(panel(tablet::kSubQuadrantField), "WATER");
        EXPECT_EQ(panel(tablet::kSpiritField), "eocl") << "row 3, columns 8, 10, 11, 7";
    }

    fs::path run_dir_;
    fs::path dir_;
};

TEST_F(MissingPicture, AFileThatCannotBeOpened) {
    expect_water_over_a_cleared_screen("water.pic missing");
}

// Every length from nothing to just past the block count, then every 1,000 bytes: each leaves a
// plane short (the picture maker writes no byte after the last block), so none is drawn at all.
TEST_F(MissingPicture, AFileThatEndsBeforeItsLastBlock) {
    const std::size_t whole = fs::file_size(run_dir_ / "water.pic");
    std::vector<std::size_t> cuts;
    for (std::size_t bytes = 0; bytes <= 40; ++bytes) cuts.push_back(bytes);
    for (std::size_t bytes = 1000; bytes < whole; bytes += 1000) cuts.push_back(bytes);
    cuts.push_back(whole - 1);
    for (std::size_t bytes : cuts) {
        SCOPED_TRACE(std::to_string(bytes) + " of " + std::to_string(whole) + " bytes");
        cut_water_picture(bytes);
        expect_water_over_a_cleared_screen("water.pic broken");
        if (HasFailure()) return;
    }
}

TEST_F(MissingPicture, ASeniorsAnswerCoversTheMessageWhole) {
    open(2);
    click_panel(
        tablet::kSeniorField);  // Senior 1 of WATER has no variants; the line is not cleared
    EXPECT_EQ(decoded().text(tablet::kMessageRow), test_tablet::message_row(" NO PERMUTATIONS!"));
}

TEST_F(MissingPicture, ARefusedSectionSpeaksLastOnAClearedScreen) {
    open(1);
    use_tablet_text(test_tablet::shipped_with_row(
        2, 0, [](std::string& t, std::size_t at) { t.insert(at, "x "); }));
    open(2);
    const platform::DecodedScreen screen = decoded();
    // The picture's columns, left of the panel, pinned on purpose: the pictures are drawn there.
    EXPECT_EQ(screen.text(3, 1, 38), std::string(38, ' ')) << "nothing of AIR's picture";
    const int to_the_edge = platform::DecodedScreen::kCols - tablet::kPanelLabelColumn + 1;
    EXPECT_EQ(test_tablet::panel_line(screen, tablet::kTabletField, to_the_edge),
              "TABLET SELECTED:" + std::string(to_the_edge - 16, ' '));
    EXPECT_EQ(screen.text(tablet::kMessageRow),
              test_tablet::message_row("WATER row 1: 13 squares"));
}

TEST_F(MissingPicture, APictureThatIsShownSaysNothing) {
    fs::copy_file(run_dir_ / "water.pic", dir_ / "water.pic");
    open(1);
    open(2);
    EXPECT_EQ(decoded().text(tablet::kMessageRow), std::string(80, ' '));
}

}  // namespace
