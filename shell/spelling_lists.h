// SPDX-License-Identifier: MIT
// Whether a name that a link names has a spelling list: its row on the panel carries a star,
// because one of its squares holds more than one letter. Read from the tablet file in the
// current directory, as the program reads it, so that a link is checked before anything of it
// is replayed.
#pragma once

#include "shell/screen_link.h"

namespace shell {

// Whether `list` of tablet `tablet_key` has spellings; the four names of a square need one of its
// spirit squares (row and column counted from 1). False for a tablet the file lacks. The tablet
// file is read on the first call.
bool has_spelling_list(int tablet_key, SpellingList list, int square_row, int square_column);

// Why the list that `link` names cannot be shown, as a reason for refusal_sentence, or empty
// when it can (or the link names none).
std::string list_refusal(const ScreenLink& link);

}  // namespace shell
