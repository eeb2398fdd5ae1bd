// SPDX-License-Identifier: MIT
// A test fixture with the program's world on a freshly powered-on PC: the headless host
// attached, the colour scheme, screen (mode 10h) and mouse built as at start-up, the text cursor
// hidden once as the program keeps it at rest. Tests queue input on host_ and judge decoded cells
// and pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ega_frame.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/shared/cell_decoder.h"
#include "platform/pc.h"
#include "ui/colour_scheme.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/text_cursor.h"

namespace test_support {

class PcTest : public ::testing::Test {
protected:
    PcTest() : host_(platform::pc()) {
        platform::pc().attach_host(&host_);
        platform::pc().power_on();
        ui::text_cursor_reset();
        colours_ = std::make_unique<ui::ColourScheme>();
        screen_ = std::make_unique<ui::Screen>();
        mouse_ = std::make_unique<ui::Mouse>();
        // At rest the program keeps the text cursor hidden once (depth -1), so that it shows
        // only inside entry fields; the start-up does this right after the globals are built.
        ui::text_cursor_hide();
    }

    ~PcTest() override {
        host_.clear();
        mouse_.reset();
        screen_.reset();
        colours_.reset();
        platform::pc().attach_host(nullptr);
    }

    platform::EgaAdapter& ega() { return platform::pc().ega(); }
    platform::DecodedScreen decoded() { return platform::DecodedScreen(ega()); }
    int pixel(int x, int y) { return platform::pixel_index(ega(), x, y); }

    // The four planes' bytes of page 0's visible lines: equal snapshots mean equal frames.
    std::vector<std::uint8_t> frame_bytes() {
        std::vector<std::uint8_t> bytes;
        for (int p = 0; p < 4; ++p) {
            const std::uint8_t* plane = ega().plane(p);
            bytes.insert(bytes.end(), plane, plane + 350 * 80);
        }
        return bytes;
    }

    // Fills the visible page with pseudo-random pixels, like a busy picture.
    void fill_with_noise(std::uint32_t seed = 12345) {
        for (int p = 0; p < 4; ++p) {
            ega().write_sequencer(platform::EgaAdapter::kSeqMapMask,
                                  static_cast<std::uint8_t>(1 << p));
            for (int at = 0; at < 350 * 80; ++at) {
                seed = seed * 1103515245u + 12345u;
                ega().write(static_cast<std::uint16_t>(at), static_cast<std::uint8_t>(seed >> 16));
            }
        }
        ega().write_sequencer(platform::EgaAdapter::kSeqMapMask, 0x0F);
    }

    platform::headless::HeadlessHost host_;

private:
    std::unique_ptr<ui::ColourScheme> colours_;
    std::unique_ptr<ui::Screen> screen_;
    std::unique_ptr<ui::Mouse> mouse_;
};

}  // namespace test_support
