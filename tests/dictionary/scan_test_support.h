// SPDX-License-Identifier: MIT
// Test helpers for the dictionary scans: a text held in a buffer of exactly its size (so the
// sanitizers see any read past its end) and the lines a scan returns, as strings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/line_scan.h"

namespace test_dictionary {

class ExactText {
public:
    explicit ExactText(const std::string& bytes)
        : bytes_(std::make_unique<char[]>(bytes.size())), length_(bytes.size()) {
        bytes.copy(bytes_.get(), bytes.size());
    }
    const char* data() const { return bytes_.get(); }
    std::uint16_t length() const { return static_cast<std::uint16_t>(length_); }
    std::string line(dictionary::Line line) const {
        return std::string(data() + line.begin, line.end - line.begin);
    }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t length_;
};

// Runs `next` (a scan step taking the position by reference) until it finds nothing, and returns
// the lines found. Fails the test if a step does not move the position forward.
template <typename Next>
std::vector<std::string> all_lines(const ExactText& text, Next next) {
    std::vector<std::string> lines;
    std::uint16_t position = 0;
    for (;;) {
        std::uint16_t before = position;
        auto line = next(position);
        if (!line) break;
        EXPECT_GT(position, before) << "the scan did not advance";
        EXPECT_LE(line->end, text.length());
        if (position <= before) break;
        lines.push_back(text.line(*line));
    }
    EXPECT_EQ(position, text.length()) << "a finished scan rests at the end of the text";
    return lines;
}

}  // namespace test_dictionary
