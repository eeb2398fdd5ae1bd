// SPDX-License-Identifier: MIT
#include "tools/shared_picture/shown_picture.h"

#include <cstring>

#include "picture/show_picture.h"
#include "platform/pc.h"
#include "tools/shared_picture/pic_check.h"

namespace shared_picture {

// Puts a checked PIC file on the emulated screen and reads the displayed frame back; both
// functions work on the one platform::pc(), so shown_frame gives whatever is displayed at the
// call.
std::string show_pic_file(const char* path) {
    std::string fault = pic_file_fault(path);
    if (!fault.empty()) return fault;
    std::vector<char> name(picture::kPictureWindowBytes);
    // Equality is refused too, as strcpy also writes the terminating zero.
    if (std::strlen(path) >= name.size()) return "the file name is too long";
    std::strcpy(name.data(), path);
    // Follows the refusals, so a bad file leaves the screen as it was.
    platform::pc().video_bios().set_mode(platform::VideoBios::kModeEga640x350);
    picture::show_picture(name.data(), 0);
    return {};
}

std::vector<platform::Rgb32> shown_frame() {
    using platform::EgaAdapter;
    std::vector<platform::Rgb32> frame(EgaAdapter::kWidth * EgaAdapter::kVisibleLines);
    platform::convert_frame(platform::pc().ega(), frame.data());
    return frame;
}

}  // namespace shared_picture
