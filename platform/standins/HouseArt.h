#pragma once
// The makers' own three games as their promotion pictures and the test ads draw them, and the small painter of RGBA
// pictures both use: gradients, soft discs, rounded boxes and text from the game's fonts.

#include "platform/render/Color.h"
#include "platform/render/PixelImage.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvel {

/// One of the makers' games: its look in the pictures, and what the promotion list says of it.
struct HouseGame {
    std::string_view slug;
    std::string_view pkg;
    std::string_view name;
    std::string_view des;
    std::uint32_t top, bottom, motif;
};

inline constexpr std::array<HouseGame, 3> kHouseGames = {{
    {"tower", "com.korvelgames.cointower", "Coin Tower", "Stack the coins up to the clouds.", 0xFFC933, 0xFF8A2B,
     0xFFF3B0},
    {"drift", "com.korvelgames.jellydrift", "Jelly Drift", "Slide a jelly car round sweet tracks.", 0xFF7BC4, 0x8E5CF0,
     0xFFD6F0},
    {"hopper", "com.korvelgames.skyhopper", "Sky Hopper", "Hop from cloud to cloud and never fall.", 0x6FD3FF, 0x3D9BFF,
     0xFFFFFF},
}};

inline constexpr std::uint32_t kHouseInk = 0x1E2850;

/// Words painted by `PixelPainter::text`.
struct PaintedText {
    std::string value;
    float size = 0;
    std::uint32_t colour = 0xFFFFFF;
    /// Navy outline, in a share of the size; 0 for none.
    float outline = 0.08f;
    /// Shrinks the words to this width in pixels; 0 lets them run.
    float maxWidth = 0;
};

class PixelPainter {
public:
    /// An opaque white picture of that size.
    PixelPainter(int width, int height);

    [[nodiscard]] int width() const { return m_image.width; }
    [[nodiscard]] int height() const { return m_image.height; }
    PixelImage take() { return std::move(m_image); }

    void put(int x, int y, Color colour, float alpha = 1);
    /// Top to bottom over the whole picture.
    void gradient(std::uint32_t top, std::uint32_t bottom);
    /// A disc with a soft edge of one pixel.
    void disc(float cx, float cy, float radius, std::uint32_t colour, float alpha = 1);
    /// A box with rounded corners and a soft edge, filled top to bottom from `top` to `bottom`.
    void roundedBox(float left, float top, float width, float height, float radius, std::uint32_t topColour,
                    std::uint32_t bottomColour, float alpha = 1);
    /// Words centred on a point; the size they took in pixels, zero when no font is at hand.
    glm::vec2 text(const PaintedText& words, float centreX, float centreY);
    /// The size the words would take.
    [[nodiscard]] static glm::vec2 measure(const PaintedText& words);

private:
    PixelImage m_image;
};

/// Each game's scenery: coins stacked in a tower, jelly drops, or clouds to hop on. About 110 pixels across at
/// scale 1, centred on (x, y).
void paintHouseMotif(PixelPainter& painter, const HouseGame& game, float x, float y, float scale);

} // namespace korvel
