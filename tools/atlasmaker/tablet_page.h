// SPDX-License-Identifier: MIT
// The atlas's pages of the tablets: one page a tablet (its picture and its names as the panel
// groups them), and one page holding all four for printing, each tablet on pages of its own.
#pragma once

#include <string>
#include <vector>

#include "buffers/tablet_state.h"
#include "tools/atlasmaker/atlas_names.h"
#include "tools/atlasmaker/dictionary_lines.h"

namespace atlasmaker {

struct TabletSheet {
    TabletNames names;
    buffers::TabletGrid grid;
};

// The <article> of one tablet.
std::string tablet_article(const TabletSheet& sheet, const DictionaryLines& dictionary);

// The page of one tablet.
std::string tablet_page(const TabletSheet& sheet, const DictionaryLines& dictionary);

// The page of all four tablets, in order.
std::string all_tablets_page(const std::vector<TabletSheet>& sheets,
                             const DictionaryLines& dictionary);

// The contents: what the atlas holds and a link to every tablet and its groups of names.
std::string index_page(const std::vector<TabletSheet>& sheets);

}  // namespace atlasmaker
