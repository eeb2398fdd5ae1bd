// SPDX-License-Identifier: MIT
#include "platform/host/shared/journey_code.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/host/shared/key_map.h"

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Byte tags. 20h-7Eh stand for the printable character typed on the US layout.
constexpr std::uint8_t kOtherKey = 0x01;        // the key word follows, low byte first
constexpr std::uint8_t kPress = 0x02;           // the pixel follows
constexpr std::uint8_t kReleaseAtPress = 0x03;  // at the pixel of the press before it
constexpr std::uint8_t kRelease = 0x04;         // the pixel follows
constexpr int kWidth = 640, kHeight = 350;

// A pixel in three bytes: x in the low ten bits, y in the nine above them.
void put_pixel(std::vector<std::uint8_t>& out, int x, int y) {
    const auto packed = static_cast<std::uint32_t>(x) | (static_cast<std::uint32_t>(y) << 10);
    out.push_back(static_cast<std::uint8_t>(packed & 0xFF));
    out.push_back(static_cast<std::uint8_t>((packed >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(packed >> 16));
}

bool typed_character(std::uint16_t word) {
    const int c = word & 0xFF;
    return c >= 0x20 && c <= 0x7E && bios_key_word_for_char(static_cast<char>(c)) == word;
}

int alphabet_index(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

}  // namespace

std::string encode_journey(const Journey& journey) {
    std::vector<std::uint8_t> bytes;
    int press_x = -1, press_y = -1;
    for (const JourneyStep& step : journey) {
        switch (step.kind) {
            case JourneyStep::Kind::key:
                if (typed_character(step.key_word)) {
                    bytes.push_back(static_cast<std::uint8_t>(step.key_word & 0xFF));
                } else {
                    bytes.push_back(kOtherKey);
                    bytes.push_back(static_cast<std::uint8_t>(step.key_word & 0xFF));
                    bytes.push_back(static_cast<std::uint8_t>(step.key_word >> 8));
                }
                break;
            case JourneyStep::Kind::press:
                bytes.push_back(kPress);
                put_pixel(bytes, step.x, step.y);
                press_x = step.x;
                press_y = step.y;
                break;
            case JourneyStep::Kind::release:
                if (step.x == press_x && step.y == press_y) {
                    bytes.push_back(kReleaseAtPress);
                } else {
                    bytes.push_back(kRelease);
                    put_pixel(bytes, step.x, step.y);
                }
                break;
        }
    }
    std::string code(kJourneyCodePrefix);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (left > 2) group |= bytes[i + 2];
        const std::size_t characters = left > 2 ? 4 : left + 1;
        for (std::size_t k = 0; k < characters; ++k)
            code += kAlphabet[(group >> (18 - 6 * k)) & 63];
    }
    return code;
}

namespace {

// The bytes of the URL-safe base-64 text: a group of four characters is three bytes, a last
// group of two or three characters one or two; a last group of one character is no byte.
std::optional<std::vector<std::uint8_t>> code_bytes(std::string_view code) {
    if (code.size() % 4 == 1) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < code.size(); i += 4) {
        const std::size_t characters = std::min<std::size_t>(4, code.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int v = 0;
            if (k < characters) {
                v = alphabet_index(code[i + k]);
                if (v < 0) return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(v);
        }
        for (std::size_t k = 0; k + 1 < characters; ++k)
            bytes.push_back(static_cast<std::uint8_t>((group >> (16 - 8 * k)) & 0xFF));
    }
    return bytes;
}

// Reads the steps out of the bytes, one tag and its operands at a time.
class StepReader {
public:
    explicit StepReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    bool done() const { return at_ >= bytes_.size(); }

    // The next step; nothing when the bytes break off or name no step the PC could accept.
    std::optional<JourneyStep> next() {
        const std::uint8_t tag = bytes_[at_++];
        if (tag >= 0x20 && tag <= 0x7E) {
            const std::uint16_t word = bios_key_word_for_char(static_cast<char>(tag));
            if (word == 0) return std::nullopt;
            return JourneyStep::key(word);
        }
        int x = 0, y = 0;
        switch (tag) {
            case kOtherKey:
                return other_key();
            case kPress:
                if (!take_pixel(x, y)) return std::nullopt;
                press_x_ = x;
                press_y_ = y;
                return JourneyStep::press(x, y);
            case kReleaseAtPress:
                if (press_x_ < 0) return std::nullopt;
                return JourneyStep::release(press_x_, press_y_);
            case kRelease:
                if (!take_pixel(x, y)) return std::nullopt;
                return JourneyStep::release(x, y);
            default:
                return std::nullopt;
        }
    }

private:
    // A key word that no printable character stands for, low byte first.
    std::optional<JourneyStep> other_key() {
        if (bytes_.size() - at_ < 2) return std::nullopt;
        const auto word = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
        at_ += 2;
        if (word == 0 || typed_character(word)) return std::nullopt;
        return JourneyStep::key(word);
    }

    // A frame pixel packed in three bytes: x in the low 10 bits, y above them.
    bool take_pixel(int& x, int& y) {
        if (bytes_.size() - at_ < 3) return false;
        const std::uint32_t packed = bytes_[at_] |
                                     (static_cast<std::uint32_t>(bytes_[at_ + 1]) << 8) |
                                     (static_cast<std::uint32_t>(bytes_[at_ + 2]) << 16);
        at_ += 3;
        x = static_cast<int>(packed & 0x3FF);
        y = static_cast<int>(packed >> 10);
        return x < kWidth && y < kHeight;
    }

    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
    int press_x_ = -1, press_y_ = -1;  // the last press, which a release-at-press repeats
};

}  // namespace

std::optional<Journey> decode_journey(std::string_view code) {
    const auto bytes = code_bytes(code);
    if (!bytes) return std::nullopt;
    Journey journey;
    StepReader reader(*bytes);
    while (!reader.done()) {
        auto step = reader.next();
        if (!step) return std::nullopt;
        journey.push_back(*step);
    }
    return journey;
}

}  // namespace platform
