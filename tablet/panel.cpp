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
#include "tablet/screen_layout.h"
#include "tablet/tablet_names.h"
#include "ui/text_cells.h"

namespace tablet {

namespace {

using buffers::AlternativesState;

constexpr ui::TextAttr kPanelText = 7;
constexpr ui::TextAttr kSeniorMarker = 9;

// The labels above and below the six Seniors', which name each Senior's planet.
constexpr const char* kLabelsAbove[] = {
    "TABLET SELECTED: ", "SUB-QUADRANT: ", "Name of God: ", "Name of King: "};
constexpr const char* kLabelsBelow[] = {
    "Kerub: ",        "Archangel: ", "intelligence ",      "control_force ",
    "Ruling Angel: ", "Spirit: ",    "Number of Spirit: ",
};
constexpr int kLabelRows = static_cast<int>(std::size(kLabelsAbove)) + buffers::kSeniorCount +
                           static_cast<int>(std::size(kLabelsBelow));

struct NameField {
    const PanelField& field;
    const char* const* text;
};

// The names of a square, in the order the refresh writes them after the Seniors.
const NameField kSquareNameFields[] = {
    {kArchangelField, &buffers::archangel_name},
    {kRulingAngelField, &buffers::ruling_angel_name},
    {kIntelligenceField, &buffers::intelligence_name},
    {kControlForceField, &buffers::control_force_name},
    {kSpiritField, &buffers::spirit_name},
    {kKerubField, &buffers::kerub_name},
};

void put_field(const PanelField& field, const char* text) {
    ui::put_text(field.row, field.column, kPanelText, text);
}

// A marker cell: "*" in `marked_attr`, or a blank in the panel's colour.
void write_marker_char(const PanelField& field, ui::TextAttr marked_attr, bool marked) {
    ui::put_char(field.row, field.marker_column, marked ? marked_attr : kPanelText,
                 marked ? '*' : ' ');
}

// A marker as text: "*" or a blank, either in `attr`.
void write_marker_text(const PanelField& field, ui::TextAttr attr, bool marked) {
    ui::put_text(field.row, field.marker_column, attr, marked ? "*" : " ");
}

}  // namespace

std::string panel_label(int row) {
    constexpr int kAbove = static_cast<int>(std::size(kLabelsAbove));
    constexpr int kBelow = static_cast<int>(std::size(kLabelsBelow));
    const int i = row - kFirstPanelLabelRow;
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
    for (int row = kFirstPanelLabelRow; row < kFirstPanelLabelRow + kLabelRows; ++row) {
        ui::put_text(row, kPanelLabelColumn, kPanelText, panel_label(row).c_str());
    }
}

void refresh_panel() {
    derive_angel_names();
    std::memset(buffers::current_word, 0, buffers::kCurrentWordBytes);
    std::strncpy(buffers::current_word, buffers::spirit_name, buffers::kCurrentWordBytes - 1);
    gematria::compute_word_value();
    const std::int16_t number_of_spirit = gematria::word_value;

    put_field(kTabletField, buffers::tablet_name);
    put_field(kSubQuadrantField, buffers::subquadrant_name);
    put_field(kGodField, buffers::god_name);
    put_field(kKingField, buffers::king_name);
    for (int k = 0; k < buffers::kSeniorCount; ++k) {
        const int row = kSeniorField.row + k;
        ui::put_text(row, kSeniorField.column, kPanelText, buffers::senior_name(k));
        if (buffers::tablet_state->senior_alternatives[k] != AlternativesState::none) {
            ui::put_text(row, kSeniorField.marker_column, kSeniorMarker, "*");
        }
    }
    for (const NameField& name : kSquareNameFields) put_field(name.field, *name.text);
    // A zero is not written, so a number shown before stays on the screen.
    if (number_of_spirit != 0) {
        gematria::show_number(kNumberOfSpiritField.row, kNumberOfSpiritField.column,
                              kNumberOfSpiritField.width, kPanelText,
                              static_cast<std::uint32_t>(number_of_spirit));
    }
}

void write_square_markers(const SquareNamesAlternatives& alternatives) {
    write_marker_char(kSpiritField, 12, alternatives.spirit);
    write_marker_char(kKerubField, 10, alternatives.kerub);
    write_marker_text(kIntelligenceField, 14, alternatives.intelligence);
    write_marker_text(kControlForceField, 13, alternatives.control_force);
}

}  // namespace tablet
