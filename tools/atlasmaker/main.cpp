// SPDX-License-Identifier: MIT
// atlasmaker RUN_DIR OUT_DIR: the atlas of the four tablets from a run directory's spirit.txt,
// enocdic.txt and tablet pictures, read as veldran reads them, written into OUT_DIR: index.html,
// a page and a handout for each tablet, all.html with all four for printing, values.html with
// the names by value, names.js for the pages' search, each tablet's picture as a 4:3 PNG, and
// the pages' style sheet and script. A file that cannot be read or written gives a
// message and exit status 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "buffers/shared_buffers.h"
#include "platform/text_file.h"
#include "tablet/tablet_file.h"
#include "tools/atlasmaker/html_text.h"
#include "tools/atlasmaker/picture_png.h"
#include "tools/atlasmaker/tablet_page.h"

namespace {

namespace fs = std::filesystem;

bool read_text(const fs::path& path, std::size_t max_bytes, std::string& text) {
    std::vector<char> buffer(max_bytes);
    const auto length = platform::read_text_file(path.c_str(), buffer.data(), buffer.size());
    if (!length) {
        std::fprintf(stderr, "atlasmaker: cannot open %s\n", path.c_str());
        return false;
    }
    text.assign(buffer.data(), *length);
    return true;
}

bool write_file(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) {
        std::fprintf(stderr, "atlasmaker: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool copy_asset(const char* name, const fs::path& out_dir) {
    std::error_code error;
    fs::copy_file(fs::path(ATLASMAKER_ASSET_DIR) / name, out_dir / name,
                  fs::copy_options::overwrite_existing, error);
    if (error) {
        std::fprintf(stderr, "atlasmaker: cannot copy %s: %s\n", name, error.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: atlasmaker RUN_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path run_dir = argv[1];
    const fs::path out_dir = argv[2];
    std::string tablet_text, dictionary_text;
    if (!read_text(run_dir / "spirit.txt", buffers::kSpiritTextBytes, tablet_text) ||
        !read_text(run_dir / "enocdic.txt", buffers::kDictionaryTextBytes, dictionary_text)) {
        return 1;
    }
    std::error_code error;
    fs::create_directories(out_dir, error);
    if (error) {
        std::fprintf(stderr, "atlasmaker: cannot make %s: %s\n", out_dir.c_str(),
                     error.message().c_str());
        return 1;
    }

    const atlasmaker::DictionaryLines dictionary(dictionary_text);
    std::vector<atlasmaker::TabletSheet> sheets;
    for (const tablet::TabletInfo& info : tablet::kTablets) {
        atlasmaker::TabletSheet sheet{};
        const tablet::SectionResult read =
            tablet::read_tablet_section(tablet_text, info.key, sheet.grid);
        if (read.fault != tablet::SectionFault::none) {
            char message[80];
            tablet::describe_section_fault(read, info.name, message, sizeof message);
            std::fprintf(stderr, "atlasmaker: %s\n", message);
            return 1;
        }
        sheet.names = atlasmaker::tablet_names(info, sheet.grid);
        const std::string pic = (run_dir / info.picture_file).string();
        const std::string png = (out_dir / atlasmaker::file_of(info, ".png")).string();
        if (!atlasmaker::write_tablet_png(pic.c_str(), png.c_str())) return 1;
        sheets.push_back(sheet);
    }
    for (const atlasmaker::TabletSheet& sheet : sheets) {
        if (!write_file(out_dir / atlasmaker::file_of(*sheet.names.tablet, ".html"),
                        atlasmaker::tablet_page(sheet, dictionary)) ||
            !write_file(out_dir / atlasmaker::handout_file(*sheet.names.tablet),
                        atlasmaker::handout_page(sheet))) {
            return 1;
        }
    }
    if (!write_file(out_dir / "all.html", atlasmaker::all_tablets_page(sheets, dictionary)) ||
        !write_file(out_dir / "values.html", atlasmaker::values_page(sheets)) ||
        !write_file(out_dir / "names.js", atlasmaker::names_script(sheets)) ||
        !write_file(out_dir / "index.html", atlasmaker::index_page(sheets)) ||
        !copy_asset("atlas.css", out_dir) || !copy_asset("atlas.js", out_dir)) {
        return 1;
    }
    return 0;
}
