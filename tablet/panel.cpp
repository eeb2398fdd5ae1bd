// SPDX-License-Identifier: MIT
#include "tablet/panel.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "buffers/shared_buffers.h"
#include "gematria/show_number.h"
#include "gematria/word_value.h"
#include "tablet/name_derivation.h"
#include "tablet/screen_layout.h"
#include "tablet/tablet_names.h"
#include "ui/text_cells.h"

namespace tablet {

namespace {

using buffers::AlternativesState;

// Draws the information panel from the row table: labels, names from the shared buffers and the
// stars beside them. refresh_panel composes the angel names before it writes, so the Spirit and
// Kerub must be in their buffers by then. Names are written over the old ones without clearing, so
// blank_square_names puts blanks into the buffers, and a refresh_panel after it carries them to
// the screen. The Seniors' stars follow the stored states, while those of the square names come
// through write_square_markers.
constexpr ui::TextAttr kPanelText = 7;

void put_field(const PanelField& field, const char* text) {
    ui::put_text(field.row, field.column, kPanelText, text);
}

// The marker of table row `i` (screen row `row`) for a name with or without alternatives, as the
// row's style writes it.
void write_marker(int i, int row, bool marked) {
    const PanelRow& r = kPanelRows[i];
    const int column = field_of_row(i).marker_column;
    // The styles differ in what an unmarked row gets: only_when_set leaves the cell untouched,
    // while the two blank styles write a space over it, one in the panel's attribute and one in
    // the marker's.
    switch (r.marker) {
        case MarkerStyle::none:
            return;
        case MarkerStyle::only_when_set:
            if (marked) ui::put_text(row, column, r.marker_attr, "*");
            return;
        case MarkerStyle::blank_plain:
            ui::put_char(row, column, marked ? r.marker_attr : kPanelText, marked ? '*' : ' ');
            return;
        case MarkerStyle::blank_coloured:
            ui::put_text(row, column, r.marker_attr, marked ? "*" : " ");
            return;
    }
}

}  // namespace

std::string panel_label(int row) {
    const int i = panel_row_at(row);
    if (i == kPanelRowCount) return "";
    const PanelRow& r = kPanelRows[i];
    if (r.rows == 1) return std::string(r.label);
    // Counts from 0 within a group of rows, so the group's first row is labelled 1 and takes the
    // first planet.
    const int k = row - first_row_of(i);
    char label[24];
    // The precision bounds the label by its own size, so it needs no terminator; the whole text is
    // cut at 23 characters.
    std::snprintf(label, sizeof label, "%.*s %d (%s): ", static_cast<int>(r.label.size()),
                  r.label.data(), k + 1, kSeniorPlanets[k]);
    return label;
}

void draw_panel_labels() {
    for (int row = kFirstPanelLabelRow; row <= kLastPanelLabelRow; ++row) {
        ui::put_text(row, kPanelLabelColumn, kPanelText, panel_label(row).c_str());
    }
}

void refresh_panel() {
    derive_angel_names();
    // compute_word_value takes its word from current_word and leaves its result in word_value.
    // Zeroing the buffer and copying at most its size less one keeps the word terminated, however
    // long the Spirit is.
    std::memset(buffers::current_word, 0, buffers::kCurrentWordBytes);
    std::strncpy(buffers::current_word, buffers::spirit_name, buffers::kCurrentWordBytes - 1);
    gematria::compute_word_value();
    const std::int16_t number_of_spirit = gematria::word_value;

    for (int i = 0; i < kPanelRowCount; ++i) {
        const PanelRow& r = kPanelRows[i];
        if (r.name == nullptr) continue;
        const PanelField field = field_of_row(i);
        if (r.rows == 1) {
            put_field(field, name_of_row(i));
            continue;
        }
        // The Seniors: each name with its marker when its spellings can be offered.
        for (int k = 0; k < r.rows; ++k) {
            ui::put_text(field.row + k, field.column, kPanelText, name_of_row(i, k));
            // Pending and held both earn the star, since a list need not be built yet to be
            // offered.
            write_marker(i, field.row + k,
                         buffers::tablet_state->senior_alternatives[k] != AlternativesState::none);
        }
    }
    // A zero is not written, so a number shown before stays on the screen.
    if (number_of_spirit != 0) {
        gematria::show_number(kNumberOfSpiritField.row, kNumberOfSpiritField.column,
                              kNumberOfSpiritField.width, kPanelText,
                              static_cast<std::uint32_t>(number_of_spirit));
    }
}

void write_square_markers(const SquareNamesAlternatives& alternatives) {
    // Each flag is paired with its name and panel_row_of finds the row, so the order of these
    // pairs does not matter.
    const std::pair<SpelledName, bool> marks[] = {
        {SpelledName::spirit, alternatives.spirit},
        {SpelledName::kerub, alternatives.kerub},
        {SpelledName::intelligence, alternatives.intelligence},
        {SpelledName::control_force, alternatives.control_force},
    };
    for (const auto& [name, marked] : marks) {
        const int i = panel_row_of(name);
        write_marker(i, first_row_of(i), marked);
    }
}

void blank_square_names() {
    for (int i = 0; i < kPanelRowCount; ++i) {
        const PanelRow& r = kPanelRows[i];
        if (r.blank_cells == 0) continue;
        char* name = name_of_row(i);
        // The name's buffer must have room for blank_cells characters and the terminator after
        // them.
        std::memset(name, ' ', static_cast<std::size_t>(r.blank_cells));
        name[r.blank_cells] = '\0';
    }
}

}  // namespace tablet
