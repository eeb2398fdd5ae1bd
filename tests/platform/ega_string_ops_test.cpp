// SPDX-License-Identifier: MIT
// The EGA's string operations against the single-byte accesses they stand for: for random
// register states, offsets, counts and data (runs past the plane's end included), both leave the
// same planes, latches and damage.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/ega_adapter.h"

namespace {

using platform::EgaAdapter;

// Each trial takes the same steps: random_state() makes string_ and single_ alike, the string
// operation runs on string_, the same bytes go one at a time through single_, and expect_same()
// compares the two.
class EgaStringOps : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = std::make_unique<EgaAdapter>();
        std::mt19937 noise(7);
        for (int p = 0; p < EgaAdapter::kPlaneCount; ++p) {
            // Enables one plane at a time, since a write goes to every plane in the map mask and
            // all four would otherwise end up with the same bytes.
            base_->write_sequencer(EgaAdapter::kSeqMapMask, static_cast<std::uint8_t>(1 << p));
            for (std::uint32_t at = 0; at < EgaAdapter::kPlaneBytes; ++at) {
                base_->write(static_cast<std::uint16_t>(at), static_cast<std::uint8_t>(noise()));
            }
        }
        // Allocated once here; random_state() overwrites the contents of both before each trial.
        string_ = std::make_unique<EgaAdapter>();
        single_ = std::make_unique<EgaAdapter>();
    }

    // Both adapters from the noisy planes, in one random register state with loaded latches and
    // no damage.
    void random_state() {
        *string_ = *base_;
        *single_ = *base_;
        // About one trial in eight turns off set/reset, rotation and the logical functions and
        // opens the whole bit mask, so that bytes pass through unchanged. Independent random
        // registers would seldom give that state.
        const bool plain = random_(8) == 0;
        const auto byte = [this] { return static_cast<std::uint8_t>(random_(256)); };
        // The range includes 0, where no plane is enabled and a write must change none of them.
        const std::uint8_t map_mask = static_cast<std::uint8_t>(random_(16));
        const std::uint8_t set_reset = byte();
        const std::uint8_t enable = plain ? 0 : static_cast<std::uint8_t>(random_(4) ? byte() : 0);
        // Five bits: the low three are the rotate count and the upper two choose the logical
        // function, so 0x18 is XOR without rotation.
        const std::uint8_t rotate = plain ? 0 : static_cast<std::uint8_t>(random_(32));
        const std::uint8_t bit_mask = plain || random_(4) == 0 ? 0xFF : byte();
        const std::uint8_t read_map = static_cast<std::uint8_t>(random_(4));
        const auto latched_at = static_cast<std::uint16_t>(random_(0x10000));
        // The values are drawn before this loop so that both adapters get the same ones; drawing
        // inside it would give each its own state.
        for (EgaAdapter* ega : {string_.get(), single_.get()}) {
            ega->write_sequencer(EgaAdapter::kSeqMapMask, map_mask);
            ega->write_graphics(EgaAdapter::kGcSetReset, set_reset);
            ega->write_graphics(EgaAdapter::kGcEnableSetReset, enable);
            ega->write_graphics(EgaAdapter::kGcDataRotate, rotate);
            ega->write_graphics(EgaAdapter::kGcBitMask, bit_mask);
            ega->write_graphics(EgaAdapter::kGcReadMapSelect, read_map);
            (void)ega->read(latched_at);
            (void)ega->take_damage();
        }
    }

    // Mostly short, some a few lines long, a few longer than the whole plane; the offsets lean
    // towards the plane's end and the visible page's end so that runs wrap and straddle them.
    std::size_t random_count() {
        // Case 0 gives 0, 1 or 2, so empty runs are tried too. Case 1 is at least a whole plane,
        // so a run comes back over bytes it has already handled.
        switch (random_(10)) {
            case 0:
                return random_(3);
            case 1:
                return EgaAdapter::kPlaneBytes + random_(5000);
            case 2:
            case 3:
                return random_(3000);
            default:
                return random_(200);
        }
    }
    std::uint16_t random_offset() {
        switch (random_(4)) {
            case 0:
                // A draw of 0 gives 0x10000, which the cast turns into offset 0.
                return static_cast<std::uint16_t>(0x10000 - random_(300));
            case 1:
                // The visible page is 350 lines of 80 bytes, 28000 in all, so these offsets run
                // from 27701 to 28000, the first byte past it.
                return static_cast<std::uint16_t>(350 * 80 - random_(300));
            default:
                return static_cast<std::uint16_t>(random_(0x10000));
        }
    }

    // A failed ASSERT leaves only this helper, so the test goes on with its next trial. The trial
    // number in the message tells the failures apart.
    void expect_same(const char* what, int trial) {
        for (int p = 0; p < EgaAdapter::kPlaneCount; ++p) {
            ASSERT_EQ(std::memcmp(string_->plane(p), single_->plane(p), EgaAdapter::kPlaneBytes), 0)
                << what << " trial " << trial << ": plane " << p;
            // A difference in the latches would not show in the planes yet, but it would change
            // what a later masked write keeps.
            ASSERT_EQ(string_->latch(p), single_->latch(p))
                << what << " trial " << trial << ": latch " << p;
        }
        const auto a = string_->take_damage();
        const auto b = single_->take_damage();
        ASSERT_EQ(a.any, b.any) << what << " trial " << trial;
        ASSERT_EQ(a.palette, b.palette) << what << " trial " << trial;
        ASSERT_EQ(a.lines, b.lines) << what << " trial " << trial;
    }

    // A number from 0 to below - 1; below must not be 0.
    std::uint32_t random_(std::uint32_t below) { return engine_() % below; }

    // The seed is fixed and each test gets a new fixture, so a failing trial comes up again with
    // the same values on the next run.
    std::mt19937 engine_{2024};
    std::unique_ptr<EgaAdapter> base_, string_, single_;
};

