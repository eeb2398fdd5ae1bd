// SPDX-License-Identifier: MIT
// atlasmaker [--program PAGE] RUN_DIR OUT_DIR: the atlas of the four tablets from a run directory's
// spirit.txt, enocdic.txt and tablet pictures, read as veldran reads them, written into OUT_DIR:
// index.html, a page and a handout for each tablet, all.html with all four for printing,
// values.html with the names by value, names.js for the pages' search, each tablet's picture as a
// 4:3 PNG, and the pages' style sheet and script. An input that is missing, unreadable, empty, too
// long or (a picture) broken, a tablet section or a dictionary line the program would show wrongly,
// or an output that cannot be written, gives a message naming the file (and the line, where
// there is one) and exit status 1. The atlas is written into a folder beside OUT_DIR and takes
// its place only once every file is written, so a failure leaves an earlier atlas as it was. With
// --program, the atlas
// lies beside veldran's page at the address PAGE (relative to the atlas, "../index.html"), and each
// name's row links to a screen of the program that shows the name.
#include <fcntl.h>
#include <stdio.h>  // renameat2

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "buffers/shared_buffers.h"
#include "tablet/tablet_file.h"
#include "tools/atlasmaker/concordance_page.h"
#include "tools/atlasmaker/html_text.h"
#include "tools/atlasmaker/picture_png.h"
#include "tools/atlasmaker/study_data.h"
#include "tools/atlasmaker/study_pages.h"
#include "tools/atlasmaker/tablet_page.h"
#include "tools/dictmaker/dictionary_maker.h"
#include "tools/shared_picture/pic_check.h"
#include "tools/tool_files/input_file.h"
#include "tools/tool_files/output_file.h"
#include "tools/tool_files/tablet_section.h"
#include "tools/tool_files/tool_command_line.h"

