// SPDX-License-Identifier: MIT
// The keys of the link forms (shell/screen_link.h) against the lists that show them to users:
// the README's block of links and the manual's list of them, so that a form added, renamed or
// dropped in one place and not the others fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "shell/screen_link.h"

namespace {

std::string read_source_file(const std::string& name) {
    std::ifstream in(std::string(VELDRAN_SOURCE_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every KEY= in `lines` that follows a start of line, a blank, '#' or '&'.
std::set<std::string> keys_in(const std::vector<std::string>& lines) {
    static const std::regex kKey("(?:^|[\\s#&])([a-z]+)=");
    std::set<std::string> keys;
    for (const std::string& line : lines) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), kKey);
             it != std::sregex_iterator(); ++it) {
            keys.insert((*it)[1]);
        }
    }
    return keys;
}

std::set<std::string> table_keys() {
    std::set<std::string> keys;
    for (const shell::LinkKey& key : shell::kLinkKeys) keys.insert(std::string(key.key));
    return keys;
}

// The README's indented links, after the sentence that introduces them, up to the blank line.
std::vector<std::string> readme_links() {
    std::istringstream in(read_source_file("README.md"));
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!inside) {
            inside = line.find("after the page's address and a `#`:") != std::string::npos;
        } else if (line.rfind("    #", 0) == 0) {
            lines.push_back(line);
        } else if (!lines.empty() && line.empty()) {
            break;
        }
    }
    return lines;
}

// The manual's items of the list of links, from its ".Bl" to its ".El".
std::vector<std::string> manual_links() {
    std::istringstream in(read_source_file("packaging/man/veldran.1"));
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!inside) {
            inside = line.rfind(".Bl -tag -width \"tablet=", 0) == 0;
        } else if (line.rfind(".El", 0) == 0) {
            break;
        } else if (line.rfind(".It ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(LinkForms, TheReadmeAndTheManualListTheKeysOfTheTable) {
    const std::vector<std::string> readme = readme_links(), manual = manual_links();
    ASSERT_FALSE(readme.empty()) << "the README's links were not found";
    ASSERT_FALSE(manual.empty()) << "the manual's links were not found";
    EXPECT_EQ(keys_in(readme), table_keys()) << "README.md";
    EXPECT_EQ(keys_in(manual), table_keys()) << "packaging/man/veldran.1";
}

// Each key that names a screen reads back as its own form, and writes the same key back.
TEST(LinkForms, EveryKeyOfAScreenReadsAndWritesItsForm) {
    for (const shell::LinkKey& key : shell::kLinkKeys) {
        if (!key.names_screen) continue;
        const std::string value = key.form == shell::ScreenLink::Form::tablet ? "air" : "12";
        const std::string fragment = std::string(key.key) + "=" + value;
        const shell::LinkReading reading = shell::read_link(fragment);
        ASSERT_TRUE(reading.link) << fragment << ": " << reading.refusal;
        EXPECT_EQ(reading.link->form, key.form) << fragment;
        EXPECT_EQ(shell::named_fragment(*reading.link), fragment);
    }
}

}  // namespace
