// The shell's long-lived buffers: allocated once, zero-filled, never released before exit.
#include "shell/shared_buffers.h"

#include <cstdio>
#include <cstdlib>

namespace shell {

// Defines the shell's global text and picture buffers and allocates them in one call.
// allocate_shared_buffers takes each block from allocate, which returns zeroed memory or ends the
// program, so afterwards none of these pointers is null. Until then they all are, so the call has
// to come before any use.
char* current_word = nullptr;
char* spirit_name = nullptr;
char* dictionary_text = nullptr;
char* picture_buffer = nullptr;
char* spirit_text = nullptr;
char* god_name = nullptr;
char* king_name = nullptr;
char* senior_names = nullptr;
char* tablet_name = nullptr;
char* subquadrant_name = nullptr;
char* kerub_name = nullptr;
char* archangel_name = nullptr;
char* ruling_angel_name = nullptr;
char* permutation_list = nullptr;
char* intelligence_name = nullptr;
char* control_force_name = nullptr;
std::uint16_t dictionary_length = 0;

namespace {

// Exits with status 1 when memory runs out, so callers need no null check.
char* allocate(std::size_t bytes) {
    void* memory = std::calloc(bytes, 1);
    if (memory == nullptr) {
        std::fputs("Not enough memory for the program's buffers\n", stdout);
        std::exit(1);
    }
    return static_cast<char*>(memory);
}

}  // namespace

void allocate_shared_buffers() {
    // current_word is assigned first and stands for the whole set: a second call returns here and
    // keeps the buffers and their contents.
    if (current_word != nullptr) return;
    current_word = allocate(kCurrentWordBytes);
    spirit_name = allocate(kSpiritNameBytes);
    // The extra byte leaves room for a terminator after a text that fills kDictionaryTextBytes;
    // spirit_text gets one too.
    dictionary_text = allocate(kDictionaryTextBytes + 1);
    picture_buffer = allocate(kPictureBufferBytes);
    spirit_text = allocate(kSpiritTextBytes + 1);
    god_name = allocate(kNameBytes);
    king_name = allocate(kNameBytes);
    senior_names = allocate(kSeniorCount * kNameBytes);
    tablet_name = allocate(kNameBytes);
    subquadrant_name = allocate(kNameBytes);
    kerub_name = allocate(kNameBytes);
    archangel_name = allocate(kNameBytes);
    ruling_angel_name = allocate(kNameBytes);
    permutation_list = allocate(kPermutationEntries * kPermutationEntryBytes);
    intelligence_name = allocate(kNameBytes);
    control_force_name = allocate(kNameBytes);
    dictionary_length = 0;
}

}  // namespace shell
