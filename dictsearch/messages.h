// SPDX-License-Identifier: MIT
// Every text dictsearch prints, byte for byte. Line ends are written as LF; the console sends each
// as CR LF.
#pragma once

#include <string_view>

namespace dictsearch {

constexpr std::string_view kCannotOpen = "\ncould not open dictionary file\n";
constexpr std::string_view kCannotRead = "\nerror reading dictionary\n";
constexpr std::string_view kReturning = "returning to BBS\n";
// What a caller who has been silent for the idle limit sees last. The port writes it as it is,
// so its line ends are already CR LF pairs.
constexpr std::string_view kIdleFarewell = "\r\nreturning to BBS\r\n";

constexpr std::string_view kBanner =
    "\n\t     ENOCHIAN GEMATRIA DICTIONARY SEARCH UTILITY\n"
    "\n    DISCLAIMER: No warranty is made as to the accuracy of this dictionary!\n\n";
constexpr std::string_view kCommandList =
    "\t\t\t   VALID COMMANDS:\n"
    "       W...SEARCH FOR STRING\tN...SEARCH FOR NUMBER\tE...EXIT\ncommand: ";

constexpr std::string_view kStringPrompt = "\nsearch by string\ninput string for search: ";
constexpr std::string_view kStringFoundHead = "\nstring: ";  // then the search text and a TAB
constexpr std::string_view kStringNotFoundHead = "string ";  // then the search text
constexpr std::string_view kStringNotFoundTail = " not found\n";
constexpr std::string_view kPressAnyKey = "\n press any key\n";

constexpr std::string_view kNumberPrompt = "\nsearching by number\nenter number for search: ";
constexpr std::string_view kNumberNotFound = "number not found\n";

}  // namespace dictsearch
