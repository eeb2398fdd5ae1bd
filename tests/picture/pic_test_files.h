// SPDX-License-Identifier: MIT
// Helpers of the picture tests: hand-made PIC files (header, palette, block count, raw blocks),
// files in the test's temporary folder, read back through a PieceReader, show_picture called the
// way the program calls it, and the plane bytes it leaves.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "picture/pic_writer.h"
#include "picture/piece_reader.h"
#include "picture/show_picture.h"
#include "platform/dos_file.h"
#include "platform/pc.h"

namespace test_picture {

constexpr std::array<std::uint8_t, 16> kTestPalette = {
    0x3F, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};

// One raw block: its packed and unpacked lengths, its run marker, then `data` as it stands.
inline std::vector<std::uint8_t> block(std::uint16_t packed, std::uint16_t unpacked,
                                       std::uint8_t marker, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(packed & 0xFF),
                                       static_cast<std::uint8_t>(packed >> 8),
                                       static_cast<std::uint8_t>(unpacked & 0xFF),
                                       static_cast<std::uint8_t>(unpacked >> 8), marker};
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}
// A block whose packed length matches its data.
inline std::vector<std::uint8_t> block(std::uint16_t unpacked, std::uint8_t marker,
                                       const std::vector<std::uint8_t>& data) {
    return block(static_cast<std::uint16_t>(5 + data.size()), unpacked, marker, data);
}

// A PIC file built item by item. The 17 header bytes are what the writer puts there; the loader
// reads none of them.
class PicBytes {
public:
    explicit PicBytes(std::uint16_t block_count,
                      const std::array<std::uint8_t, 16>& palette = kTestPalette) {
        bytes_ = {0x34, 0x12, 0x80, 0x02, 0x5E, 0x01, 0, 0, 0, 0, 0x31, 0xFF, 'G', 3, 0, 16, 0};
        for (std::uint8_t value : palette) bytes_.push_back(value);
        word(block_count);
    }
    // A block whose packed length matches its data.
    PicBytes& block(std::uint16_t unpacked, std::uint8_t marker,
                    const std::vector<std::uint8_t>& data) {
        return append(test_picture::block(unpacked, marker, data));
    }
    PicBytes& block(std::uint16_t packed, std::uint16_t unpacked, std::uint8_t marker,
                    const std::vector<std::uint8_t>& data) {
        return append(test_picture::block(packed, unpacked, marker, data));
    }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    PicBytes& append(const std::vector<std::uint8_t>& bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    void word(std::uint16_t value) {
        bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    std::vector<std::uint8_t> bytes_;
};

// A file of the current test in the temporary folder; returns its path.
inline std::string write_test_file(const std::string& name,
                                   const std::vector<std::uint8_t>& bytes) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string file =
        std::string("picture_") + info->test_suite_name() + "_" + info->name() + "_" + name;
    for (char& c : file) {
        if (c == '/') c = '_';  // parameterised test names hold slashes
    }
    std::string path = ::testing::TempDir() + file;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A file opened for reading and a PieceReader taking it through a window of `window_bytes`; the
// file is closed when this goes.
class OpenPieces {
public:
    OpenPieces(const std::string& path, std::size_t window_bytes)
        : handle_(platform::dos_open_read(path.c_str())),
          window_(window_bytes),
          in_(handle_, window_.data(), window_.size()) {}
    ~OpenPieces() { platform::dos_close(handle_); }
    OpenPieces(const OpenPieces&) = delete;
    OpenPieces& operator=(const OpenPieces&) = delete;

    bool opened() const { return handle_ != platform::kNoFile; }
    picture::PieceReader& in() { return in_; }

private:
    int handle_;
    std::vector<char> window_;
    picture::PieceReader in_;
};

// Everything the stream still holds, a byte at a time.
inline std::vector<std::uint8_t> rest(picture::PieceReader& in) {
    std::vector<std::uint8_t> bytes;
    for (std::uint8_t byte = 0; in.take(byte);) bytes.push_back(byte);
    return bytes;
}

// show_picture with the name in a buffer of the size the loader needs, as the program passes it.
inline void show(const std::string& path, std::uint16_t page = 0) {
    std::vector<char> buffer(picture::kPictureWindowBytes);
    std::strncpy(buffer.data(), path.c_str(), buffer.size() - 1);
    picture::show_picture(buffer.data(), page);
}

constexpr int kLine350 = 350 * 80;  // where a plane's first byte goes on page 0

// Byte `offset` of plane `plane` of the PC's adapter.
inline std::uint8_t at(int plane, int offset) { return platform::pc().ega().plane(plane)[offset]; }

}  // namespace test_picture
