// SPDX-License-Identifier: MIT
#include "platform/host/shared/cell_decoder.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "platform/ega_frame.h"
#include "platform/glyph_table.h"
#include "platform/text_cell.h"

namespace platform {

namespace {

constexpr int kLines = kGlyphHeight;
constexpr const char* kNotText = "\xE2\x95\xB3";  // ╳

// Strict order, as std::sort needs. 20h counts as printable and 7Fh does not, so 41h goes before
// 01h although it is the higher code.
bool preferred(std::uint8_t a, std::uint8_t b) {
    const bool a_printable = a >= 0x20 && a < 0x7F;
    const bool b_printable = b >= 0x20 && b < 0x7F;
    if (a_printable != b_printable) return a_printable;
    return a < b;
}

// Glyph patterns by the scanlines they are compared on: all 14, all but the underline scanline
// 12, and scanlines 0-11 above the cursor bar. Each maps to its codes in preference order.
class GlyphIndex {
public:
    // The values index maps_, and kViews, last, is their number: a new view goes before it and
    // needs its skipped scanlines in both key and colours_on.
    enum Lines { all, without_underline, above_cursor, kViews };

    GlyphIndex() {
        const std::uint8_t* table = graphics_glyphs();
        for (int code = 0; code < kGlyphCount; ++code) {
            const std::uint8_t* g = table + code * kGlyphHeight;
            for (int view = 0; view < kViews; ++view) {
                auto& codes = maps_[view][key(g, static_cast<Lines>(view))];
                codes.push_back(static_cast<std::uint8_t>(code));
            }
        }
        // Codes with the same rows on a view share one list. Sorting each list once here lets find
        // take the front as the preferred code.
        for (auto& map : maps_) {
            for (auto& [pattern, codes] : map) {
                std::sort(codes.begin(), codes.end(), preferred);
            }
        }
    }

    // The string serves as a byte array and may hold zero bytes. Its length is 14, 13 or 12 by
    // view, and `rows` must have all 14 scanlines whichever view is asked for.
    static std::string key(const std::uint8_t* rows, Lines view) {
        std::string k;
        for (int s = 0; s < kLines; ++s) {
            if (view == without_underline && s == 12) continue;
            if (view == above_cursor && s >= 12) continue;
            k += static_cast<char>(rows[s]);
        }
        return k;
    }

