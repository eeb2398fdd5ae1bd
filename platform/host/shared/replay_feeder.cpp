// SPDX-License-Identifier: MIT
#include "platform/host/shared/replay_feeder.h"

namespace platform {

void ReplayFeeder::start(const Journey& journey) {
    steps_.clear();
    pushed_ = false;
    polls_ = 0;
    refused_step_ = 0;
    for (std::size_t i = 0; i < journey.size(); ++i) {
        const JourneyStep& step = journey[i];
        switch (step.kind) {
            case JourneyStep::Kind::key:
                steps_.push_back({Feed::Kind::key, step.key_word, 0, 0, i + 1});
                break;
            case JourneyStep::Kind::press:
            case JourneyStep::Kind::release:
                steps_.push_back({Feed::Kind::move, 0, step.x, step.y, i + 1});
                steps_.push_back({step.kind == JourneyStep::Kind::press ? Feed::Kind::press
                                                                        : Feed::Kind::release,
                                  0, step.x, step.y, i + 1});
                break;
        }
    }
}

void ReplayFeeder::advance() {
    steps_.pop_front();
    pushed_ = false;
    polls_ = 0;
}

void ReplayFeeder::poll(Pc& pc, Host::Poll kind) {
    if (steps_.empty()) return;
    const Feed& step = steps_.front();
    MouseDriver& mouse = pc.mouse_driver();
    if (step.kind == Feed::Kind::key) {
        if (!pushed_) pushed_ = pc.keyboard().push(step.key_word);
    } else if (kind == Host::Poll::mouse) {
        if (step.kind == Feed::Kind::move) mouse.host_move(step.x, step.y);
        if (step.kind == Feed::Kind::press)
            mouse.host_buttons(mouse.buttons() | MouseDriver::kLeftButton);
        if (step.kind == Feed::Kind::release)
            mouse.host_buttons(mouse.buttons() & ~MouseDriver::kLeftButton);
        advance();
        return;
    }
    if (++polls_ <= kPollsPerStep) return;
    if (step.kind != Feed::Kind::key) {
        advance();
        return;
    }
    // The key stays out of the program: nothing of the journey from here on is replayed.
    if (pushed_) pc.keyboard().clear();
    refused_step_ = step.step;
    steps_.clear();
    pushed_ = false;
    polls_ = 0;
}

void ReplayFeeder::key_taken(std::uint16_t key_word) {
    if (!steps_.empty() && steps_.front().kind == Feed::Kind::key && pushed_ &&
        steps_.front().key_word == key_word) {
        advance();
    }
}

}  // namespace platform
