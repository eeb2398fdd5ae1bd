// SPDX-License-Identifier: MIT
#include "tablet/panel_table.h"

namespace tablet {

// Turns a spelling list into the texts a link uses and back, all looked up in kPanelRows, so that
// list_of_token undoes list_token. Senior index 2 becomes "senior3" and is read back as 2, while a
// name with one row uses its bare token.
std::string list_token(SpellingList list) {
    const PanelRow& row = kPanelRows[panel_row_of(list.name)];
    std::string token(row.list.token);
    if (row.rows > 1) token += std::to_string(list.senior + 1);
    return token;
}

std::optional<SpellingList> list_of_token(std::string_view token) {
    for (const PanelRow& row : kPanelRows) {
        if (!row.list.offered || !token.starts_with(row.list.token)) continue;
        const std::string_view rest = token.substr(row.list.token.size());
        // A one-row token must match whole; otherwise the search goes on, as a later row may still
        // match.
        if (row.rows == 1) {
            if (rest.empty()) return SpellingList{row.list.name, 0};
            continue;
        }
        // One digit for the row among its rows: "senior1" to "senior6".
        if (rest.size() == 1 && rest[0] >= '1' && rest[0] < '1' + row.rows) {
            return SpellingList{row.list.name, rest[0] - '1'};
        }
    }
    return std::nullopt;
}

std::string list_name(SpellingList list) {
    const PanelRow& row = kPanelRows[panel_row_of(list.name)];
    std::string name(row.list.link_name);
    if (row.rows > 1) {
        // Indexes kSeniorPlanets unchecked, so `senior` must be 0 to 5.
        name += " " + std::to_string(list.senior + 1) + " (" + kSeniorPlanets[list.senior] + ")";
    }
    return name;
}

}  // namespace tablet
