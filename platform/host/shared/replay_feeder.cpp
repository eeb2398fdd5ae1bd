// SPDX-License-Identifier: MIT
#include "platform/host/shared/replay_feeder.h"

namespace platform {

// Turns a journey into a queue of input steps and offers the front one to the feed until it is
// settled. A press or release becomes a move followed by the button change, both tagged with the
// same journey step. poll and key_taken pass the feed's outcome to done, which keeps the front
// step, removes it or, on a refusal, empties the queue.
void ReplayFeeder::start(const Journey& journey) {
    steps_.clear();
    feed_.restart();
    refused_step_ = 0;
    for (std::size_t i = 0; i < journey.size(); ++i) {
        const JourneyStep& step = journey[i];
        switch (step.kind) {
            case JourneyStep::Kind::key:
                steps_.push_back({{FedStep::Kind::key, step.key_word, 0, 0}, i + 1});
                break;
            case JourneyStep::Kind::press:
            case JourneyStep::Kind::release:
                steps_.push_back({{FedStep::Kind::move, 0, step.x, step.y}, i + 1});
                steps_.push_back({{step.kind == JourneyStep::Kind::press ? FedStep::Kind::press
                                                                         : FedStep::Kind::release,
                                   0, step.x, step.y},
                                  i + 1});
                break;
        }
    }
}

void ReplayFeeder::done(StepFeed::Outcome outcome) {
    if (outcome == StepFeed::Outcome::waiting) return;
    if (outcome == StepFeed::Outcome::refused) {
        // Nothing of the journey from here on is replayed.
        refused_step_ = steps_.front().step;
        // The step number has to be read before this, since clearing destroys the front entry.
        steps_.clear();
        return;
    }
    steps_.pop_front();
}

void ReplayFeeder::poll(Pc& pc, Host::Poll kind) {
    if (steps_.empty()) return;
    done(feed_.poll(pc, kind, steps_.front().input));
}

void ReplayFeeder::key_taken(std::uint16_t key_word) {
    if (steps_.empty()) return;
    done(feed_.key_taken(steps_.front().input, key_word));
}

}  // namespace platform
