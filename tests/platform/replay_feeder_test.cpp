// SPDX-License-Identifier: MIT
// The replay of a journey against the call sequences of the programs' loops: keys taken as they
// come, clicks seen by mouse polls, pointer steps dropped in a wait for a key that never looks at
// the mouse, and a key no loop takes refusing the rest, all by counting polls.
#include "platform/host/shared/replay_feeder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/host/shared/key_map.h"

namespace {

using platform::Host;
using platform::Journey;
using platform::JourneyStep;
using platform::ReplayFeeder;

// A host that only replays, as the hosts do before the first frame; it counts its polls.
class ReplayHost final : public Host {
public:
    explicit ReplayHost(platform::Pc& pc) : pc_(pc) { pc_.attach_host(this); }
    ~ReplayHost() override { pc_.attach_host(nullptr); }
    void poll(Poll kind) override {
        ++polls;
        feeder.poll(pc_, kind);
    }
    void key_taken(std::uint16_t key_word) override { feeder.key_taken(key_word); }

    ReplayFeeder feeder;
    long polls = 0;

private:
    platform::Pc& pc_;
};

std::uint16_t typed(char c) { return platform::bios_key_word_for_char(c); }

// What a loop of "is a key waiting, then a mouse poll", as the main loop's, takes in `turns`
// turns: its keys, and the pixels where its mouse polls report the left button down.
struct Taken {
    std::vector<std::uint16_t> keys;
    std::vector<std::pair<int, int>> pressed_at;
};

Taken menu_loop(platform::Pc& pc, int turns) {
    Taken taken;
    std::uint16_t buttons = 0, x = 0, y = 0;
    for (int turn = 0; turn < turns; ++turn) {
        if (pc.keyboard().key_waiting()) taken.keys.push_back(pc.keyboard().read_key());
        pc.mouse_driver().get_status(buttons, x, y);
        if ((buttons & platform::MouseDriver::kLeftButton) != 0)
            taken.pressed_at.emplace_back(x, y);
    }
    return taken;
}

TEST(ReplayFeeder, ALoopThatAsksForKeysAndTheMouseTakesEveryStep) {
    platform::Pc pc;
    pc.mouse_driver().set_installed(true);
    ReplayHost host(pc);
    host.feeder.start({JourneyStep::key(typed('a')), JourneyStep::press(100, 120),
                       JourneyStep::release(100, 120), JourneyStep::key(typed('b'))});
    const Taken taken = menu_loop(pc, 8);
    EXPECT_EQ(taken.keys, (std::vector<std::uint16_t>{typed('a'), typed('b')}));
    // The press is reported where it was, and the release after it.
    ASSERT_FALSE(taken.pressed_at.empty());
    EXPECT_EQ(taken.pressed_at.front(), std::make_pair(100, 120));
    EXPECT_EQ(pc.mouse_driver().buttons(), 0);
    EXPECT_FALSE(host.feeder.active());
    EXPECT_EQ(host.feeder.refused_step(), 0u);
}

TEST(ReplayFeeder, PointerStepsInAWaitForAKeyAloneAreDroppedAfterTheirPolls) {
    platform::Pc pc;
    ReplayHost host(pc);
    const Journey journey{JourneyStep::press(10, 20), JourneyStep::release(10, 20),
                          JourneyStep::key(typed('x'))};
    host.feeder.start(journey);
    // The splash's wait: it reads a key and never asks for the mouse.
    EXPECT_EQ(pc.keyboard().read_key(), typed('x'));
    EXPECT_EQ(pc.mouse_driver().x(), 320) << "the pointer never moved";
    EXPECT_EQ(pc.mouse_driver().buttons(), 0);
    EXPECT_FALSE(host.feeder.active());
    EXPECT_EQ(host.feeder.refused_step(), 0u);
    // Four pointer steps (a move and a button for each), each waiting out its polls.
    EXPECT_EQ(host.polls, 4 * (ReplayFeeder::kPollsPerStep + 1) + 1);
}

TEST(ReplayFeeder, AKeyNoLoopTakesRefusesTheRestAtItsStep) {
    platform::Pc pc;
    pc.mouse_driver().set_installed(true);
    ReplayHost host(pc);
    // A press, then a key while the button is still down: the loop that waits for the release
    // asks only for the mouse, so the key is never taken and the release never comes.
    host.feeder.start({JourneyStep::key(typed('a')), JourneyStep::press(50, 60),
                       JourneyStep::key(typed('b')), JourneyStep::release(50, 60)});
    EXPECT_EQ(menu_loop(pc, 1).keys, std::vector<std::uint16_t>{typed('a')});
    std::uint16_t buttons = 0, x = 0, y = 0;
    for (int poll = 0; poll < 1000 && host.feeder.active(); ++poll)
        pc.mouse_driver().get_status(buttons, x, y);
    EXPECT_FALSE(host.feeder.active());
    EXPECT_EQ(host.feeder.refused_step(), 3u);
    EXPECT_EQ(pc.keyboard().queued(), 0) << "the refused key stays out of the buffer";
    EXPECT_EQ(pc.mouse_driver().buttons() & platform::MouseDriver::kLeftButton, 1);

    // Started again, the feeder forgets the refusal.
    host.feeder.start({JourneyStep::key(typed('c'))});
    EXPECT_EQ(host.feeder.refused_step(), 0u);
    EXPECT_EQ(pc.keyboard().read_key(), typed('c'));
}

}  // namespace
