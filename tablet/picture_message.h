// SPDX-License-Identifier: MIT
// What the message line says about a tablet picture that cannot be shown, naming its file.
#pragma once

#include <cstddef>

#include "picture/picture_file_check.h"
#include "tablet/message_width.h"

namespace tablet {

// The width that kNoPermutations covers.
constexpr std::size_t kShortMessageWidth = kNoPermutations.size();

// "water.pic missing" for a file that cannot be opened, "water.pic broken" for one that ends
// inside its header or whose blocks leave a plane short; empty for a readable file. For file names
// of up to nine characters at most kShortMessageWidth characters: a Senior without variants answers
// " NO PERMUTATIONS!" without clearing the message line first, and that covers such a message
// whole.
void describe_picture_fault(picture::PictureFileState state, const char* file, char* out,
                            std::size_t out_bytes);

}  // namespace tablet
