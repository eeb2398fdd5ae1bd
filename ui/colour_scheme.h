// SPDX-License-Identifier: MIT
// The colour scheme of menus and dialogs: the normal word (bar, drop-downs, dialogs: frames,
// texts and background) and the highlight word (the selected item of an open drop-down). One
// global object, built at start-up before the program's own code runs.
#pragma once

#include "ui/text_attr.h"

namespace ui {

class ColourScheme {
public:
    static constexpr TextAttr kInitialNormal = 0x0300;
    static constexpr TextAttr kInitialHighlight = 0x0407;

    ColourScheme();
    ~ColourScheme();
    ColourScheme(const ColourScheme&) = delete;
    ColourScheme& operator=(const ColourScheme&) = delete;

    TextAttr normal = kInitialNormal;
    TextAttr highlight = kInitialHighlight;
};

// The scheme built at start-up. Only valid while that object lives.
ColourScheme& colour_scheme();

}  // namespace ui
