// SPDX-License-Identifier: MIT
// Where windows get their save-under buffers: the heap, unless a test has put other functions in
// place, to make an open fail (the out-of-memory end) or to see the sizes asked for.
#pragma once

#include <cstdint>

namespace ui {

struct SaveUnderHeap {
    // Returns a buffer of `size_bytes` bytes, or null when memory is short.
    std::uint8_t* (*allocate)(std::uint16_t size_bytes);
    // Gives back a buffer that `allocate` returned.
    void (*release)(std::uint8_t* buffer);
};

// The pair Window::open and Window::close call. Assigning to it replaces them for every window
// opened afterwards; put the default back before a window opened earlier closes.
SaveUnderHeap& save_under_heap();

// The heap's own pair.
SaveUnderHeap default_save_under_heap();

}  // namespace ui
