// SPDX-License-Identifier: MIT
#include "shell/link_journey.h"

#include <cctype>

#include "buffers/tablet_state.h"
#include "dictionary/dictionary_window.h"
#include "dictionary/window_searches.h"
#include "platform/host/shared/journey_code.h"
#include "platform/host/shared/key_map.h"
#include "platform/text_cell.h"
#include "shell/main_loop.h"
#include "shell/program_actions.h"
#include "shell/program_menus.h"
#include "shell/spelling_lists.h"
#include "tablet/geometry.h"
#include "tablet/panel_table.h"
#include "tablet/picture_click.h"
#include "ui/menu.h"

namespace shell {

namespace {

using platform::Journey;
using platform::JourneyStep;

using platform::kCellHeight;

std::uint16_t typed(char c) { return platform::bios_key_word_for_char(c); }

std::uint16_t enter_key() {
    return platform::bios_key_word(platform::HostKey{0, platform::NamedKey::enter}, {});
}

// Alt and the main menu's title letter opens the "Enochian" menu.
std::uint16_t menu_key() {
    // Taken from the menu's own table, so a changed title or hot key changes the walk both ways:
    // journey_of sends this key and named_link_of expects it.
    const char letter = kMainMenu.title[kMainMenu.hot_key_index];
    return platform::bios_key_word(
        platform::HostKey{static_cast<char>(std::tolower(static_cast<unsigned char>(letter))),
                          platform::NamedKey::none},
        platform::Modifiers{.alt = true});
}

char letter_of(const ui::MenuItem& item) { return static_cast<char>(ui::item_letter(item)); }

// The letter of the main menu's item with `action`.
char item_letter_of(ui::Action action) {
    // The first item with the action wins; the 0 after the loop means that the menu has no such
    // item.
    for (int i = 0; i < kMainMenu.item_count; ++i) {
        if (kMainMenu.items[i].action == action) return letter_of(kMainMenu.items[i]);
    }
    return 0;
}

char method_letter(ui::Action action) {
    for (const ui::MenuItem& item : dictionary::kSearchMethods) {
        if (item.action == action) return letter_of(item);
    }
    return 0;
}

// The middle pixel of square (row, column) of the tablet picture, counted from 1.
int square_x(int column) { return tablet::square_middle(column - 1, 0).x; }
// Links count squares from 1 and square_middle from 0, so row 1 asks for index 0. The column given
// is a filler, since only y is kept.
int square_y(int row) { return tablet::square_middle(0, row - 1).y; }

// Gives the press and release as a pair on one pixel, the shape that Walk::click takes back.
void click(Journey& journey, int x, int y) {
    journey.push_back(JourneyStep::press(x, y));
    journey.push_back(JourneyStep::release(x, y));
}

// Walk::word reads this back: the characters in order, ended by Enter.
void type_word(Journey& journey, const std::string& word) {
    for (char c : word) journey.push_back(JourneyStep::key(typed(c)));
    journey.push_back(JourneyStep::key(enter_key()));
}

// Reads a journey step by step against the walks of the named links.
class Walk {
public:
    // Keeps a reference, not a copy, so the journey must outlive the Walk.
    explicit Walk(const Journey& journey) : journey_(journey) {}