    // The preferred code whose glyph has these rows, or -1.
    int find(const std::uint8_t* rows, Lines view) const {
        auto it = maps_[view].find(key(rows, view));
        // A list is never empty, since a pattern enters the map only together with a code, so
        // front() is valid.
        return it == maps_[view].end() ? -1 : it->second.front();
    }

private:
    std::array<std::unordered_map<std::string, std::vector<std::uint8_t>>, kViews> maps_;
};

// Built at the first call and shared by all later ones, because indexing every glyph three ways
// for each cell would be wasteful.
const GlyphIndex& glyph_index() {
    static const GlyphIndex index;
    return index;
}

struct CellPixels {
    std::uint8_t colour[kLines][8];
};

CellPixels read_cell(const EgaAdapter& ega, int row, int col) {
    CellPixels px{};
    for (int s = 0; s < kLines; ++s) {
        const int at = cell_plane_offset(row, col, s);
        const std::uint64_t indices =
            pixel_indices(ega.plane(0)[at], ega.plane(1)[at], ega.plane(2)[at], ega.plane(3)[at]);
        for (int x = 0; x < 8; ++x) {
            // Pixel x is byte x of the word, counted from the low end.
            px.colour[s][x] = static_cast<std::uint8_t>((indices >> (8 * x)) & 0x0F);
        }
    }
    return px;
}

// `colour` is set to the line's first pixel even when the result is false, so it means something
// only after true.
bool line_uniform(const CellPixels& px, int s, std::uint8_t& colour) {
    colour = px.colour[s][0];
    for (int x = 1; x < 8; ++x) {
        if (px.colour[s][x] != colour) return false;
    }
    return true;
}

// The distinct colours on the chosen lines, up to three.
int colours_on(const CellPixels& px, GlyphIndex::Lines view, std::uint8_t found[3]) {
    // Colours are stored in order of first appearance, top line first. Entries from the returned
    // count on are left unset.
    int n = 0;
    for (int s = 0; s < kLines; ++s) {
        if (view == GlyphIndex::without_underline && s == 12) continue;
        if (view == GlyphIndex::above_cursor && s >= 12) continue;
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t c = px.colour[s][x];
            bool seen = false;
            for (int i = 0; i < n; ++i) seen = seen || found[i] == c;
            if (!seen) {
                // `found` is full, so 3 means three or more. Callers accept at most two colours
                // and need no exact count.
                if (n == 3) return 3;
                found[n++] = c;
            }
        }
    }
    return n;
}

// The rows of the bit pattern "pixel has colour `ink`".
void pattern(const CellPixels& px, std::uint8_t ink, std::uint8_t rows[kLines]) {
    for (int s = 0; s < kLines; ++s) {
        std::uint8_t bits = 0;
        // Pixel 0 goes to bit 7, as in the glyph rows: ink at pixels 0 and 3 gives 80h | 10h =
        // 90h.
        for (int x = 0; x < 8; ++x) bits |= (px.colour[s][x] == ink ? 0x80 : 0) >> x;
        rows[s] = bits;
    }
}

// Matches a two-colour cell on the given lines either way round; returns false when no glyph fits.
bool match_two(const CellPixels& px, GlyphIndex::Lines view, std::uint8_t a, std::uint8_t b,
               DecodedCell& out) {
    // With only two colours on the view's lines, the two patterns are each other's inverse there.
    // Other lines may hold further colours, but key leaves them out.
    std::uint8_t rows_a[kLines], rows_b[kLines];
    pattern(px, a, rows_a);
    pattern(px, b, rows_b);
    const int with_a = glyph_index().find(rows_a, view);
    const int with_b = glyph_index().find(rows_b, view);
    if (with_a < 0 && with_b < 0) return false;
    // When both ways fit, the preferred code also settles which colour is the foreground: with DCh
    // for `a` and DFh for `b`, neither printable, the lower DCh wins and `a` is the foreground.
    const bool take_a = with_b < 0 || (with_a >= 0 && preferred(static_cast<std::uint8_t>(with_a),
                                                                static_cast<std::uint8_t>(with_b)));
    out.text = true;
    out.code = static_cast<std::uint8_t>(take_a ? with_a : with_b);
    out.foreground = take_a ? a : b;
    out.background = take_a ? b : a;
    return true;
}

// A blank text cell of one colour, with `mark`.
DecodedCell blank_cell(std::uint8_t colour, char mark) {
    DecodedCell cell;
    cell.text = true;
    cell.code = ' ';
    // The pixels do not show which foreground a blank was drawn with, so both fields get the one
    // visible colour.
    cell.foreground = cell.background = colour;
    cell.mark = mark;
    return cell;
}

// A glyph in two colours on the lines of `view`, or a cell of one colour there; `mark` on
// either. Gives false when the lines hold neither.
bool decode_on(const CellPixels& px, GlyphIndex::Lines view, char mark, DecodedCell& cell) {
    std::uint8_t colours[3];
    const int n = colours_on(px, view, colours);
    if (n == 1) {
        cell = blank_cell(colours[0], mark);
        return true;
    }
    // match_two writes `cell` only when it succeeds, so a failed try leaves it untouched for the
    // next one in decode_pixels.
    if (n != 2 || !match_two(px, view, colours[0], colours[1], cell)) return false;
    cell.mark = mark;
    return true;
}

// A glyph over the hot-key underline: scanline 12 solid in the foreground colour.
bool decode_underlined(const CellPixels& px, DecodedCell& cell) {
    std::uint8_t line12;
    if (!line_uniform(px, 12, line12)) return false;
    std::uint8_t colours[3];
    const int m = colours_on(px, GlyphIndex::without_underline, colours);
    // The underline's colour must also occur on the other lines. colours[1] is read only when m is
    // 2, as it is unset otherwise.
    if (m > 2 || (colours[0] != line12 && (m != 2 || colours[1] != line12))) return false;
    const std::uint8_t other = m == 1 ? line12 : (colours[0] == line12 ? colours[1] : colours[0]);
    std::uint8_t rows[kLines];
    pattern(px, line12, rows);
    // Only one way round is tried, unlike match_two: the underline already tells which colour is
    // the foreground.
    const int code = glyph_index().find(rows, GlyphIndex::without_underline);
    if (code < 0) return false;
    cell.text = true;
    cell.code = static_cast<std::uint8_t>(code);
    cell.foreground = line12;
    cell.background = other;
    cell.mark = '_';
    return true;
}

DecodedCell decode_pixels(const EgaAdapter& ega, int row, int col) {
    const CellPixels px = read_cell(ega, row, col);
    DecodedCell cell;
    // A match on all 14 lines comes first, so a glyph that itself has solid bottom lines is not
    // taken for a cursor or an underline.
    if (decode_on(px, GlyphIndex::all, '.', cell)) return cell;
    // Text cursor: scanlines 12 and 13 solid in one colour under a glyph. Looked for before the
    // underline, whose scanline 13 is the glyph's own.
    std::uint8_t line12, line13;
    if (line_uniform(px, 12, line12) && line_uniform(px, 13, line13) && line12 == line13 &&
        decode_on(px, GlyphIndex::above_cursor, '#', cell)) {
        return cell;
    }
    if (decode_underlined(px, cell)) return cell;
    return DecodedCell{};
}

}  // namespace

