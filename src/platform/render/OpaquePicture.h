#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

// An opaque picture needs no alpha: kept in 16 bits a pixel (red 5, green 6, blue 5) it takes half the
// memory of RGBA, which matters for backdrops as big as the screen. An ordered dither spreads the
// rounding over neighbouring pixels, so gradients keep no visible steps.
namespace OpaquePicture {

// Whether premultiplied RGBA `pixels` (rows from the top) are a full, opaque picture. The rasteriser
// keeps a picture's proportions, so its content can end a fraction of a pixel short of the last column
// or row: those count as opaque when at least half covered.
bool IsOpaque(const std::uint8_t* pixels, int width, int height);

// Such pixels as 5-6-5 values in the same order (what GL_UNSIGNED_SHORT_5_6_5 reads); a partly covered
// edge pixel takes the colour of what covers it.
std::vector<std::uint16_t> ToRgb565(const std::uint8_t* pixels, int width, int height);

}  // namespace OpaquePicture
}  // namespace Platform
