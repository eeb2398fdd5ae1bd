// SPDX-License-Identifier: MIT
#include "ui/window_allocation.h"

#include <new>

namespace ui {

namespace {

// Backs the window buffers with array new and delete; the nothrow form returns null when memory is
// short, which Window::open tests for.
std::uint8_t* heap_allocate(std::uint16_t size_bytes) {
    return new (std::nothrow) std::uint8_t[size_bytes];
}

void heap_release(std::uint8_t* buffer) { delete[] buffer; }

}  // namespace

SaveUnderHeap default_save_under_heap() { return {heap_allocate, heap_release}; }

SaveUnderHeap& save_under_heap() {
    static SaveUnderHeap heap = default_save_under_heap();
    return heap;
}

}  // namespace ui
