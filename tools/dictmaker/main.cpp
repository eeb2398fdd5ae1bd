// SPDX-License-Identifier: MIT
// dictmaker LEXICON SPIRIT_TXT OUTPUT...: writes the dictionary made from LEXICON and the names
// of the tablets of SPIRIT_TXT to every OUTPUT (the build writes enocdic.txt and eno_sa.dic into
// the run directory). Writes nothing and exits 1 when they do not make a valid dictionary, or
// when either input is missing, unreadable, empty or too long; each output is written whole or
// not at all.
#include <cstdio>
#include <string>

#include "buffers/shared_buffers.h"
#include "tools/dictmaker/dictionary_maker.h"
#include "tools/tool_files/input_file.h"
#include "tools/tool_files/output_file.h"
#include "tools/tool_files/tool_command_line.h"

namespace {

// The tablet file is read as the program reads it: as a text stream, at most this many bytes. A
// longer one is refused rather than cut where the program would cut it.
constexpr std::size_t kTabletTextBytes = buffers::kSpiritTextBytes;

// Far more than a lexicon whose dictionary fits the programs' 40,000 bytes can hold.
constexpr std::size_t kLexiconBytes = 1 << 20;

constexpr platform::CommandDescription kCommand{
    .program = "dictmaker",
    .usage = "[OPTION]... LEXICON SPIRIT_TXT OUTPUT...",
    .summary =
        "Writes the dictionary made from LEXICON and the names of the tablets of SPIRIT_TXT\n"
        "to every OUTPUT.",
    .least_operands = 3,
};

}  // namespace

int main(int argc, char** argv) {
    const tool_files::ToolOperands command = tool_files::read_tool_operands(argc, argv, kCommand);
    if (command.exit_status) return *command.exit_status;
    const char* const lexicon_path = command.operands[0];
    const char* const tablet_path = command.operands[1];
    std::string lexicon;
    const std::string lexicon_fault =
        tool_files::read_input_file(lexicon_path, kLexiconBytes, lexicon);
    if (!lexicon_fault.empty()) {
        std::fprintf(stderr, "dictmaker: %s: %s\n", lexicon_path, lexicon_fault.c_str());
        return 1;
    }
    std::string tablet_text;
    const std::string tablet_fault =
        tool_files::read_text_input(tablet_path, kTabletTextBytes, kTabletTextBytes, tablet_text);
    if (!tablet_fault.empty()) {
        std::fprintf(stderr, "dictmaker: %s: %s\n", tablet_path, tablet_fault.c_str());
        return 1;
    }
    const dictmaker::TabletNames names = dictmaker::tablet_names(tablet_text);
    if (!names.error.empty()) {
        std::fprintf(stderr, "dictmaker: %s: %s\n", tablet_path, names.error.c_str());
        return 1;
    }
    dictmaker::MadeDictionary made = dictmaker::make_dictionary(lexicon, names.names);
    if (!made.error.empty()) {
        std::fprintf(stderr, "dictmaker: %s: %s\n", lexicon_path, made.error.c_str());
        return 1;
    }
    for (std::size_t i = 2; i < command.operands.size(); ++i) {
        if (!tool_files::write_whole_file(command.operands[i], made.text)) {
            std::fprintf(stderr, "dictmaker: cannot write %s\n", command.operands[i]);
            return 1;
        }
    }
    return 0;
}
