#include "tablet/load_tablet.h"

#include <cstring>

#include "buffers/shared_buffers.h"
#include "tablet/geometry.h"
#include "tablet/tablet_file.h"
#include "ui/text_cells.h"

namespace tablet {

void load_tablet(int key) {
    const std::string_view text(buffers::spirit_text, std::strlen(buffers::spirit_text));
    const SectionResult result = read_tablet_section(text, key, *buffers::tablet_grid);
    if (result.fault == SectionFault::none) return;
    const TabletInfo* info = tablet_of_key(key);
    char message[80];
    describe_section_fault(result, info != nullptr ? info->name : "?", message, sizeof message);
    ui::put_text_centred(24, 40, 0x0007, message);
}

}  // namespace tablet
