#include "platform/render/OpaquePicture.h"

#include <algorithm>
#include <cstddef>

namespace Platform::OpaquePicture {
namespace {

// A 4 x 4 Bayer matrix: each pixel's rounding threshold, in sixteenths of a step.
constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// `value` (0-255) in `levels` steps: rounded up where its fraction of a step passes the pixel's
// threshold, so that over a few pixels the mean is the value itself. A value on a step stays exact.
int Quantise(int value, int levels, int threshold) {
    int sixteenths = value * (levels - 1) * 16 / 255;
    return sixteenths / 16 + (sixteenths % 16 > threshold ? 1 : 0);
}

int Unpremultiplied(int value, int alpha) {
    return alpha == 255 ? value : std::min(255, (value * 255 + alpha / 2) / alpha);
}

}  // namespace

bool IsOpaque(const std::uint8_t* pixels, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int alpha = pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
            bool edge = x == width - 1 || y == height - 1;
            if (alpha < (edge ? 128 : 255)) return false;
        }
    }
    return true;
}

std::vector<std::uint16_t> ToRgb565(const std::uint8_t* pixels, int width, int height) {
    std::vector<std::uint16_t> out(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * width + x;
            const std::uint8_t* p = pixels + i * 4;
            int t = Bayer[y & 3][x & 3], a = std::max<int>(p[3], 1);
            int r = Quantise(Unpremultiplied(p[0], a), 32, t), g = Quantise(Unpremultiplied(p[1], a), 64, t),
                b = Quantise(Unpremultiplied(p[2], a), 32, t);
            out[i] = static_cast<std::uint16_t>(r << 11 | g << 5 | b);
        }
    }
    return out;
}

}  // namespace Platform::OpaquePicture
