// SPDX-License-Identifier: MIT
#include "platform/host/headless/headless_host.h"

#include <cstdio>

#include "platform/host/shared/key_map.h"
#include "platform/text_cell.h"

namespace platform::headless {

HeadlessHost::HeadlessHost(Pc& pc) : pc_(pc), on_exhausted_([] { throw ScriptExhausted(); }) {}

void HeadlessHost::key(std::uint16_t key_word, std::string source) {
    Step step;
    step.kind = Step::Kind::key;
    step.key_word = key_word;
    step.source = std::move(source);
    add(std::move(step));
}

void HeadlessHost::type(const std::string& text) {
    for (char c : text) {
        // Characters off the US layout arrive as the character alone, with no scan code.
        const std::uint16_t word = bios_key_word_for_char(c);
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

void HeadlessHost::advance() {
    steps_.pop_front();
    pushed_ = false;
    polls_ = 0;
}

void HeadlessHost::poll(Poll kind) {
    if (replay_.active()) {
        replay_.poll(pc_, kind);
        if (replay_.refused_step() != 0 && replay_refused_) replay_refused_(replay_.refused_step());
        return;
    }
    while (!steps_.empty() && steps_.front().kind == Step::Kind::snapshot) {
        auto take = std::move(steps_.front().snapshot);
        advance();
        if (take) take();
    }
    if (steps_.empty()) {
        on_exhausted_();
        return;
    }
    Step& step = steps_.front();
    MouseDriver& mouse = pc_.mouse_driver();
    switch (step.kind) {
        case Step::Kind::key:
            if (!pushed_) pushed_ = pc_.keyboard().push(step.key_word);
            break;
        case Step::Kind::move:
        case Step::Kind::press:
        case Step::Kind::release:
        case Step::Kind::right_press:
        case Step::Kind::right_release:
            if (kind != Poll::mouse) break;
            if (step.kind == Step::Kind::move) mouse.host_move(step.x, step.y);
            if (step.kind == Step::Kind::press)
                mouse.host_buttons(mouse.buttons() | MouseDriver::kLeftButton);
            if (step.kind == Step::Kind::release)
                mouse.host_buttons(mouse.buttons() & ~MouseDriver::kLeftButton);
            if (step.kind == Step::Kind::right_press)
                mouse.host_buttons(mouse.buttons() | MouseDriver::kRightButton);
            if (step.kind == Step::Kind::right_release)
                mouse.host_buttons(mouse.buttons() & ~MouseDriver::kRightButton);
            // This very poll reports the change, so the program has seen it.
            advance();
            return;
        case Step::Kind::snapshot:
            break;
    }
    if (++polls_ > kPollsPerStep) {
        std::fprintf(stderr, "veldran-headless: step %s not consumed within %ld polls; dropped\n",
                     step.source.empty() ? "(unnamed)" : step.source.c_str(), kPollsPerStep);
        if (step.kind == Step::Kind::key && pushed_) pc_.keyboard().clear();
        advance();
    }
}

void HeadlessHost::key_taken(std::uint16_t key_word) {
    recorder_.key_taken(key_word);
    if (replay_.active()) {
        replay_.key_taken(key_word);
        return;
    }
    if (!steps_.empty() && steps_.front().kind == Step::Kind::key && pushed_ &&
        steps_.front().key_word == key_word) {
        advance();
    }
}

}  // namespace platform::headless
