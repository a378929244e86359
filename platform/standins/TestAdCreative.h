#pragma once
// The creative every stand-in ad shows, as a real network's test ad does: one of the makers' own games with its
// picture, name and a call to action, laid out for the size it fills (a full screen, a banner strip, a billboard),
// and a small mark "Test ad · network · placement" so that nobody takes it for a real ad.

#include "platform/render/PixelImage.h"

#include <string>

namespace korvel {

struct TestAdLook {
    std::string network;
    std::string placement;
};

/// A rectangle in pixels from the picture's top left.
struct PixelBox {
    float x = 0, y = 0, width = 0, height = 0;
};

struct TestAdSpec {
    int width = 0;
    int height = 0;
    /// Paints the mark into the picture; otherwise its place is left free for a label laid over it.
    bool paintTag = false;
    /// The stars and the game's line, which a picture seen from afar does without.
    bool detail = true;
    /// Pixels at the right edge kept free, for a close button laid over it.
    float rightInset = 0;
};

struct TestAdCreative {
    PixelImage image;
    /// Where the mark is, or goes.
    PixelBox tag;
};

/// "Test ad · network · placement", or without the placement when it has none.
[[nodiscard]] std::string testAdTag(const TestAdLook& look);
[[nodiscard]] TestAdCreative paintTestAdCreative(const TestAdLook& look, const TestAdSpec& spec);

} // namespace korvel