    bool done() const { return at_ == journey_.size(); }
    bool any_key() {
        if (done() || journey_[at_].kind != JourneyStep::Kind::key) return false;
        ++at_;
        return true;
    }
    // Moves on only when the step matches. A failed test leaves the position alone, so callers can
    // try one alternative after another on the same step.
    bool key(std::uint16_t word) {
        if (done() || journey_[at_] != JourneyStep::key(word)) return false;
        ++at_;
        return true;
    }
    // A menu's or dialog's letter, which they take in either case.
    bool letter(char c) {
        // Both cases are tried because a recorded user may have typed either. When the character
        // has no case the two are equal and the second try is skipped.
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const char down = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return key(typed(up)) || (down != up && key(typed(down)));
    }
    // Printable characters up to Enter, as the entry fields take them.
    std::optional<std::string> word() {
        std::string out;
        while (!done() && journey_[at_].kind == JourneyStep::Kind::key) {
            const std::uint16_t w = journey_[at_].key_word;
            // The step is consumed before it is checked, so after a refusal the position is no
            // longer at the word's start. The caller has to give up rather than try another
            // reading.
            ++at_;
            if (w == enter_key()) return out;
            const char c = static_cast<char>(w & 0xFF);
            // The low byte is the character. Typing it again must give the same key word, so a key
            // that yields the same character with a different high byte is refused: journey_of
            // could not reproduce it.
            if (c < 0x20 || c > 0x7E || typed(c) != w) return std::nullopt;
            out += c;
        }
        // The journey ended, or a step that is no key came, before Enter: the field was never
        // completed.
        return std::nullopt;
    }
    // A press off the menu bar's row and its release: the pixel of the release.
    std::optional<JourneyStep> click() {
        // The subtraction cannot wrap, because at_ never passes the journey's size.
        if (journey_.size() - at_ < 2) return std::nullopt;
        const JourneyStep& press = journey_[at_];
        const JourneyStep& release = journey_[at_ + 1];
        if (press.kind != JourneyStep::Kind::press || release.kind != JourneyStep::Kind::release ||
            press.y < kCellHeight)
            return std::nullopt;
        at_ += 2;
        // The release is what counts, as the main loop looks at the mouse's place after the button
        // is up.
        return release;
    }

private:
    const Journey& journey_;
    std::size_t at_ = 0;
};

// Reads what follows the main menu's tablet item: a button of the dialog, then optionally a
// square, then optionally a name on the panel. The link's form is left at its default.
std::optional<ScreenLink> tablet_walk(Walk& walk) {
    ScreenLink link;
    // The first button whose letter matches consumes the step and ends the loop. Keys are stored
    // from 1, so 0 still means that none matched.
    for (int k = 0; k < kTabletButtonCount && link.tablet_key == 0; ++k) {
        if (walk.letter(letter_of(kTabletButtons[k]))) link.tablet_key = k + 1;
    }
    if (link.tablet_key == 0) return std::nullopt;
    if (walk.done()) return link;

    auto next = walk.click();
    if (!next) return std::nullopt;
    if (on_picture_area(next->x, next->y)) {
        // Whole squares from the grid's left edge: a click two and a half widths in gives 2, which
        // is stored below as column 3.
        const int column = (next->x - tablet::kSquaresLeft) / tablet::kSquareWidth;
        const int row = (next->y - tablet::kSquaresTop) / tablet::kSquareHeight;
        // A square that is not a spirit square selects nothing: its screen has only the link
        // of its recorded form.
        if (row >= buffers::kTabletRows || !tablet::is_spirit_square(column, row))
            return std::nullopt;
        link.square_row = row + 1;
        link.square_column = column + 1;
        if (walk.done()) return link;
        // Without a square, the click already read is tried as the name; with one, the name is the
        // click after it.
        next = walk.click();
    }
    // A Senior's list needs no square; the others refuse one without it.
    const auto& name = next;
    // The name must be the last step, since a further one could change the screen.
    if (!name || !walk.done()) return std::nullopt;
    const platform::TextCell cell = platform::cell_at(name->x, name->y);
    const int panel_row = cell.row;
    if (!on_panel_area(panel_row, cell.column)) return std::nullopt;
    link.list = tablet::list_at(panel_row);
    if (!link.list || !list_refusal(link).empty()) return std::nullopt;
    return link;
}

}  // namespace

// Builds the input for a link in the order the program asks for it: splash, menu, item, then the
// word or the tablet's choices. named_link_of must accept each walk built here, so the two change
// together.
Journey journey_of(const ScreenLink& link) {
    if (link.form == ScreenLink::Form::recorded) return link.journey;
    // The splash waits for any key.
    Journey journey{JourneyStep::key(enter_key()), JourneyStep::key(menu_key())};
    switch (link.form) {
        case ScreenLink::Form::analyze:
            journey.push_back(JourneyStep::key(typed(item_letter_of(open_word_analysis))));
            type_word(journey, link.word);
            return journey;
        case ScreenLink::Form::text:
        case ScreenLink::Form::number:
            journey.push_back(JourneyStep::key(typed(item_letter_of(open_dictionary))));
            journey.push_back(JourneyStep::key(typed(method_letter(
                link.form == ScreenLink::Form::text ? dictionary::search_by_string
                                                    : dictionary::search_by_number))));
            type_word(journey, link.word);
            return journey;
        case ScreenLink::Form::tablet:
        case ScreenLink::Form::recorded:
            break;
    }
    journey.push_back(JourneyStep::key(typed(item_letter_of(select_tablet))));
    // tablet_key counts from 1 and must not be 0 here: key 1 is the button at index 0.
    journey.push_back(JourneyStep::key(typed(letter_of(kTabletButtons[link.tablet_key - 1]))));
    // Row 0 means that the link names no square, and then no click is made.
    if (link.square_row != 0)
        click(journey, square_x(link.square_column), square_y(link.square_row));
    if (link.list) {
        // list_panel_row gives the row that list_at turns back into the same list when the journey
        // is read.
        const platform::Pixel middle =
            platform::cell_middle(tablet::list_panel_row(*link.list), tablet::kPanelLabelColumn);
        click(journey, middle.x, middle.y);
    }
    return journey;
}

// Tries each named walk from the menu onwards. A letter that does not match consumes nothing, so
// the tests can follow one another on the same step.
std::optional<ScreenLink> named_link_of(const Journey& journey) {
    Walk walk(journey);
    if (!walk.any_key() || !walk.key(menu_key())) return std::nullopt;
    if (walk.letter(item_letter_of(select_tablet))) return tablet_walk(walk);

    ScreenLink link;
    if (walk.letter(item_letter_of(open_word_analysis))) {
        link.form = ScreenLink::Form::analyze;
    } else if (walk.letter(item_letter_of(open_dictionary))) {
        if (walk.letter(method_letter(dictionary::search_by_string)))
            link.form = ScreenLink::Form::text;
        else if (walk.letter(method_letter(dictionary::search_by_number)))
            link.form = ScreenLink::Form::number;
        else
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Enter must be the journey's last step; anything after it leaves the journey without a named
    // form.
    auto word = walk.word();
    if (!word || !walk.done()) return std::nullopt;
    link.word = std::move(*word);
    // Only a link that reads back as itself: a word the field takes whole, a number by its rule.
    const auto reading = read_link(named_fragment(link));
    if (!reading.link) return std::nullopt;
    return link;
}

// Prefers the named form and falls back on the encoded journey. Just one of the two strings in the
// result is filled.
LinkToScreen link_to_screen(const Journey& journey, bool lost) {
    // Comes first, so that a journey not kept whole is neither matched nor encoded.
    if (lost) {
        return {{}, "This screen has no link: the way to it is longer than a link can carry."};
    }
    if (auto named = named_link_of(journey)) return {named_fragment(*named), {}};
    std::string recorded = platform::encode_journey(journey);
    // The limit applies to the encoded text, not to the number of steps; a text of exactly the
    // limit is still accepted.
    if (recorded.size() > kLinkMaxCharacters) {
        return {{},
                "This screen has no link: the way to it needs " + counted(recorded.size()) +
                    " characters, more than the " + counted(kLinkMaxCharacters) +
                    " a link may have."};
    }
    return {std::move(recorded), {}};
}

}  // namespace shell
