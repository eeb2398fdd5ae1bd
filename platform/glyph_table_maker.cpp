// SPDX-License-Identifier: MIT
// Build tool: writes the graphics character table as C++ source from a PSF1 console font with a
// Unicode table (Debian's Uni2-VGA14.psf, already unpacked). Each code-page-437 byte is mapped to
// Unicode with iconv; the font glyph for that character becomes the byte's glyph.
//
// iconv maps 0x01-0x1F and 0x7F to control characters, so those 32 codes are mapped through the
// PC's own symbol list below instead (smileys, card suits, arrows, the house). Code 0 and any
// character the font lacks get an empty glyph.
//
// Debian's Uni2 font draws the double and mixed box-drawing characters with its single-line
// glyphs, which would make a double frame look single. Where the main font gives two code-page-437
// codes one glyph, and the supplement font (same VGA design, full box-drawing set) tells them
// apart, the supplement's glyphs are taken for that whole group, so the lines still join.
//
// Usage: glyph_table_maker FONT.psf SUPPLEMENT.psf OUT.cpp
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/command_line.h"

namespace {

// What the PC shows for codes 0x01-0x1F, then for 0x7F.
constexpr char32_t kControlSymbols[32] = {
    0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC,
    0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x2302};

char32_t cp437_to_unicode(iconv_t cd, unsigned code) {
    if (code == 0) return U' ';
    if (code < 0x20) return kControlSymbols[code - 1];
    if (code == 0x7F) return kControlSymbols[31];
    char in[1] = {static_cast<char>(code)};
    char out[8] = {};
    char* in_ptr = in;
    char* out_ptr = out;
    std::size_t in_left = 1, out_left = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) return 0;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(out);
    const std::uint32_t value =
        b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return value;
}

std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

std::string c_escape(const std::string& s) {
    std::string out;
    char buf[8];
    for (unsigned char ch : s) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch >= 0x20 && ch < 0x7F) {
            out += static_cast<char>(ch);
        } else {
            std::snprintf(buf, sizeof buf, "\\%03o", ch);
            out += buf;
        }
    }
    return out;
}

using Glyph = std::vector<unsigned char>;

// A PSF1 font's glyphs by Unicode character.
struct Font {
    std::map<char32_t, Glyph> glyphs;
    std::optional<Glyph> find(char32_t c) const {
        auto it = glyphs.find(c);
        if (it == glyphs.end()) return std::nullopt;
        return it->second;
    }
};

bool load_font(const char* path, Font& font) {
    std::FILE* in = std::fopen(path, "rb");
    if (!in) {
        std::perror(path);
        return false;
    }
    std::vector<unsigned char> data;
    unsigned char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        data.insert(data.end(), chunk, chunk + got);
    std::fclose(in);
    // PSF1: magic 36 04, mode (bit 0: 512 glyphs, bit 1: Unicode table), bytes per glyph.
    if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) {
        std::fprintf(stderr, "%s: not a PSF1 font\n", path);
        return false;
    }
    const unsigned mode = data[2];
    const unsigned height = data[3];
    const unsigned count = (mode & 1) ? 512 : 256;
    if (height != 14 || !(mode & 2) || data.size() < 4 + count * height) {
        std::fprintf(stderr, "%s: need an 8x14 PSF1 font with a Unicode table\n", path);
        return false;
    }
    std::size_t at = 4 + count * height;
    for (unsigned glyph = 0; glyph < count && at + 1 < data.size(); ++glyph) {
        bool in_sequence = false;
        while (at + 1 < data.size()) {
            const unsigned value = data[at] | (data[at + 1] << 8);
            at += 2;
            if (value == 0xFFFF) break;
            if (value == 0xFFFE)
                in_sequence = true;
            else if (!in_sequence && !font.glyphs.count(value)) {
                const auto* bits = data.data() + 4 + glyph * height;
                font.glyphs[value] = Glyph(bits, bits + height);
            }
        }
    }
    return true;
}

// What code page 437 shows for each code: its Unicode character and the font's glyph for it
// (none for code 0, which shows a blank, nor for a character the font lacks).
struct CodePage {
    char32_t unicode[256];
    std::optional<Glyph> glyph[256];
};

