// SPDX-License-Identifier: MIT
// The PC's BIOS parts reach their host only through the HostLink they are given: each input call
// polls it with its own kind, a key read reports the word it took and a mode switch the new mode,
// and with no host attached the calls still work. Built here without a Pc, as the seam allows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/ega_adapter.h"
#include "platform/host.h"
#include "platform/keyboard_bios.h"
#include "platform/mouse_driver.h"
#include "platform/video_bios.h"

namespace {

using platform::Host;
using Poll = Host::Poll;

class RecordingHost final : public Host {
public:
    void poll(Poll kind) override {
        polls.push_back(kind);
        if (kind == Poll::key_read && keyboard != nullptr) keyboard->push(0x1C0D);
    }
    void key_taken(std::uint16_t key_word) override { taken.push_back(key_word); }
    void mouse_reported(std::uint16_t buttons, int x, int y) override {
        reports.push_back({buttons, x, y});
    }
    void video_mode_changed(std::uint8_t mode) override { modes.push_back(mode); }

    platform::KeyboardBios* keyboard = nullptr;  // fed an Enter at a key read's poll
    std::vector<Poll> polls;
    std::vector<std::uint16_t> taken;
    std::vector<std::uint8_t> modes;
    struct Report {
        std::uint16_t buttons;
        int x, y;
    };
    std::vector<Report> reports;
};

TEST(HostLink, EachBiosCallReachesTheAttachedHost) {
    platform::HostLink link;
    RecordingHost host;
    link.attach(&host);
    platform::EgaAdapter ega;
    platform::KeyboardBios keyboard(link);
    platform::MouseDriver mouse(link);
    platform::VideoBios video(ega, link);
    host.keyboard = &keyboard;

    EXPECT_FALSE(keyboard.key_waiting());
    EXPECT_EQ(keyboard.read_key(), 0x1C0D);
    mouse.power_on();
    mouse.host_move(40, 50);
    mouse.host_buttons(platform::MouseDriver::kLeftButton);
    mouse.host_buttons(0);
    std::uint16_t buttons = 0, x = 0, y = 0;
    mouse.get_status(buttons, x, y);
    video.set_mode(platform::VideoBios::kModeEga640x350);
    video.set_mode(platform::VideoBios::kModeText80x25);

    EXPECT_EQ(host.polls, (std::vector<Poll>{Poll::key_check, Poll::key_read, Poll::mouse}));
    EXPECT_EQ(host.taken, std::vector<std::uint16_t>{0x1C0D});
    // The host hears what the program was told: the click's press, at its pixel.
    ASSERT_EQ(host.reports.size(), 1U);
    EXPECT_EQ(host.reports[0].buttons, platform::MouseDriver::kLeftButton);
    EXPECT_EQ(host.reports[0].x, 40);
    EXPECT_EQ(host.reports[0].y, 50);
    EXPECT_EQ(host.modes, (std::vector<std::uint8_t>{platform::VideoBios::kModeEga640x350,
                                                     platform::VideoBios::kModeText80x25}));
}

TEST(HostLink, WithoutAHostTheCallsStillWork) {
    platform::HostLink link;
    platform::EgaAdapter ega;
    platform::KeyboardBios keyboard(link);
    platform::MouseDriver mouse(link);
    platform::VideoBios video(ega, link);
    mouse.power_on();

    EXPECT_FALSE(keyboard.key_waiting());
    ASSERT_TRUE(keyboard.push(0x011B));
    EXPECT_EQ(keyboard.read_key(), 0x011B);
    std::uint16_t buttons = 1, x = 0, y = 0;
    mouse.get_status(buttons, x, y);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 175);
    video.set_mode(platform::VideoBios::kModeEga640x350);
    EXPECT_EQ(video.get_mode(), platform::VideoBios::kModeEga640x350);
}

}  // namespace
