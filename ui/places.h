// SPDX-License-Identifier: MIT
// The places of the screen that a click acts on, as the toolkit's menu bar, drop-down lists and
// dialogs (and the program's own lists) note them while they are shown, for a host that offers
// them as named controls (the web page: a keyboard or a screen reader chooses one, and the host
// clicks there); beside them the windows open on the screen and the entry field being typed in,
// from which the same host tells a screen reader what opened, closed, was typed or removed. The
// program never reads any of it back, and the PC knows nothing of it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ui {

enum class PlaceKind : std::uint8_t { menu_title, menu_item, button, square, panel_row, entry };

struct Place {
    static constexpr int kNameBytes = 40;
    PlaceKind kind;
    bool current;  // the highlighted item or button, the selected square
    // The place in frame pixels.
    std::int16_t x, y, width, height;
    char name[kNameBytes];  // as it is read: the item's text, "row 3, column 4, T"
};

// The place of `cells` text cells from (row, col), named `name` (cut to fit).
Place cell_place(PlaceKind kind, int row, int col, int cells, const char* name);
// A place of the given pixels; `name` is cut to fit.
Place pixel_place(PlaceKind kind, int x, int y, int width, int height, const char* name);

// The places of one piece shown together, from its making to its end. A modal group (an open
// list, a dialog) takes every click while it stands, so only the newest one counts; without one,
// every lasting group does (the menu bar).
class PlaceGroup {
public:
    explicit PlaceGroup(bool modal);
    PlaceGroup(const PlaceGroup&) = delete;
    PlaceGroup& operator=(const PlaceGroup&) = delete;
    ~PlaceGroup();

    void set(std::vector<Place> places);
    // Marks place `index` current and the others not; -1 marks none.
    void set_current(int index);
    bool modal() const { return modal_; }
    std::span<const Place> places() const { return places_; }

private:
    bool modal_;
    std::vector<Place> places_;
};

// The groups a click reaches now: the newest modal group that holds places, or every group when
// there is none (newest last). `changes()` counts every change of any group.
std::vector<const PlaceGroup*> current_place_groups();
unsigned place_changes();

// A window open on the screen, in text cells, frame included.
struct WindowArea {
    const void* owner;
    int row1, col1, row2, col2;
};
void note_window_open(const void* owner, int row1, int col1, int row2, int col2);
void note_window_closed(const void* owner);
// Oldest first.
std::span<const WindowArea> open_windows();

// The entry field being typed in: its row, first column, width and text (held by the field's
// caller); `text` is null while no field runs.
struct FieldArea {
    int row, col, width;
    const char* text;
};
void note_field(const FieldArea& field);
FieldArea current_field();

}  // namespace ui