bool read_code_page(const Font& font, CodePage& page) {
    iconv_t cd = iconv_open("UTF-32LE", "CP437");
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's failure value is (iconv_t)-1
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::perror("iconv_open CP437");
        return false;
    }
    for (unsigned code = 0; code < 256; ++code) {
        page.unicode[code] = cp437_to_unicode(cd, code);
        if (code != 0) page.glyph[code] = font.find(page.unicode[code]);
    }
    iconv_close(cd);
    return true;
}

// Codes that share one glyph of the main font take the supplement's glyphs instead, where it
// tells every one of them apart.
void tell_shared_glyphs_apart(const Font& supplement, CodePage& page) {
    std::map<Glyph, std::vector<unsigned>> sharing;
    for (unsigned code = 1; code < 256; ++code) {
        if (page.glyph[code]) sharing[*page.glyph[code]].push_back(code);
    }
    for (const auto& [bits, codes] : sharing) {
        if (codes.size() < 2) continue;
        std::map<Glyph, int> seen;
        bool distinct = true;
        for (unsigned code : codes) {
            auto other = supplement.find(page.unicode[code]);
            distinct = distinct && other && seen[*other]++ == 0;
        }
        if (!distinct) continue;
        for (unsigned code : codes) page.glyph[code] = supplement.find(page.unicode[code]);
    }
}

// Writes the table's source file; gives the number of codes without a glyph, or -1 when the
// file cannot be written.
int write_table(const char* path, const char* font_name, const char* supplement_name,
                const CodePage& page) {
    std::FILE* out = std::fopen(path, "w");
    if (!out) {
        std::perror(path);
        return -1;
    }
    std::fprintf(out, "// Generated by glyph_table_maker from %s and %s. Do not edit.\n", font_name,
                 supplement_name);
    std::fprintf(out, "#include \"platform/glyph_table.h\"\n\nnamespace platform {\nnamespace {\n");
    std::fprintf(out, "const std::uint8_t kGlyphs[kGlyphCount * kGlyphHeight] = {\n");
    int missing = 0;
    for (unsigned code = 0; code < 256; ++code) {
        if (!page.glyph[code] && code != 0) ++missing;
        std::fprintf(out, "   ");
        for (unsigned s = 0; s < 14; ++s)
            std::fprintf(out, " 0x%02X,", page.glyph[code] ? (*page.glyph[code])[s] : 0u);
        std::fprintf(out, "  // %02X\n", code);
    }
    std::fprintf(out, "};\nconst char* const kUtf8[kGlyphCount] = {\n");
    for (unsigned code = 0; code < 256; ++code) {
        const char32_t shown = page.unicode[code] == 0 ? U' ' : page.unicode[code];
        std::fprintf(out, "    \"%s\",\n", c_escape(utf8(shown)).c_str());
    }
    std::fprintf(out, "};\n}  // namespace\n\n");
    std::fprintf(out, "const std::uint8_t* graphics_glyphs() { return kGlyphs; }\n");
    std::fprintf(out, "const char* cp437_utf8(std::uint8_t code) { return kUtf8[code]; }\n");
    std::fprintf(out, "\n}  // namespace platform\n");
    if (std::fclose(out) != 0) {
        std::perror(path);
        return -1;
    }
    return missing;
}

constexpr platform::CommandDescription kCommand{
    .program = "glyph_table_maker",
    .usage = "[OPTION]... FONT.psf SUPPLEMENT.psf OUT.cpp",
    .summary =
        "Writes the 8x14 glyph table of code page 437 from two PSF1 console fonts as the\n"
        "C++ source OUT.cpp.",
    .least_operands = 3,
    .most_operands = 3,
};

}  // namespace

int main(int argc, char** argv) {
    const platform::CommandLine command = platform::read_command_line(argc, argv, kCommand);
    if (command.exit_status) return *command.exit_status;
    // Each operand is one of argv's own strings, ended by its zero.
    const char* const font_path = command.operands[0].data();
    const char* const supplement_path = command.operands[1].data();
    Font font, supplement;
    if (!load_font(font_path, font) || !load_font(supplement_path, supplement)) return 1;
    CodePage page;
    if (!read_code_page(font, page)) return 1;
    tell_shared_glyphs_apart(supplement, page);
    const int missing = write_table(command.operands[2].data(), font_path, supplement_path, page);
    if (missing < 0) return 1;
    std::fprintf(stderr, "glyph table: %d codes without a glyph in the font\n", missing);
    return 0;
}
