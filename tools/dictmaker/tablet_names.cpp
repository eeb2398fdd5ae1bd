// SPDX-License-Identifier: MIT
#include "tools/dictmaker/tablet_names.h"

#include <algorithm>
#include <cctype>

#include "tablet/tablet_file.h"
#include "tablet/tablet_names.h"
#include "tools/tool_files/tablet_section.h"

namespace dictmaker {

namespace {

using tablet::NameRole;

// The gloss of every tablet name is "ROLE, PLACE": the place is the tablet ("FIRE") or one of its
// sub-quadrants ("WATER OF FIRE"). The roles are short enough for the longest place, so that
// every gloss stays inside the dictionary's text column: "CONTROL, EARTH OF WATER" fills it.
// The angels are the dictionary's words of their Kerubs and Spirits with one letter more: they
// have no entry of their own.
const char* role_of(NameRole role) {
    switch (role) {
        case NameRole::tablet_spirit:
            return "TABLET SPIRIT";
        case NameRole::god:
            return "NAME OF GOD";
        case NameRole::king:
            return "KING";
        case NameRole::senior:
            return " SENIOR";  // after the planet: "MERCURY SENIOR"
        case NameRole::intelligence:
            return "INTEL";
        case NameRole::control_force:
            return "CONTROL";
        case NameRole::kerub:
            return "KERUB";
        case NameRole::spirit:
            return "SPIRIT";
        case NameRole::archangel:
        case NameRole::ruling_angel:
            break;
    }
    return nullptr;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string gloss_of(const tablet::TabletInfo& info, const tablet::ListedName& name) {
    std::string role = role_of(name.role);
    if (name.role == NameRole::senior) role = upper(tablet::kSeniorPlanets[name.index]) + role;
    std::string place = info.name;
    if (name.quadrant != tablet::SubQuadrant::none) {
        place = std::string(tablet::element_name(name.quadrant)) + " OF " + place;
    }
    return role + ", " + place;
}

class Collector {
public:
    explicit Collector(std::vector<NamedWord>& out) : out_(out) {}

    void add(std::string_view word, const std::string& gloss) {
        NamedWord named{upper(word), gloss};
        // Two squares of one sub-quadrant can spell the same Kerub or Spirit: one line says it.
        const bool seen = std::any_of(out_.begin(), out_.end(), [&](const NamedWord& w) {
            return w.word == named.word && w.gloss == named.gloss;
        });
        if (!seen) out_.push_back(std::move(named));
    }

private:
    std::vector<NamedWord>& out_;
};

}  // namespace

TabletNames tablet_names(std::string_view tablet_text) {
    TabletNames result;
    Collector names(result.names);
    for (const tablet::TabletInfo& info : tablet::kTablets) {
        buffers::TabletGrid grid{};
        const tablet::SectionResult read = tablet::read_tablet_section(tablet_text, info.key, grid);
        if (read.fault != tablet::SectionFault::none) {
            return {{}, tool_files::section_fault_text(read, info.name)};
        }
        for (int i = 0; i < tablet::kTabletNameCount; ++i) {
            const tablet::ListedName name = tablet::listed_name(i);
            if (role_of(name.role) == nullptr) continue;
            char letters[tablet::kMaxListedLetters + 1];
            tablet::read_listed_letters(info, grid, name, letters);
            names.add(letters, gloss_of(info, name));
        }
    }
    return result;
}

}  // namespace dictmaker