DecodedCell decode_cell(const EgaAdapter& ega, int row, int col) {
    DecodedCell cell = decode_pixels(ega, row, col);
    // Set whether or not the pixels matched a glyph, so `drawn` does not imply `text`.
    cell.drawn = ega.glyph_cells().drawn(row, col);
    return cell;
}

DecodedScreen::DecodedScreen(const EgaAdapter& ega) {
    // Rows and columns count from 1, so row 2, column 1 is at index 80. The cells are a copy:
    // later drawing does not change them.
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kCols; ++col)
            cells_[(row - 1) * kCols + col - 1] = decode_cell(ega, row, col);
    }
}

std::string DecodedScreen::text(int row, int col, int length) const {
    std::string out;
    // Stops at column 80: from column 79 a length of 5 gives two characters. `col` must be at
    // least 1.
    for (int c = col; c < col + length && c <= kCols; ++c) {
        const DecodedCell& d = cell(row, c);
        // The result is counted in characters, not bytes, as one cell may take several bytes of
        // UTF-8.
        out += d.text ? cp437_utf8(d.code) : kNotText;
    }
    return out;
}

std::string DecodedScreen::text(int row) const { return text(row, 1, kCols); }

std::string DecodedScreen::attributes(int row) const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (int col = 1; col <= kCols; ++col) {
        const DecodedCell& d = cell(row, col);
        if (!d.text) {
            // Two characters as for a text cell, so column `col` stays at index 2 * (col - 1).
            out += "..";
        } else {
            out += kHex[d.background & 15];
            out += kHex[d.foreground & 15];
        }
    }
    return out;
}

std::string DecodedScreen::marks(int row) const {
    std::string out;
    for (int col = 1; col <= kCols; ++col) out += cell(row, col).mark;
    return out;
}

std::string DecodedScreen::file_contents() const {
    std::string out;
    for (int row = 1; row <= kRows; ++row) out += text(row) + "\n";
    out += "--\n";
    for (int row = 1; row <= kRows; ++row) out += attributes(row) + "\n";
    out += "--\n";
    for (int row = 1; row <= kRows; ++row) out += marks(row) + "\n";
    return out;
}

}  // namespace platform
