#include "platform/standins/TestAdCreative.h"

#include "platform/standins/HouseArt.h"

#include <algorithm>
#include <cstdint>

namespace korvel {
namespace {

constexpr std::uint32_t kGoTop = 0x62E37F;
constexpr std::uint32_t kGo = 0x3ECF5E;
constexpr std::uint32_t kGoLip = 0x24974A;
constexpr std::uint32_t kWhite = 0xFFFFFF;
/// About how wide a game's motif is at scale 1, in pixels.
constexpr float kMotifWidth = 110;
/// Below this many pixels on its longer side, a creative is only the game's icon.
constexpr float kIconPixels = 300;

/// The same game for the same network and placement, so that an ad looks alike each time it shows.
const HouseGame& gameFor(const TestAdLook& look) {
    std::uint32_t hash = 2166136261u;
    for (const std::string* part : {&look.network, &look.placement})
        for (const char c : *part) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return kHouseGames[hash % kHouseGames.size()];
}

struct Layout {
    PixelPainter& p;
    const HouseGame& game;
    float w, h;

    /// The game's colours with a soft light in a corner; more lights cost more than they show on the frame the
    /// ad opens.
    void backdrop() {
        p.gradient(game.top, game.bottom);
        p.disc(w * 0.9f, h * 0.08f, std::max(w, h) * 0.22f, kWhite, 0.10f);
    }

    /// A four-pointed glint.
    void sparkle(float cx, float cy, float size) {
        p.roundedBox(cx - size / 2, cy - size * 0.09f, size, size * 0.18f, size * 0.09f, kWhite, kWhite, 0.9f);
        p.roundedBox(cx - size * 0.09f, cy - size / 2, size * 0.18f, size, size * 0.09f, kWhite, kWhite, 0.9f);
        p.disc(cx, cy, size * 0.16f, kWhite);
    }

    /// The game's scenery on a glow among a few glints, fitted to a square of that side.
    void picture(float cx, float cy, float side) {
        p.disc(cx, cy, side * 0.5f, kWhite, 0.22f);
        p.disc(cx, cy, side * 0.38f, kWhite, 0.22f);
        paintHouseMotif(p, game, cx, cy, side * 0.8f / kMotifWidth);
        sparkle(cx - side * 0.42f, cy - side * 0.3f, side * 0.1f);
        sparkle(cx + side * 0.4f, cy - side * 0.12f, side * 0.14f);
        sparkle(cx + side * 0.3f, cy + side * 0.34f, side * 0.08f);
    }

    /// The game's icon: its scenery on a rounded tile with a white rim.
    void icon(float left, float top, float side) {
        p.roundedBox(left, top, side, side, side * 0.24f, kWhite, kWhite);
        const float rim = side * 0.07f;
        p.roundedBox(left + rim, top + rim, side - 2 * rim, side - 2 * rim, side * 0.19f, game.top, game.bottom);
        paintHouseMotif(p, game, left + side / 2, top + side / 2, side * 0.7f / kMotifWidth);
    }

    void name(float cx, float cy, float size, float maxWidth) {
        p.text({std::string(game.name), size, kWhite, 0.09f, maxWidth}, cx, cy);
    }

    void stars(float cx, float cy, float size) { p.text({"⭐⭐⭐⭐⭐  4.8", size, kWhite, 0.08f}, cx, cy); }

    /// The game's line on one line, narrowed to the width rather than broken with a word left alone below.
    void line(float cx, float cy, float size, float width) {
        p.text({std::string(game.des), size, kWhite, 0.08f, width}, cx, cy);
    }

    /// A fat green button with a darker lower lip.
    void action(float cx, float cy, float width, float height, const char* label) {
        const float lip = height * 0.12f;
        const float top = cy - height / 2;
        p.roundedBox(cx - width / 2, top + lip, width, height, height * 0.45f, kGoLip, kGoLip);
        p.roundedBox(cx - width / 2, top, width, height, height * 0.45f, kGoTop, kGo);
        p.text({label, height * 0.5f, kWhite, 0.1f, width * 0.85f}, cx, cy);
    }

