// SPDX-License-Identifier: MIT
// The atlas's pages: one page a tablet (its picture, its letters and its names as the panel
// groups them), one holding all four for printing, each tablet on pages of its own, a handout of
// each tablet, the names by value, the contents, and the names as data for the pages' search.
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
    // The address of veldran's page from the atlas ("../index.html") when the atlas lies beside
    // it: each name's row then links to a screen of the program that shows the name. Empty for
    // an atlas on its own.
    std::string program_page;
};

// A square as the tables write it, its variant letters inside its own entry: "(3, 7 V/O)".
std::string square_entry(const tablet::Square& square, const buffers::TabletGrid& grid);

// The <article> of one tablet.
std::string tablet_article(const TabletSheet& sheet, const DictionaryLines& dictionary);

// The page of one tablet.
std::string tablet_page(const TabletSheet& sheet, const DictionaryLines& dictionary);

// The page of all four tablets, in order.
std::string all_tablets_page(const std::vector<TabletSheet>& sheets,
                             const DictionaryLines& dictionary);

// The contents: what the atlas holds, a link to every tablet, its groups of names and its
// handout, and a glossary of the kinds of name.
std::string index_page(const std::vector<TabletSheet>& sheets);

// The file of a tablet's handout: "fire-handout.html".
std::string handout_file(const tablet::TabletInfo& tablet);

// A tablet's handout, a few printed pages to hand out: its letters numbered, its own names, and
// each sub-quadrant's names with their values.
std::string handout_page(const TabletSheet& sheet);

// names.js: every name of the four tablets as data for the pages' search, which reads it from
// file:// as well as from a server.
std::string names_script(const std::vector<TabletSheet>& sheets);

}  // namespace atlasmaker
