// SPDX-License-Identifier: MIT
#include "platform/ega_adapter.h"

#include <gtest/gtest.h>

namespace {

using platform::EgaAdapter;

TEST(EgaAdapter, MaskedWriteKeepsLatchedPixelsAndReadMapSelectsPlane) {
    EgaAdapter ega;
    // Plane k holds 0x10 + k at offset 100.
    for (int p = 0; p < 4; ++p) {
        ega.write_sequencer(EgaAdapter::kSeqMapMask, static_cast<std::uint8_t>(1 << p));
        ega.write(100, static_cast<std::uint8_t>(0x10 + p));
    }
    ega.write_sequencer(EgaAdapter::kSeqMapMask, 0x0F);
    for (int p = 0; p < 4; ++p) {
        ega.write_graphics(EgaAdapter::kGcReadMapSelect, static_cast<std::uint8_t>(p));
        EXPECT_EQ(ega.read(100), 0x10 + p);
    }

    // A read loads the latches; a write with bit mask 0x0F changes only the low four bits and
    // keeps the latched high bits in every plane.
    (void)ega.read(100);
    ega.write_graphics(EgaAdapter::kGcBitMask, 0x0F);
    ega.write(100, 0xFF);
    ega.write_graphics(EgaAdapter::kGcBitMask, 0xFF);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(ega.plane(p)[100], 0x1F) << "plane " << p;
}

TEST(EgaAdapter, SetResetAndLogicalFunctionsActPerPlane) {
    EgaAdapter ega;
    ega.write(7, 0xF0);  // all planes 0xF0
    ega.write_graphics(EgaAdapter::kGcEnableSetReset, 0x05);
    ega.write_graphics(EgaAdapter::kGcSetReset, 0x01);  // plane 0 from set, plane 2 from reset
    (void)ega.read(7);
    ega.write_graphics(EgaAdapter::kGcDataRotate, 0x18);  // XOR with the latches
    ega.write(7, 0x3C);
    EXPECT_EQ(ega.plane(0)[7], 0xF0 ^ 0xFF);
    EXPECT_EQ(ega.plane(1)[7], 0xF0 ^ 0x3C);
    EXPECT_EQ(ega.plane(2)[7], 0xF0 ^ 0x00);
    EXPECT_EQ(ega.plane(3)[7], 0xF0 ^ 0x3C);
}

TEST(EgaAdapter, OffsetsWrapWithinThePlane) {
    EgaAdapter ega;
    ega.write(static_cast<std::uint16_t>(0x10000 + 5), 0xAA);
    EXPECT_EQ(ega.plane(0)[5], 0xAA);
}

}  // namespace
