// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/study_data.h"

#include <algorithm>

#include "buffers/shared_buffers.h"
#include "gematria/letter_value.h"
#include "tools/dictmaker/dictionary_maker.h"

namespace atlasmaker {

namespace {

// The word buffer holds its text and a terminating NUL.
constexpr std::size_t kWordCharacters = buffers::kCurrentWordBytes - 1;

std::string byte_list(bool (*take)(char)) {
    std::string list = "[";
    for (int byte = 0; byte < 256; ++byte) {
        if (byte > 0) list += byte % 32 == 0 ? ",\n    " : ",";
        list += take(static_cast<char>(byte)) ? "1" : "0";
    }
    return list + "]";
}

int widest_value() {
    int letter = 0;
    for (int byte = 0; byte < 256; ++byte) {
        letter = std::max<int>(letter, gematria::letter_value(static_cast<char>(byte)));
    }
    return letter * static_cast<int>(kWordCharacters);
}

bool word_byte(char byte) { return dictmaker::entry_fault(std::string(1, byte), "A", 0).empty(); }
bool meaning_byte(char byte) {
    return dictmaker::entry_fault("A", std::string(1, byte), 0).empty();
}

// The longest run of 'A' the dictionary maker takes as a word (or, with `as_word` false, as a
// meaning), with the widest value.
std::size_t longest(bool as_word) {
    std::size_t most = 0;
    for (std::size_t n = 1; n <= kWordCharacters; ++n) {
        const std::string run(n, 'A');
        const std::string fault = as_word ? dictmaker::entry_fault(run, "A", widest_value())
                                          : dictmaker::entry_fault("A", run, widest_value());
        if (fault.empty()) most = n;
    }
    return most;
}

// `text` as a JavaScript string literal: the line's separators are TABs and printable ASCII.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\t') {
            out += "\\t";
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

StudyData letters_script(std::size_t shipped_text_bytes) {
    const std::size_t word_letters = longest(true);
    const std::size_t meaning_characters = longest(false);
    // A kept line is checked by its bytes and its two lengths alone: the widest of them must be a
    // line the dictionary maker takes whole, the window's last column included.
    const std::string widest = dictmaker::entry_fault(
        std::string(word_letters, 'W'), std::string(meaning_characters, 'M'), widest_value());
    if (!widest.empty() || word_letters == 0 || meaning_characters == 0) {
        return {{}, "the widest kept line is refused: " + widest};
    }
    // The line's form around its three parts: "WORD", TAB, "MEANING", TAB ".", "VALUE".
    const std::string form = dictmaker::entry_line("W", "M", 0);
    const std::size_t meaning_at = form.find('M');
    const std::string before_meaning = form.substr(1, meaning_at - 1);
    const std::string before_value = form.substr(meaning_at + 1, form.size() - meaning_at - 2);
    const std::size_t room =
        buffers::kDictionaryTextBytes - std::min(shipped_text_bytes, buffers::kDictionaryTextBytes);

    std::string js =
        "// What the atlas's calculator and kept words take from veldran itself, written by the "
        "atlas\n// maker from the program's own code: never edit it by hand.\n"
        "window.atlasLetters = {\n  // The value of each byte, as the program's letter table "
        "gives it.\n  values: [";
    for (int byte = 0; byte < 256; ++byte) {
        if (byte > 0) js += byte % 32 == 0 ? ",\n    " : ",";
        js += std::to_string(gematria::letter_value(static_cast<char>(byte)));
    }
    js += "],\n  // The characters the program's word buffer holds.\n  wordCharacters: " +
          std::to_string(kWordCharacters) +
          ",\n  // A line of the dictionary, by the dictionary maker's checks: the bytes a word "
          "and a\n  // meaning may hold, their longest lengths, the separators of the line's "
          "parts, the\n  // bytes of text the dictionary window reads and those the shipped "
          "dictionary takes.\n  line: {\n    wordBytes: " +
          byte_list(word_byte) + ",\n    meaningBytes: " + byte_list(meaning_byte) +
          ",\n    wordLetters: " + std::to_string(word_letters) +
          ",\n    meaningCharacters: " + std::to_string(meaning_characters) +
          ",\n    beforeMeaning: " + quoted(before_meaning) +
          ",\n    beforeValue: " + quoted(before_value) +
          ",\n    textBytes: " + std::to_string(buffers::kDictionaryTextBytes) +
          ",\n    shippedBytes: " + std::to_string(shipped_text_bytes) +
          ",\n    roomBytes: " + std::to_string(room) + ",\n  },\n};\n";
    return {js, {}};
}

}  // namespace atlasmaker
