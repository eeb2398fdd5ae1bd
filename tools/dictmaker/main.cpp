// SPDX-License-Identifier: MIT
// dictmaker LEXICON SPIRIT_TXT OUTPUT...: writes the dictionary made from LEXICON and the names
// of the tablets of SPIRIT_TXT to every OUTPUT (the build writes enocdic.txt and eno_sa.dic into
// the run directory). Writes nothing and exits 1 when they do not make a valid dictionary.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tools/dictmaker/dictionary_maker.h"

namespace {

// The tablet file is read as the program reads it: as a text stream, at most this many bytes.
constexpr std::size_t kTabletTextBytes = 4096;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: dictmaker LEXICON SPIRIT_TXT OUTPUT...\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "dictmaker: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string lexicon{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<char> tablet_text(kTabletTextBytes);
    const auto tablet_length =
        platform::read_text_file(argv[2], tablet_text.data(), tablet_text.size());
    if (!tablet_length) {
        std::fprintf(stderr, "dictmaker: cannot read %s\n", argv[2]);
        return 1;
    }
    const dictmaker::TabletNames names =
        dictmaker::tablet_names(std::string_view(tablet_text.data(), *tablet_length));
    if (!names.error.empty()) {
        std::fprintf(stderr, "dictmaker: %s: %s\n", argv[2], names.error.c_str());
        return 1;
    }
    dictmaker::MadeDictionary made = dictmaker::make_dictionary(lexicon, names.names);
    if (!made.error.empty()) {
        std::fprintf(stderr, "dictmaker: %s: %s\n", argv[1], made.error.c_str());
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        std::ofstream out(argv[i], std::ios::binary | std::ios::trunc);
        out.write(made.text.data(), static_cast<std::streamsize>(made.text.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "dictmaker: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