    /// The mark, navy on a white pill sized to it, centred in the box.
    void tag(const PixelBox& box, const std::string& words) {
        const PaintedText mark{words, box.height * 0.62f, kHouseInk, 0, box.width - box.height};
        const float width = PixelPainter::measure(mark).x + box.height;
        if (width <= box.height) return;
        p.roundedBox(box.x + (box.width - width) / 2, box.y, width, box.height, box.height / 2, kWhite, kWhite, 0.92f);
        p.text(mark, box.x + box.width / 2, box.y + box.height / 2);
    }
};

} // namespace

std::string testAdTag(const TestAdLook& look) {
    return "Test ad · " + look.network + (look.placement.empty() ? "" : " · " + look.placement);
}

TestAdCreative paintTestAdCreative(const TestAdLook& look, const TestAdSpec& spec) {
    const int width = std::max(1, spec.width);
    const int height = std::max(1, spec.height);
    PixelPainter painter(width, height);
    Layout l{painter, gameFor(look), static_cast<float>(width), static_cast<float>(height)};
    const float w = l.w;
    const float h = l.h;
    const float aspect = w / h;
    l.backdrop();
    PixelBox tag;
    if (aspect < 2.6f && std::max(w, h) < kIconPixels) {
        // An icon: the game's tile, with the mark across its foot.
        const float side = std::min(w, h) * 0.94f;
        l.icon((w - side) / 2, (h - side) / 2, side);
        tag = {0, h * 0.7f, w, h * 0.26f};
    } else if (aspect >= 2.6f) {
        // A strip: the icon, the name over the mark, and the button.
        const float side = h * 0.8f;
        const float gap = h * 0.12f;
        l.icon(h * 0.1f, h * 0.1f, side);
        const float buttonWidth = std::min(w * 0.26f, h * 2.8f);
        const float buttonRight = w - spec.rightInset - gap;
        l.action(buttonRight - buttonWidth / 2, h * 0.47f, buttonWidth, h * 0.56f, "PLAY");
        const float left = h * 0.1f + side + gap;
        const float column = std::max(1.0f, buttonRight - buttonWidth - gap - left);
        l.name(left + column / 2, h * 0.34f, h * 0.38f, column);
        tag = {left, h * 0.6f, column, h * 0.3f};
    } else if (aspect >= 1.45f) {
        // A wide board: the picture on the left, the name and the button on the right.
        const float top = h * 0.12f;
        l.picture(w * 0.26f, h * 0.56f, std::min(w * 0.44f, h * 0.72f));
        const float cx = w * 0.71f;
        const float column = w * 0.5f;
        l.name(cx, h * 0.36f, std::min(w * 0.1f, h * 0.18f), column * 0.95f);
        if (spec.detail) l.stars(cx, h * 0.53f, h * 0.07f);
        l.action(cx, h * 0.74f, column * 0.72f, h * 0.19f, "PLAY FREE");
        tag = {w * 0.03f, h * 0.025f, w * 0.6f, top * 0.7f};
    } else if (aspect >= 0.8f) {
        // A near-square board: the picture above the name and the button.
        l.picture(w * 0.5f, h * 0.4f, std::min(w * 0.6f, h * 0.46f));
        l.name(w * 0.5f, h * 0.7f, std::min(w * 0.14f, h * 0.15f), w * 0.9f);
        l.action(w * 0.5f, h * 0.865f, w * 0.5f, h * 0.14f, "PLAY FREE");
        tag = {w * 0.05f, h * 0.03f, w * 0.9f, h * 0.11f};
    } else if (spec.detail) {
        // A full screen: the picture, the name, its stars and line, the button, and the mark under it, all above
        // the banner strip that a screen may show under the ad.
        l.picture(w * 0.5f, h * 0.32f, std::min(w * 0.8f, h * 0.36f));
        l.name(w * 0.5f, h * 0.555f, std::min(w * 0.13f, h * 0.07f), w * 0.88f);
        l.stars(w * 0.5f, h * 0.615f, std::min(w * 0.055f, h * 0.03f));
        l.line(w * 0.5f, h * 0.685f, std::min(w * 0.05f, h * 0.028f), w * 0.88f);
        l.action(w * 0.5f, h * 0.785f, w * 0.72f, std::min(w * 0.16f, h * 0.075f), "PLAY FREE");
        tag = {w * 0.1f, h * 0.85f, w * 0.8f, h * 0.04f};
    } else {
        // A tall board seen from afar: a bigger picture, name and button.
        l.picture(w * 0.5f, h * 0.36f, std::min(w * 0.9f, h * 0.44f));
        l.name(w * 0.5f, h * 0.66f, std::min(w * 0.16f, h * 0.08f), w * 0.9f);
        l.action(w * 0.5f, h * 0.83f, w * 0.8f, std::min(w * 0.2f, h * 0.1f), "PLAY FREE");
        tag = {w * 0.04f, h * 0.025f, w * 0.92f, h * 0.05f};
    }
    if (spec.paintTag) l.tag(tag, testAdTag(look));
    return {painter.take(), tag};
}

} // namespace korvel
