// SPDX-License-Identifier: MIT
#include "tools/dictmaker/tablet_names.h"

#include <algorithm>
#include <cctype>

#include "tablet/geometry.h"
#include "tablet/name_squares.h"
#include "tablet/tablet_file.h"

namespace dictmaker {

namespace {

using tablet::SpelledName;

constexpr const char* kPlanets[] = {"MARS", "JUPITER", "LUNA", "VENUS", "MERCURY", "SATURN"};
// The gloss of every tablet name is "ROLE, PLACE": the place is the tablet ("FIRE") or one of its
// sub-quadrants ("WATER OF FIRE"). The roles are short enough for the longest place, so that
// every gloss stays inside the dictionary's text column: "CONTROL, EARTH OF WATER" fills it.
constexpr const char* kTabletSpiritRole = "TABLET SPIRIT";
constexpr const char* kGodNameRole = "NAME OF GOD";
constexpr const char* kKingRole = "KING";
constexpr const char* kSeniorRole = " SENIOR";  // after the planet: "MERCURY SENIOR"
constexpr const char* kIntelligenceRole = "INTEL";
constexpr const char* kControlForceRole = "CONTROL";
constexpr const char* kKerubRole = "KERUB";
constexpr const char* kSpiritRole = "SPIRIT";
constexpr tablet::SubQuadrant kSubQuadrants[] = {
    tablet::SubQuadrant::air, tablet::SubQuadrant::water, tablet::SubQuadrant::fire,
    tablet::SubQuadrant::earth};
constexpr const char* kElements[] = {"AIR", "WATER", "FIRE", "EARTH"};

std::string gloss(const std::string& role, const std::string& place) { return role + ", " + place; }

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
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

void add_square_names(const buffers::TabletGrid& grid, tablet::SubQuadrant quadrant,
                      const std::string& place, Collector& names) {
    const tablet::SubQuadrantLines& lines = tablet::lines_of(quadrant);
    char letters[tablet::kMaxNameLetters + 1];
    // Every name of the sub-quadrant is read around one of its spirit squares; the first spirit
    // row's squares give the four Kerubs, the intelligence and the control force.
    const int first_spirit_row = lines.cross_bar_row + 1;
    const int any_column = lines.spirit_columns[0];
    tablet::read_principal_letters(
        grid, tablet::squares_of(SpelledName::intelligence, any_column, first_spirit_row), letters);
    names.add(letters, gloss(kIntelligenceRole, place));
    tablet::read_principal_letters(
        grid, tablet::squares_of(SpelledName::control_force, any_column, first_spirit_row),
        letters);
    names.add(letters, gloss(kControlForceRole, place));
    for (int column : lines.spirit_columns) {
        tablet::read_principal_letters(
            grid, tablet::squares_of(SpelledName::kerub, column, first_spirit_row), letters);
        names.add(letters, gloss(kKerubRole, place));
    }
    for (int row = first_spirit_row; row < first_spirit_row + 4; ++row) {
        for (int column : lines.spirit_columns) {
            tablet::read_principal_letters(
                grid, tablet::squares_of(SpelledName::spirit, column, row), letters);
            names.add(letters, gloss(kSpiritRole, place));
        }
    }
}

}  // namespace

TabletNames tablet_names(std::string_view tablet_text) {
    TabletNames result;
    Collector names(result.names);
    for (const tablet::TabletInfo& info : tablet::kTablets) {
        buffers::TabletGrid grid{};
        const tablet::SectionResult read = tablet::read_tablet_section(tablet_text, info.key, grid);
        if (read.fault != tablet::SectionFault::none) {
            char message[80];
            tablet::describe_section_fault(read, info.name, message, sizeof message);
            return {{}, message};
        }
        const std::string tablet = info.name;
        names.add(info.spirit_name, gloss(kTabletSpiritRole, tablet));

        char god[tablet::kGodNameBytes];
        tablet::read_god_name(grid, god);
        const std::string_view god_name(god);
        for (std::size_t start = 0; start < god_name.size();) {
            const std::size_t blank = std::min(god_name.find(' ', start), god_name.size());
            names.add(god_name.substr(start, blank - start), gloss(kGodNameRole, tablet));
            start = blank + 1;
        }

        char king[tablet::kKingLetters + 1];
        tablet::read_king_name(grid, king);
        names.add(king, gloss(kKingRole, tablet));

        char senior[tablet::kMaxNameLetters + 1];
        for (int k = 0; k < buffers::kSeniorCount; ++k) {
            tablet::read_principal_letters(grid, tablet::squares_of(SpelledName::senior, 0, 0, k),
                                           senior);
            names.add(senior, gloss(kPlanets[k] + std::string(kSeniorRole), tablet));
        }

        for (int q = 0; q < 4; ++q) {
            add_square_names(grid, kSubQuadrants[q], std::string(kElements[q]) + " OF " + info.name,
                             names);
        }
    }
    return result;
}

}  // namespace dictmaker