TEST_F(EgaStringOps, FillEqualsSingleWrites) {
    for (int trial = 0; trial < 300; ++trial) {
        random_state();
        const std::uint16_t offset = random_offset();
        const std::size_t count = random_count();
        const auto value = static_cast<std::uint8_t>(random_(256));
        string_->fill(offset, value, count);
        // The index is added to the offset and cut to 16 bits, so that the run wraps: from 0xFFFE
        // the third write goes to offset 0.
        for (std::size_t i = 0; i < count; ++i)
            single_->write(static_cast<std::uint16_t>(offset + i), value);
        expect_same("fill", trial);
    }
}

TEST_F(EgaStringOps, WriteSpanEqualsSingleWrites) {
    for (int trial = 0; trial < 300; ++trial) {
        random_state();
        const std::uint16_t offset = random_offset();
        // The size may be 0, and then write_span must leave planes, latches and damage as they
        // were.
        std::vector<std::uint8_t> data(random_count());
        for (auto& byte : data) byte = static_cast<std::uint8_t>(random_(256));
        string_->write_span(offset, data.data(), data.size());
        for (std::size_t i = 0; i < data.size(); ++i)
            single_->write(static_cast<std::uint16_t>(offset + i), data[i]);
        expect_same("write_span", trial);
    }
}

TEST_F(EgaStringOps, ReadSpanEqualsSingleReads) {
    for (int trial = 0; trial < 300; ++trial) {
        random_state();
        const std::uint16_t offset = random_offset();
        const std::size_t count = random_count();
        // Both buffers start with the same filler, so a byte that read_span skips stays 0xEE and
        // differs from the single read unless the plane holds 0xEE there.
        std::vector<std::uint8_t> spanned(count, 0xEE), single(count, 0xEE);
        string_->read_span(offset, spanned.data(), count);
        for (std::size_t i = 0; i < count; ++i)
            single[i] = single_->read(static_cast<std::uint16_t>(offset + i));
        ASSERT_EQ(spanned, single) << "trial " << trial;
        // Equal bytes are not enough: a read also loads the latches, so after the run they must be
        // those of the last byte read, or the old ones if the count was 0.
        expect_same("read_span", trial);
    }
}

}  // namespace
