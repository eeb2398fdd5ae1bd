// SPDX-License-Identifier: MIT
// The screen as text, as a host copies it, on the whole program's screens with the shipped
// pictures: the splash and the four tablets, driven on the headless host as the driver drives
// it. A picture's pixels that happen to look like a glyph (the tablets' headings hold such
// pieces) are not text the program wrote and must not be copied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/host/headless/script.h"
#include "platform/host/shared/cell_decoder.h"
#include "platform/host/shared/screen_text.h"
#include "platform/pc.h"
#include "shell/entry.h"
#include "shell/globals.h"
#include "tablet/message_line.h"
#include "tablet/screen_layout.h"

namespace {

struct Shown {
    std::string name;
    std::string copied;
    platform::DecodedScreen screen;
};

// What the program writes on a tablet screen: the menu bar on row 1, the panel from the column
// before its labels and the message line below it. Everything else is the picture.
bool written_area(int row, int col) {
    return row == 1 || row >= tablet::kMessageRow || col >= tablet::kPanelClickArea.first_column;
}

// The copy a tablet screen must give: the decoded text of the program's areas, picture cells
// as blanks, each row without its trailing blanks.
std::string expected_copy(const platform::DecodedScreen& screen) {
    std::string out;
    for (int row = 1; row <= platform::DecodedScreen::kRows; ++row) {
        std::string line;
        std::size_t kept = 0;
        for (int col = 1; col <= platform::DecodedScreen::kCols; ++col) {
            const platform::DecodedCell& cell = screen.cell(row, col);
            const bool text = cell.text && cell.code != ' ' && written_area(row, col);
            line += text ? screen.text(row, col, 1) : " ";
            if (text) kept = line.size();
        }
        line.resize(kept);
        out += (row > 1 ? "\n" : "") + line;
    }
    return out;
}

std::vector<Shown> g_shown;

// The splash, then each tablet chosen in the tablet dialog (Enter takes the first button, each
// Right the next one).
constexpr const char* kScript = R"(screen splash
key Enter
key alt+e
key s
key Enter
screen AIR
key alt+e
key s
key Right
key Enter
screen WATER
key alt+e
key s
key Right
key Right
key Enter
screen FIRE
key alt+e
key s
key Right
key Right
key Right
key Enter
screen EARTH
)";

TEST(ProgramScreenText, CopiesOnlyWhatTheProgramWroteOnTheSplashAndTheTablets) {
    static platform::headless::HeadlessHost host(platform::pc());
    platform::pc().attach_host(&host);
    platform::headless::ScriptOutput output;
    output.screen = [](const std::string& name) {
        const platform::DecodedScreen screen(platform::pc().ega());
        g_shown.push_back({name, platform::screen_text(screen), screen});
    };
    ASSERT_TRUE(platform::headless::parse_script(kScript, "script", host, output).ok);
    shell::build_globals();
    EXPECT_THROW(shell::veldran_main(), platform::headless::ScriptExhausted);

    ASSERT_EQ(g_shown.size(), 5u);
    EXPECT_EQ(g_shown[0].copied, std::string(24, '\n')) << "the splash is all picture";
    for (std::size_t i = 1; i < g_shown.size(); ++i) {
        const Shown& s = g_shown[i];
        SCOPED_TRACE(s.name);
        const tablet::PanelField& field = tablet::kTabletField;
        EXPECT_EQ(s.screen.text(
                      field.row, tablet::kPanelLabelColumn,
                      field.column - tablet::kPanelLabelColumn + static_cast<int>(s.name.size())),
                  "TABLET SELECTED: " + s.name);
        EXPECT_EQ(s.copied, expected_copy(s.screen));
    }
    // The pieces of the headings that read as a half block in the pixels: cells of the shipped
    // pictures, pinned on purpose.
    EXPECT_EQ(g_shown[1].screen.text(3, 19, 1), "\xE2\x96\x8C") << "AIR, row 3 column 19";
    EXPECT_EQ(g_shown[3].screen.text(3, 18, 1), "\xE2\x96\x8C") << "FIRE, row 3 column 18";
}

}  // namespace
