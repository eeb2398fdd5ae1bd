// SPDX-License-Identifier: MIT
#include "ui/colour_scheme.h"

#include <cassert>

namespace ui {

namespace {
// Publishes the most recently constructed scheme through one pointer, which a destructor clears
// only while it still points to that object.
ColourScheme* g_scheme = nullptr;
}

ColourScheme::ColourScheme() { g_scheme = this; }

ColourScheme::~ColourScheme() {
    if (g_scheme == this) g_scheme = nullptr;
}

ColourScheme& colour_scheme() {
    assert(g_scheme != nullptr && "the colour scheme is built at start-up");
    return *g_scheme;
}

}  // namespace ui
