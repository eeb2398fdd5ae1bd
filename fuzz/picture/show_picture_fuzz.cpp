// SPDX-License-Identifier: MIT
// libFuzzer target for the PIC loader: each input is shown as a picture file, on page 0 for
// inputs of even length and page 1 for odd ones, first as a tablet's picture is (walked to its
// end, then shown only when whole), then as the splash picture is. The file lives in memory (memfd)
// and is opened by its /proc name, the way show_picture opens any file. After every input the
// adapter must be back in its plain write state.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "picture/picture_file_check.h"
#include "picture/show_picture.h"
#include "platform/pc.h"

namespace {

int picture_file() {
    static const int fd = [] {
        platform::pc().video_bios().set_mode(platform::VideoBios::kModeEga640x350);
        const int made = memfd_create("fuzz.pic", 0);
        if (made < 0) std::abort();
        return made;
    }();
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = picture_file();
    if (ftruncate(fd, 0) != 0) std::abort();
    if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();

    std::vector<char> buffer(picture::kPictureWindowBytes);
    const auto page = static_cast<std::uint16_t>(size & 1);
    std::snprintf(buffer.data(), buffer.size(), "/proc/self/fd/%d", fd);
    picture::show_whole_picture(buffer.data(), buffer.size(), page);
    std::snprintf(buffer.data(), buffer.size(), "/proc/self/fd/%d", fd);
    picture::show_picture(buffer.data(), page);

    const platform::EgaAdapter& ega = platform::pc().ega();
    if (ega.map_mask() != 0x0F || ega.bit_mask() != 0xFF ||
        ega.graphics_register(platform::EgaAdapter::kGcEnableSetReset) != 0 ||
        ega.graphics_register(platform::EgaAdapter::kGcDataRotate) != 0) {
        std::abort();
    }
    return 0;
}
