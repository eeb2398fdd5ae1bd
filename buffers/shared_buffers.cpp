// SPDX-License-Identifier: MIT
// The long-lived buffers: allocated once, zero-filled, never released before exit.
#include "buffers/shared_buffers.h"

#include <cstdio>
#include <cstdlib>

namespace buffers {

// Owns the program's global buffers: pointers that stay null until allocate_shared_buffers() gives
// each its own zeroed block, and two lengths saying how much of the loaded texts is valid.
// Allocation either completes or ends the process, so once that call returns no pointer here is
// null and callers need no check of their own.
char* current_word = nullptr;
char* spirit_name = nullptr;
char* dictionary_text = nullptr;
char* picture_buffer = nullptr;
char* spirit_text = nullptr;
TabletGrid* tablet_grid = nullptr;
char* god_name = nullptr;
char* king_name = nullptr;
char* senior_names = nullptr;
char* tablet_name = nullptr;
char* subquadrant_name = nullptr;
char* kerub_name = nullptr;
char* archangel_name = nullptr;
char* ruling_angel_name = nullptr;
AlternativesTable* permutation_list = nullptr;
char* intelligence_name = nullptr;
char* control_force_name = nullptr;
TabletState* tablet_state = nullptr;
std::uint16_t spirit_text_length = 0;
std::uint16_t dictionary_length = 0;

namespace {

// Exits with status 1 when memory runs out, so it never returns null.
void* allocate(std::size_t bytes) {
    void* memory = std::calloc(bytes, 1);
    if (memory == nullptr) {
        std::fputs("Not enough memory for the program's buffers\n", stdout);
        std::exit(1);
    }
    return memory;
}

char* allocate_text(std::size_t bytes) { return static_cast<char*>(allocate(bytes)); }

// The records are plain data whose all-zero form is their empty state.
template <typename Record>
Record* allocate_record() {
    // No constructor runs, so a record type must be valid as zero bytes; both enums in TabletState
    // have none as 0 for this.
    return static_cast<Record*>(allocate(sizeof(Record)));
}

}  // namespace

void allocate_shared_buffers() {
    // The first buffer stands for all of them: once it is set, a further call leaves pointers,
    // contents and lengths untouched.
    if (current_word != nullptr) return;
    current_word = allocate_text(kCurrentWordBytes);
    spirit_name = allocate_text(kSpiritNameBytes);
    dictionary_text = allocate_text(kDictionaryTextBytes + 1);
    picture_buffer = allocate_text(kPictureBufferBytes);
    spirit_text = allocate_text(kSpiritTextBytes + 1);
    tablet_grid = allocate_record<TabletGrid>();
    god_name = allocate_text(kNameBytes);
    king_name = allocate_text(kNameBytes);
    // One block of 6 * 16 = 96 bytes; senior_name(5) starts at byte 80.
    senior_names = allocate_text(kSeniorCount * kNameBytes);
    tablet_name = allocate_text(kNameBytes);
    subquadrant_name = allocate_text(kNameBytes);
    kerub_name = allocate_text(kNameBytes);
    archangel_name = allocate_text(kNameBytes);
    ruling_angel_name = allocate_text(kNameBytes);
    permutation_list = allocate_record<AlternativesTable>();
    intelligence_name = allocate_text(kNameBytes);
    control_force_name = allocate_text(kNameBytes);
    tablet_state = allocate_record<TabletState>();
    spirit_text_length = 0;
    dictionary_length = 0;
}

}  // namespace buffers
