// SPDX-License-Identifier: MIT
#include "platform/host/headless/output_files.h"

#include <cstdio>
#include <fstream>

#include "platform/host/shared/cell_decoder.h"
#include "platform/host/shared/png_file.h"

namespace platform::headless {

// The returned functions hold `pc` by reference, so it must outlive them and each copy a snapshot
// step keeps. The directory and program name are held by value, since the steps run long after
// this call has returned.
ScriptOutput output_files(Pc& pc, const std::string& out_dir, const char* program) {
    const std::string program_name = program;
    ScriptOutput output;
    output.screen = [&pc, out_dir, program_name](const std::string& name) {
        const std::string path = out_dir + "/" + name + ".txt";
        std::ofstream out(path, std::ios::binary);
        out << DecodedScreen(pc.ega()).file_contents();
        // A stream that failed to open stays failed through the output above, so one test here
        // reports that case as well.
        if (!out) std::fprintf(stderr, "%s: cannot write %s\n", program_name.c_str(), path.c_str());
    };
    output.shot = [&pc, out_dir, program_name](const std::string& name) {
        const std::string path = out_dir + "/" + name + ".png";
        // The page in its palette: 4-bit indices and the 16 colours the palette registers select.
        if (!write_page_png(path.c_str(), pc.ega())) {
            std::fprintf(stderr, "%s: cannot write %s\n", program_name.c_str(), path.c_str());
        }
    };
    return output;
}

}  // namespace platform::headless
