// What the message line says about a tablet picture that cannot be shown, naming its file.
#pragma once

#include <cstddef>

#include "picture/picture_file_check.h"

namespace tablet {

// "cannot open water.pic" or "water.pic is too short"; empty for a readable file. At most
// kMessageWidth characters for file names of up to nine.
void describe_picture_fault(picture::PictureFileState state, const char* file, char* out,
                            std::size_t out_bytes);

}  // namespace tablet
