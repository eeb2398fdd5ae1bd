// SPDX-License-Identifier: MIT
// The console's text rules, run over memory: line ends out and in, the CR LF pair across a line
// and the key after it, the end of input, and flushing before every read.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/console/memory_channel.h"
#include "platform/console/text_console.h"

namespace {

// Reads `input` as a script of console reads: 'k' reads a key, 'l' a line of at most 8 bytes.
// Each read is recorded as "k:<key>" or "l:<line>", and "end" once input has ended.
std::vector<std::string> read_script(const std::string& input, const std::string& script,
                                     std::size_t chunk_bytes) {
    platform::MemoryChannel channel(input, chunk_bytes);
    platform::TextConsole console(channel);
    std::vector<std::string> reads;
    for (char step : script) {
        if (step == 'k') {
            std::optional<unsigned char> key = console.read_key();
            reads.push_back(key ? "k:" + std::string(1, static_cast<char>(*key)) : "end");
        } else {
            char line[8];
            std::size_t stored = console.read_line(line, sizeof line);
            reads.push_back("l:" + std::string(line, stored));
        }
    }
    return reads;
}

TEST(TextConsole, EndsLinesAtLfCrLfOrALoneCrAndCountsCrLfOnce) {
    using Reads = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string input;
        std::string script;
        Reads reads;
    } cases[] = {
        {"three line ends", "ab\ncd\r\nef\rgh", "llll", {"l:ab", "l:cd", "l:ef", "l:gh"}},
        {"the LF of a line's CR LF is not the next key", "ab\r\nx", "lk", {"l:ab", "k:x"}},
        {"a lone CR before a key", "ab\rx", "lk", {"l:ab", "k:x"}},
        {"a key CR LF is one key", "\r\nx", "kk", {"k:\r", "k:x"}},
        {"CR CR LF ends two lines", "a\r\r\nb", "lll", {"l:a", "l:", "l:b"}},
        {"an LF alone is a key", "\nx", "kk", {"k:\n", "k:x"}},
        {"a long line's rest is dropped", "abcdefghij\nx", "lk", {"l:abcdefgh", "k:x"}},
        {"up to its CR LF", "abcdefghij\r\nx", "lk", {"l:abcdefgh", "k:x"}},
        {"a line of exactly 8 takes its LF", "abcdefgh\nx", "lk", {"l:abcdefgh", "k:x"}},
        {"end of input in a long line", "abcdefghij", "lk", {"l:abcdefgh", "end"}},
        {"end of input at a key", "a", "kkk", {"k:a", "end", "end"}},
        {"end of input in a line", "abc", "lk", {"l:abc", "end"}},
        {"a key after the end of input", "", "lk", {"l:", "end"}},
    };
    for (const Case& c : cases) {
        for (std::size_t chunk : {std::size_t{1}, std::size_t{4096}}) {
            EXPECT_EQ(read_script(c.input, c.script, chunk), c.reads)
                << c.name << ", chunk " << chunk;
        }
    }
}

TEST(TextConsole, WritesEveryLfAsCrLfAndNothingElseChanged) {
    platform::MemoryChannel channel("");
    {
        platform::TextConsole console(channel);
        console.write("a\nb\r\t%s\n");
        console.write(std::string(5000, 'x'));  // more than the console holds at once
    }
    EXPECT_EQ(channel.output(), "a\r\nb\r\t%s\r\n" + std::string(5000, 'x'));
}

// Records, at every read, how much output had reached the channel. Every read gives a CR: a key,
// or the end of a line.
class RecordingChannel final : public platform::ByteChannel {
public:
    std::size_t read(platform::InputMode, char* buffer, std::size_t) override {
        seen_at_reads.push_back(output);
        buffer[0] = '\r';
        return 1;
    }
    bool write(const char* bytes, std::size_t count) override {
        output.append(bytes, count);
        return open;
    }
    std::string output;
    std::vector<std::string> seen_at_reads;
    bool open = true;
};

TEST(TextConsole, FlushesOutputBeforeEveryRead) {
    RecordingChannel channel;
    platform::TextConsole console(channel);
    console.write("command: ");
    console.read_key();
    console.write("input: ");
    char line[4];
    console.read_line(line, 1);
    EXPECT_EQ(channel.seen_at_reads, (std::vector<std::string>{"command: ", "command: input: "}));
}

TEST(TextConsole, ReportsTheEndOfInputOnceItsOutputIsClosed) {
    RecordingChannel channel;
    channel.open = false;
    platform::TextConsole console(channel);
    console.write("banner");
    EXPECT_FALSE(console.read_key());
    console.write("more");
    console.flush();
    EXPECT_EQ(channel.output, "banner");
}

}  // namespace
