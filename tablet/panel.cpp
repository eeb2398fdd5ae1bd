// SPDX-License-Identifier: MIT
#include "tablet/panel.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "buffers/shared_buffers.h"
#include "gematria/show_number.h"
#include "gematria/word_value.h"
#include "tablet/name_derivation.h"
#include "tablet/tablet_names.h"
#include "ui/text_cells.h"

namespace tablet {

namespace {

using buffers::AlternativesState;

constexpr ui::TextAttr kPanelText = 7;
constexpr int kSeniorMarkerColumn = 68;
constexpr ui::TextAttr kSeniorMarker = 9;

// The labels above and below the six Seniors', which name each Senior's planet.
constexpr const char* kLabelsAbove[] = {
    "TABLET SELECTED: ", "SUB-QUADRANT: ", "Name of God: ", "Name of King: "};
constexpr const char* kLabelsBelow[] = {
    "Kerub: ",        "Archangel: ", "intelligence ",      "control_force ",
    "Ruling Angel: ", "Spirit: ",    "Number of Spirit: ",
};
constexpr int kFirstLabelRow = 6;
constexpr int kLabelRows = static_cast<int>(std::size(kLabelsAbove)) + buffers::kSeniorCount +
                           static_cast<int>(std::size(kLabelsBelow));

struct NameField {
    int row, col;
    const char* const* text;
};

// Where each value stands, in the order the refresh writes them after the Seniors.
const NameField kSquareNameFields[] = {
    {17, 51, &buffers::archangel_name},    {20, 54, &buffers::ruling_angel_name},
    {18, 53, &buffers::intelligence_name}, {19, 54, &buffers::control_force_name},
    {21, 48, &buffers::spirit_name},       {16, 47, &buffers::kerub_name},
};

// A marker cell: "*" in `marked_attr`, or a blank in the panel's colour.
void write_marker_char(int row, int col, ui::TextAttr marked_attr, bool marked) {
    ui::put_char(row, col, marked ? marked_attr : kPanelText, marked ? '*' : ' ');
}

// A marker as text: "*" or a blank, either in `attr`.
void write_marker_text(int row, int col, ui::TextAttr attr, bool marked) {
    ui::put_text(row, col, attr, marked ? "*" : " ");
}

}  // namespace

std::string panel_label(int row) {
    constexpr int kAbove = static_cast<int>(std::size(kLabelsAbove));
    constexpr int kBelow = static_cast<int>(std::size(kLabelsBelow));
    const int i = row - kFirstLabelRow;
    if (i < 0) return "";
    if (i < kAbove) return kLabelsAbove[i];
    if (const int k = i - kAbove; k < buffers::kSeniorCount) {
        char label[24];
        std::snprintf(label, sizeof label, "Senior %d (%s): ", k + 1, kSeniorPlanets[k]);
        return label;
    }
    const int below = i - kAbove - buffers::kSeniorCount;
    return below < kBelow ? kLabelsBelow[below] : "";
}

void draw_panel_labels() {
    for (int row = kFirstLabelRow; row < kFirstLabelRow + kLabelRows; ++row) {
        ui::put_text(row, kPanelLabelColumn, kPanelText, panel_label(row).c_str());
    }
}

void refresh_panel() {
    derive_angel_names();
    std::memset(buffers::current_word, 0, buffers::kCurrentWordBytes);
    std::strncpy(buffers::current_word, buffers::spirit_name, buffers::kCurrentWordBytes - 1);
    gematria::compute_word_value();
    const std::int16_t number_of_spirit = gematria::word_value;

    ui::put_text(6, 57, kPanelText, buffers::tablet_name);
    ui::put_text(7, 54, kPanelText, buffers::subquadrant_name);
    ui::put_text(8, 53, kPanelText, buffers::god_name);
    ui::put_text(9, 54, kPanelText, buffers::king_name);
    for (int k = 0; k < buffers::kSeniorCount; ++k) {
        const int row = kFirstSeniorPanelRow + k;
        ui::put_text(row, 60, kPanelText, buffers::senior_name(k));
        if (buffers::tablet_state->senior_alternatives[k] != AlternativesState::none) {
            ui::put_text(row, kSeniorMarkerColumn, kSeniorMarker, "*");
        }
    }
    for (const NameField& field : kSquareNameFields) {
        ui::put_text(field.row, field.col, kPanelText, *field.text);
    }
    // A zero is not written, so a number shown before stays on the screen.
    if (number_of_spirit != 0) {
        gematria::show_number(22, 58, 4, kPanelText, static_cast<std::uint32_t>(number_of_spirit));
    }
}

void write_square_markers(const SquareNamesAlternatives& alternatives) {
    write_marker_char(21, 53, 12, alternatives.spirit);
    write_marker_char(16, 52, 10, alternatives.kerub);
    write_marker_text(18, 60, 14, alternatives.intelligence);
    write_marker_text(19, 60, 13, alternatives.control_force);
}

}  // namespace tablet
