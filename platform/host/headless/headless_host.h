// SPDX-License-Identifier: MIT
// The headless host: input from a list of steps instead of a person, frames kept in memory. Used
// by the headless driver, by tests that drive the programs' modal loops, and by tools.
//
// Steps are applied in order, each only when the one before has been consumed: a key when the
// program takes it out of the keyboard buffer, a pointer or button change when a mouse poll has
// seen it (step_feed.h, as every host's replay of a link feeds them). Snapshot steps run when the
// program next asks for input, so they see a settled screen. A step not consumed within
// kPollsPerStep polls is dropped with a warning. A link's journey goes first, replayed by the
// replay feeder every host shares.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/host.h"
#include "platform/host/shared/journey.h"
#include "platform/host/shared/journey_recorder.h"
#include "platform/host/shared/replay_feeder.h"
#include "platform/host/shared/step_feed.h"
#include "platform/pc.h"

namespace platform::headless {

struct Step {
    enum class Kind : std::uint8_t {
        key,
        move,
        press,
        release,
        right_press,
        right_release,
        snapshot
    };
    Kind kind = Kind::key;
    std::uint16_t key_word = 0;  // key
    int x = 0, y = 0;            // move
    std::function<void()> snapshot;
    std::string source;  // where the step came from, for warnings ("script.txt:12")
};

// Thrown by the default exhaustion handler, so that a test whose input runs out fails instead of
// hanging in a modal loop.
struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the program asked for input after the last step") {}
};

class HeadlessHost final : public Host {
public:
    static constexpr long kPollsPerStep = 100000;

    explicit HeadlessHost(Pc& pc);

    void add(Step step) { steps_.push_back(std::move(step)); }
    void key(std::uint16_t key_word, std::string source = {});
    void type(const std::string& text);
    void move(int x, int y, std::string source = {});
    void press(std::string source = {});
    void release(std::string source = {});
    void click(int x, int y, std::string source = {});
    // A click on the middle pixel of text cell (row, col).
    void click_cell(int row, int col, std::string source = {});
    void right_click(int x, int y, std::string source = {});
    void snapshot(std::function<void()> take, std::string source = {});
    // A link's journey, replayed before the steps as the other hosts replay it (replay_feeder.h).
    // When the program does not take one of its keys, the rest of it is left out and `refused`
    // is told the journey's step, counted from 1; the steps then go on.
    void replay(const Journey& journey, std::function<void(std::size_t step)> refused);

    // Called when the program asks for input after the last step. The default throws
    // ScriptExhausted.
    void on_exhausted(std::function<void()> handler) { on_exhausted_ = std::move(handler); }

    std::size_t steps_left() const { return steps_.size(); }
    void clear() {
        replay_.start({});
        steps_.clear();
        feed_.restart();
    }

    // What the program accepted so far, for the script's `link` step.
    const JourneyRecorder& recorder() const { return recorder_; }

    void poll(Poll kind) override;
    void key_taken(std::uint16_t key_word) override;
    void mouse_reported(std::uint16_t buttons, int x, int y) override {
        recorder_.mouse_reported(buttons, x, y);
    }

private:
    void advance();

    Pc& pc_;
    std::deque<Step> steps_;
    StepFeed feed_{kPollsPerStep, StepFeed::KeyNotTaken::dropped};
    std::function<void()> on_exhausted_;
    JourneyRecorder recorder_;
    ReplayFeeder replay_;
    std::function<void(std::size_t step)> replay_refused_;
};

}  // namespace platform::headless
