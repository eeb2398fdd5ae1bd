// dictmaker LEXICON OUTPUT...: writes the dictionary made from LEXICON to every OUTPUT (the build
// writes enocdic.txt and eno_sa.dic into the run directory). Writes nothing and exits 1 when the
// lexicon does not make a valid dictionary.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/dictmaker/dictionary_maker.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: dictmaker LEXICON OUTPUT...\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "dictmaker: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string lexicon{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    dictmaker::MadeDictionary made = dictmaker::make_dictionary(lexicon);
    if (!made.error.empty()) {
        std::fprintf(stderr, "dictmaker: %s: %s\n", argv[1], made.error.c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        std::ofstream out(argv[i], std::ios::binary | std::ios::trunc);
        out.write(made.text.data(), static_cast<std::streamsize>(made.text.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "dictmaker: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
