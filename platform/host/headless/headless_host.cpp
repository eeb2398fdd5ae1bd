// SPDX-License-Identifier: MIT
#include "platform/host/headless/headless_host.h"

#include <cstdio>

#include "platform/host/shared/key_map.h"
#include "platform/text_cell.h"

namespace platform::headless {

// Feeds a queue of steps to the PC from inside the calls the PC makes to its host. The building
// methods only append to the queue; poll() works on the front step, which leaves the queue there
// or in key_taken(), so later steps wait behind it. While a replay is active it receives both
// calls instead, and the queue stands still. The PC is held by reference and must outlive the
// host.
HeadlessHost::HeadlessHost(Pc& pc) : pc_(pc), on_exhausted_([] { throw ScriptExhausted(); }) {}

void HeadlessHost::key(std::uint16_t key_word, std::string source) {
    Step step;
    step.kind = Step::Kind::key;
    step.key_word = key_word;
    step.source = std::move(source);
    add(std::move(step));
}

// Each character becomes a key step of its own without a source, so a warning about one calls it
// "(unnamed)".
void HeadlessHost::type(const std::string& text) {
    for (char c : text) {
        // Characters off the US layout arrive as the character alone, with no scan code.
        const std::uint16_t word = bios_key_word_for_char(c);
        // The cast keeps a character above 0x7F from being sign-extended where char is signed:
        // 0xE9 gives 0x00E9, not 0xFFE9.
        key(word != 0 ? word : static_cast<std::uint8_t>(c));
    }
}

void HeadlessHost::move(int x, int y, std::string source) {
    Step step;
    step.kind = Step::Kind::move;
    step.x = x;
    step.y = y;
    step.source = std::move(source);
    add(std::move(step));
}

void HeadlessHost::press(std::string source) {
    Step step;
    step.kind = Step::Kind::press;
    step.source = std::move(source);
    add(std::move(step));
}

void HeadlessHost::release(std::string source) {
    Step step;
    step.kind = Step::Kind::release;
    step.source = std::move(source);
    add(std::move(step));
}

void HeadlessHost::click(int x, int y, std::string source) {
    // Three separate steps, so the pointer is in place before the button goes down, and the press
    // is consumed before the release is fed.
    move(x, y, source);
    press(source);
    release(std::move(source));
}

void HeadlessHost::click_cell(int row, int col, std::string source) {
    const Pixel middle = cell_middle(row, col);
    click(middle.x, middle.y, std::move(source));
}

void HeadlessHost::right_click(int x, int y, std::string source) {
    move(x, y, source);
    Step down;
    down.kind = Step::Kind::right_press;
    down.source = source;
    add(std::move(down));
    Step up;
    up.kind = Step::Kind::right_release;
    up.source = std::move(source);
    add(std::move(up));
}

void HeadlessHost::snapshot(std::function<void()> take, std::string source) {
    Step step;
    step.kind = Step::Kind::snapshot;
    step.snapshot = std::move(take);
    step.source = std::move(source);
    add(std::move(step));
}

void HeadlessHost::replay(const Journey& journey, std::function<void(std::size_t step)> refused) {
    replay_.start(journey);
    replay_refused_ = std::move(refused);
}

namespace {

// The input a step feeds; a snapshot feeds none and never reaches the feed.
FedStep input_of(const Step& step) {
    FedStep input{FedStep::Kind::key, step.key_word, step.x, step.y};
    switch (step.kind) {
        case Step::Kind::key:
        case Step::Kind::snapshot:
            break;
        case Step::Kind::move:
            input.kind = FedStep::Kind::move;
            break;
        case Step::Kind::press:
            input.kind = FedStep::Kind::press;
            break;
        case Step::Kind::release:
            input.kind = FedStep::Kind::release;
            break;
        case Step::Kind::right_press:
            input.kind = FedStep::Kind::right_press;
            break;
        case Step::Kind::right_release:
            input.kind = FedStep::Kind::right_release;
            break;
    }
    return input;
}

}  // namespace

void HeadlessHost::advance() {
    steps_.pop_front();
    feed_.restart();
}

void HeadlessHost::poll(Poll kind) {
    // The step number counts from 1, so 0 means nothing was refused. The return holds even when
    // the replay ends in this poll: queued steps begin with the next one.
    if (replay_.active()) {
        replay_.poll(pc_, kind);
        if (replay_.refused_step() != 0 && replay_refused_) replay_refused_(replay_.refused_step());
        return;
    }
    // Snapshots in a row all run in this one poll, before the input step behind them is fed.
    while (!steps_.empty() && steps_.front().kind == Step::Kind::snapshot) {
        // The callable is moved out and its step removed before it runs, so it may itself add
        // steps or clear the queue without destroying the function being executed.
        auto take = std::move(steps_.front().snapshot);
        advance();
        if (take) take();
    }
    if (steps_.empty()) {
        // A handler that returns leaves this poll without input, and is called again at the next
        // one.
        on_exhausted_();
        return;
    }
    const Step& step = steps_.front();
    const StepFeed::Outcome outcome = feed_.poll(pc_, kind, input_of(step));
    if (outcome == StepFeed::Outcome::waiting) return;
    if (outcome == StepFeed::Outcome::dropped) {
        std::fprintf(stderr, "veldran-headless: step %s not consumed within %ld polls; dropped\n",
                     step.source.empty() ? "(unnamed)" : step.source.c_str(), kPollsPerStep);
    }
    // Reached by consumed and dropped steps alike, so a dropped one does not block those behind
    // it. The removal comes last because step refers to the queue's front, whose source the
    // warning prints.
    steps_.pop_front();
}

void HeadlessHost::key_taken(std::uint16_t key_word) {
    // Recorded before the replay is considered, so the recording holds replayed keys as well as
    // those from steps.
    recorder_.key_taken(key_word);
    if (replay_.active()) {
        replay_.key_taken(key_word);
        return;
    }
    if (!steps_.empty() &&
        feed_.key_taken(input_of(steps_.front()), key_word) == StepFeed::Outcome::taken) {
        steps_.pop_front();
    }
}

}  // namespace platform::headless