namespace {

namespace fs = std::filesystem;

// The tablet file is refused when longer than the bytes the program reads of it; the
// dictionary may be longer than the 40,000 bytes the program reads, as its CR LF pairs are.
constexpr std::uintmax_t kTabletFileBytes = buffers::kSpiritTextBytes;
constexpr std::uintmax_t kDictionaryFileBytes = 1 << 20;

bool read_text(const fs::path& path, std::uintmax_t max_file_bytes, std::size_t max_text_bytes,
               std::string& text) {
    const std::string fault =
        tool_files::read_text_input(path.c_str(), max_file_bytes, max_text_bytes, text);
    if (fault.empty()) return true;
    std::fprintf(stderr, "atlasmaker: %s: %s\n", path.c_str(), fault.c_str());
    return false;
}

// The dictionary is refused where the program would show it wrongly, as far as that can be told:
// text past the 40,000 bytes it reads, a NUL byte (the end of its text), or a line that breaks
// the dictionary window's columns by the rule the dictionary maker holds its own lines to. A last
// line without an LF is a line like any other.
bool dictionary_shown_whole(const fs::path& path, const std::string& text) {
    if (text.size() > buffers::kDictionaryTextBytes) {
        std::fprintf(stderr,
                     "atlasmaker: %s: more than %s bytes of text once CR LF is read as LF, which "
                     "the program cuts\n",
                     path.c_str(), tool_files::grouped(buffers::kDictionaryTextBytes).c_str());
        return false;
    }
    std::size_t line_number = 0;
    for (std::size_t start = 0; start < text.size();) {
        ++line_number;
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string fault =
            dictmaker::shown_line_fault(std::string_view(text).substr(start, end - start));
        if (!fault.empty()) {
            std::fprintf(stderr, "atlasmaker: %s: line %zu: %s\n", path.c_str(), line_number,
                         fault.c_str());
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Every tablet's picture is checked before anything is written, so a broken one leaves no atlas
// of the tablets before it.
bool pictures_whole(const fs::path& run_dir) {
    for (const tablet::TabletInfo& info : tablet::kTablets) {
        const std::string pic = (run_dir / info.picture_file).string();
        const std::string fault = shared_picture::pic_file_fault(pic.c_str());
        if (!fault.empty()) {
            std::fprintf(stderr, "atlasmaker: %s: %s\n", pic.c_str(), fault.c_str());
            return false;
        }
    }
    return true;
}

bool write_file(const fs::path& path, const std::string& text) {
    if (tool_files::write_whole_file(path.string(), text)) return true;
    std::fprintf(stderr, "atlasmaker: cannot write %s\n", path.c_str());
    return false;
}

bool copy_asset(const char* name, const fs::path& out_dir) {
    std::error_code error;
    const auto copy = [&](const char* temporary) {
        fs::copy_file(fs::path(ATLASMAKER_ASSET_DIR) / name, temporary,
                      fs::copy_options::overwrite_existing, error);
        return !error;
    };
    if (tool_files::write_whole_file((out_dir / name).string(), copy)) return true;
    std::fprintf(stderr, "atlasmaker: cannot copy %s: %s\n", name,
                 error ? error.message().c_str() : "cannot write it");
    return false;
}

// Each tablet's sheet: its grid read from the tablet file and its names, with its picture written
// as a PNG file beside the pages.
bool read_sheets(const std::string& tablet_text, const fs::path& tablet_path,
                 const std::string& program_page, const fs::path& run_dir, const fs::path& out_dir,
                 std::vector<atlasmaker::TabletSheet>& sheets) {
    for (const tablet::TabletInfo& info : tablet::kTablets) {
        atlasmaker::TabletSheet sheet{};
        const tablet::SectionResult read =
            tablet::read_tablet_section(tablet_text, info.key, sheet.grid);
        if (read.fault != tablet::SectionFault::none) {
            std::fprintf(stderr, "atlasmaker: %s: %s\n", tablet_path.c_str(),
                         tool_files::section_fault_text(read, info.name).c_str());
            return false;
        }
        sheet.names = atlasmaker::tablet_names(info, sheet.grid);
        sheet.program_page = program_page;
        const std::string pic = (run_dir / info.picture_file).string();
        const std::string png = (out_dir / atlasmaker::file_of(info, ".png")).string();
        if (!atlasmaker::write_tablet_png(pic.c_str(), png.c_str())) return false;
        sheets.push_back(sheet);
    }
    return true;
}

// Every page of the atlas, its style sheet and its script.
bool write_pages(const std::vector<atlasmaker::TabletSheet>& sheets,
                 const atlasmaker::DictionaryLines& dictionary,
                 const std::vector<atlasmaker::DictionaryEntry>& entries,
                 const std::string& letters_js, const fs::path& out_dir) {
    for (const atlasmaker::TabletSheet& sheet : sheets) {
        if (!write_file(out_dir / atlasmaker::file_of(*sheet.names.tablet, ".html"),
                        atlasmaker::tablet_page(sheet, dictionary)) ||
            !write_file(out_dir / atlasmaker::handout_file(*sheet.names.tablet),
                        atlasmaker::handout_page(sheet))) {
            return false;
        }
    }
    return write_file(out_dir / "all.html", atlasmaker::all_tablets_page(sheets, dictionary)) &&
           write_file(out_dir / "values.html",
                      atlasmaker::concordance_page(sheets, entries, sheets[0].program_page)) &&
           write_file(out_dir / "names.js", atlasmaker::names_script(sheets)) &&
           write_file(out_dir / "words.js", atlasmaker::words_script(sheets, entries)) &&
           write_file(out_dir / "letters.js", letters_js) &&
           write_file(out_dir / "compare.html", atlasmaker::compare_page()) &&
           write_file(out_dir / "kept.html", atlasmaker::kept_page()) &&
           write_file(out_dir / "index.html", atlasmaker::index_page(sheets)) &&
           copy_asset("atlas.css", out_dir) && copy_asset("atlas.js", out_dir) &&
           copy_asset("study.css", out_dir) && copy_asset("study.js", out_dir) &&
           copy_asset("calculator.js", out_dir) && copy_asset("comparison.js", out_dir) &&
           copy_asset("keeping.js", out_dir);
}

// The folder the atlas is written into, beside the one it is to take the place of.
struct Staging {
    fs::path target;
    fs::path folder;
};

std::optional<Staging> make_staging(const fs::path& out_dir) {
    std::error_code error;
    fs::path target = fs::absolute(out_dir, error).lexically_normal();
    if (!target.has_filename()) target = target.parent_path();
    const fs::path parent = target.parent_path();
    fs::create_directories(parent, error);
    if (!error && fs::exists(target, error) && !fs::is_directory(target, error)) {
        std::fprintf(stderr, "atlasmaker: %s: not a directory\n", out_dir.c_str());
        return std::nullopt;
    }
    Staging staging{target, parent / ("." + target.filename().string() + ".new")};
    fs::remove_all(staging.folder, error);
    if (!error) fs::create_directory(staging.folder, error);
    if (error) {
        std::fprintf(stderr, "atlasmaker: cannot make %s: %s\n", staging.folder.c_str(),
                     error.message().c_str());
        return std::nullopt;
    }
    return staging;
}

// Puts the written atlas in the target's place: the two folders are exchanged in one step where
// the system can, so that the target is at every moment a whole atlas, the old or the new one;
// the old one is then left in the staging folder's place for the caller to remove.
bool swap_in(const Staging& staging) {
    const char* from = staging.folder.c_str();
    const char* to = staging.target.c_str();
    std::error_code error;
    const bool target_exists = fs::exists(staging.target, error);
    int result = target_exists ? renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE)
                               : std::rename(from, to);
    if (result != 0 && target_exists && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the exchange: the old atlas is moved aside first.
        const fs::path aside = staging.folder.string() + ".old";
        fs::remove_all(aside, error);
        result = std::rename(to, aside.c_str());
        if (result == 0) {
            result = std::rename(from, to);
            if (result != 0)
                std::rename(aside.c_str(), to);
            else
                std::rename(aside.c_str(), from);
        }
    }
    if (result == 0) return true;
    std::fprintf(stderr, "atlasmaker: cannot put the atlas in place as %s: %s\n", to,
                 std::strerror(errno));
    return false;
}

constexpr platform::CommandOption kOptions[] = {
    {"--program", "PAGE",
     "the atlas lies beside veldran's web page at the address PAGE, and its names link there"},
};

constexpr platform::CommandDescription kCommand{
    .program = "atlasmaker",
    .usage = "[OPTION]... RUN_DIR OUT_DIR",
    .summary =
        "Writes the atlas of the four tablets' names, made from the data files of RUN_DIR,\n"
        "into OUT_DIR.",
    .options = kOptions,
    .least_operands = 2,
    .most_operands = 2,
};

}  // namespace

int main(int argc, char** argv) {
    const tool_files::ToolOperands command = tool_files::read_tool_operands(argc, argv, kCommand);
    if (command.exit_status) return *command.exit_status;
    const std::string program_page(command.line.value("--program").value_or(""));
    if (command.line.value("--program") && program_page.empty()) {
        platform::print_usage(kCommand, stderr);
        return platform::kUsageStatus;
    }
    const fs::path run_dir = command.operands[0];
    const fs::path tablet_path = run_dir / "spirit.txt";
    const fs::path dictionary_path = run_dir / "enocdic.txt";
    std::string tablet_text, dictionary_text;
    // One byte past what the program reads, to tell a dictionary it would cut.
    if (!read_text(tablet_path, kTabletFileBytes, buffers::kSpiritTextBytes, tablet_text) ||
        !read_text(dictionary_path, kDictionaryFileBytes, buffers::kDictionaryTextBytes + 1,
                   dictionary_text) ||
        !dictionary_shown_whole(dictionary_path, dictionary_text) || !pictures_whole(run_dir)) {
        return 1;
    }
    const atlasmaker::StudyData letters = atlasmaker::letters_script(dictionary_text.size());
    if (!letters.fault.empty()) {
        std::fprintf(stderr, "atlasmaker: %s\n", letters.fault.c_str());
        return 1;
    }
    const std::optional<Staging> staging = make_staging(command.operands[1]);
    if (!staging) return 1;

    const atlasmaker::DictionaryLines dictionary(dictionary_text);
    const dictmaker::TabletNames named = dictmaker::tablet_names(tablet_text);
    const std::vector<atlasmaker::DictionaryEntry> entries =
        atlasmaker::dictionary_entries(dictionary_text, named.names);
    std::vector<atlasmaker::TabletSheet> sheets;
    const bool written =
        read_sheets(tablet_text, tablet_path, program_page, run_dir, staging->folder, sheets) &&
        write_pages(sheets, dictionary, entries, letters.script, staging->folder) &&
        swap_in(*staging);
    std::error_code ignored;
    fs::remove_all(staging->folder, ignored);
    return written ? 0 : 1;
}
