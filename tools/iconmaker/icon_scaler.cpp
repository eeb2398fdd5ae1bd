// SPDX-License-Identifier: MIT
// A box filter along each axis: every icon pixel spans a fraction of a frame pixel or several of
// them, and each frame pixel counts by the length of its overlap with the icon pixel.
#include "tools/iconmaker/icon_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/ega_adapter.h"

namespace iconmaker {

namespace {

struct Overlap {
    int source;  // a frame column or line
    double weight;
};

// For each of `size` icon pixels along one axis, the frame pixels first..first+count-1 it covers
// when each frame pixel is `step` icon pixels long and the first starts at `offset`.
std::vector<std::vector<Overlap>> overlaps(int first, int count, double step, double offset,
                                           int size) {
    std::vector<std::vector<Overlap>> result(size);
    for (int i = 0; i < count; ++i) {
        const double start = offset + i * step;
        const double end = start + step;
        const int from = std::max(0, static_cast<int>(std::floor(start)));
        const int to = std::min(size - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int pixel = from; pixel <= to; ++pixel) {
            const double weight = std::min(end, pixel + 1.0) - std::max(start, double(pixel));
            if (weight > 0) result[pixel].push_back({first + i, weight});
        }
    }
    return result;
}

}  // namespace

std::vector<std::uint32_t> scale_to_icon(const platform::Rgb32* frame, PixelRect rect, int size) {
    const int width = rect.right - rect.left + 1;
    const int lines = rect.bottom - rect.top + 1;
    const double shown_height = lines * kLineHeight;
    const double scale = size / std::max<double>(width, shown_height);
    const auto columns = overlaps(rect.left, width, scale, (size - width * scale) / 2, size);
    const double line_step = scale * kLineHeight;
    const auto rows = overlaps(rect.top, lines, line_step, (size - lines * line_step) / 2, size);

    std::vector<std::uint32_t> icon(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double cover = 0, red = 0, green = 0, blue = 0;
            for (const Overlap& row : rows[y]) {
                for (const Overlap& column : columns[x]) {
                    const double weight = row.weight * column.weight;
                    const platform::Rgb32 p =
                        frame[row.source * platform::EgaAdapter::kWidth + column.source];
                    cover += weight;
                    red += weight * ((p >> 16) & 0xFF);
                    green += weight * ((p >> 8) & 0xFF);
                    blue += weight * (p & 0xFF);
                }
            }
            if (cover <= 0) continue;
            const auto channel = [cover](double sum) {
                return static_cast<std::uint32_t>(std::lround(std::min(255.0, sum / cover)));
            };
            const std::uint32_t alpha =
                static_cast<std::uint32_t>(std::lround(std::min(1.0, cover) * 255));
            icon[static_cast<std::size_t>(y) * size + x] =
                alpha << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
        }
    }
    return icon;
}

}  // namespace iconmaker
