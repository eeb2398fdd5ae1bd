// SPDX-License-Identifier: MIT
#include "ui/places.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/text_cell.h"

namespace ui {

namespace {

// Every group standing, oldest first. Like the list of windows below, never destroyed: a group
// or a window that outlives the program's end (a static one) still finds it.
std::vector<PlaceGroup*>& groups() {
    static auto* standing = new std::vector<PlaceGroup*>;
    return *standing;
}

unsigned changes = 0;

std::vector<WindowArea>& windows() {
    static auto* open = new std::vector<WindowArea>;
    return *open;
}

FieldArea field{0, 0, 0, nullptr};

}  // namespace

Place pixel_place(PlaceKind kind, int x, int y, int width, int height, const char* name) {
    Place place{kind,
                false,
                static_cast<std::int16_t>(x),
                static_cast<std::int16_t>(y),
                static_cast<std::int16_t>(width),
                static_cast<std::int16_t>(height),
                {}};
    std::strncpy(place.name, name, Place::kNameBytes - 1);
    return place;
}

Place cell_place(PlaceKind kind, int row, int col, int cells, const char* name) {
    const platform::Pixel corner = platform::cell_corner(row, col);
    return pixel_place(kind, corner.x, corner.y, cells * platform::kCellWidth,
                       platform::kCellHeight, name);
}

PlaceGroup::PlaceGroup(bool modal) : modal_(modal) {
    groups().push_back(this);
    ++changes;
}

PlaceGroup::~PlaceGroup() {
    auto& standing = groups();
    standing.erase(std::remove(standing.begin(), standing.end(), this), standing.end());
    ++changes;
}

void PlaceGroup::set(std::vector<Place> places) {
    places_ = std::move(places);
    ++changes;
}

void PlaceGroup::set_current(int index) {
    for (int i = 0; i < static_cast<int>(places_.size()); ++i) places_[i].current = i == index;
    ++changes;
}

std::vector<const PlaceGroup*> current_place_groups() {
    const auto& standing = groups();
    for (auto g = standing.rbegin(); g != standing.rend(); ++g) {
        // A modal group that has closed its places (its piece is gone from the screen) no longer
        // takes the clicks.
        if ((*g)->modal() && !(*g)->places().empty()) return {*g};
    }
    return {standing.begin(), standing.end()};
}

unsigned place_changes() { return changes; }

void note_window_open(const void* owner, int row1, int col1, int row2, int col2) {
    windows().push_back({owner, row1, col1, row2, col2});
    ++changes;
}

void note_window_closed(const void* owner) {
    auto& open = windows();
    open.erase(std::remove_if(open.begin(), open.end(),
                              [owner](const WindowArea& w) { return w.owner == owner; }),
               open.end());
    ++changes;
}

std::span<const WindowArea> open_windows() { return windows(); }

void note_field(const FieldArea& area) {
    field = area;
    ++changes;
}

FieldArea current_field() { return field; }

}  // namespace ui
