#pragma once
// The smaller levels of a texture, made on the CPU. The software renderer makes mipmaps by drawing, which waits for
// every one of its threads; a screen that opens with fifty new texts would wait fifty times in one frame.

#include "platform/render/PixelImage.h"

namespace korvel::gl {

/// The next mip level: half the size in each direction, rounded down and at least 1, each texel the bilinear sample
/// of the source at its centre (for even sizes the mean of a 2 x 2 block), as the renderer's own filter would take.
[[nodiscard]] PixelImage halved(const PixelImage& image);

/// Uploads levels 1 and on, down to 1 x 1, of the texture bound to GL_TEXTURE_2D, whose level 0 is `base`.
void uploadSmallerLevels(const PixelImage& base);

} // namespace korvel::gl
