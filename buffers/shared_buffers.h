// SPDX-License-Identifier: MIT
// The long-lived buffers of veldran, below every subsystem that uses them: the shell allocates
// each once at start-up, in the order of this header, and holds it until the process ends; the
// subsystems named beside each read and write it in place. Until allocate_shared_buffers() has run
// every pointer is null.
#pragma once

#include <cstddef>
#include <cstdint>

#include "buffers/tablet_state.h"

namespace buffers {

constexpr std::size_t kCurrentWordBytes = 64;        // gematria, word analysis, dictionary searches
constexpr std::size_t kSpiritNameBytes = 64;         // tablet engine
constexpr std::size_t kDictionaryTextBytes = 40000;  // the text of enocdic.txt
constexpr std::size_t kPictureBufferBytes = 60000;   // picture file name, then its read window
constexpr std::size_t kSpiritTextBytes = 4096;       // the text of spirit.txt
constexpr std::size_t kNameBytes = 16;               // each tablet name buffer

// Room for the text files' terminating zero is kept beyond their byte limits, so a file that
// fills its limit is read whole and still terminated.
//
// These are declarations only; shared_buffers.cpp defines them. clang-tidy 14 reading the web
// build's compile commands reports each as a header variable that may be dynamically initialised
// (its native run does not), hence the markers around them.
// NOLINTBEGIN(bugprone-dynamic-static-initializers)
extern char* current_word;
extern char* spirit_name;
extern char* dictionary_text;  // kDictionaryTextBytes + 1 bytes
extern char* picture_buffer;
extern char* spirit_text;  // kSpiritTextBytes + 1 bytes
extern TabletGrid* tablet_grid;
extern char* god_name;
extern char* king_name;
extern char* senior_names;  // kSeniorCount names of kNameBytes each, Mars to Saturn
extern char* tablet_name;
extern char* subquadrant_name;
extern char* kerub_name;
extern char* archangel_name;
extern char* ruling_angel_name;
extern AlternativesTable* permutation_list;
extern char* intelligence_name;
extern char* control_force_name;
// The tablet engine's own fields, allocated after the buffers above.
extern TabletState* tablet_state;

// Bytes read from spirit.txt, 0 to kSpiritTextBytes; 0 while nothing has been read. A NUL byte
// among them is part of the text, which ends only here.
extern std::uint16_t spirit_text_length;

// Bytes read from enocdic.txt, 0 to kDictionaryTextBytes; 0 while nothing has been read.
extern std::uint16_t dictionary_length;
// NOLINTEND(bugprone-dynamic-static-initializers)

// Senior k (0-5) of senior_names.
inline char* senior_name(int k) { return senior_names + static_cast<std::size_t>(k) * kNameBytes; }

// Allocates every buffer above, each empty (all bytes zero), in the order of this header. Called
// once by the start-up; a second call does nothing.
void allocate_shared_buffers();

}  // namespace buffers
