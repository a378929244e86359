/*
 * Writes the promotion list as JSON and paints the pictures that list points to. Both halves walk
 * kHouseGames and build paths from the slug and the same three file names, so a file name changed
 * in catalogue() must change in picture() too. Pictures are painted afresh at each request and
 * nothing is kept between calls.
 */
#include "platform/standins/HousePromotion.h"

#include "platform/core/Json.h"
#include "platform/standins/HouseArt.h"

#include <tuple>

namespace korvel {
namespace {

PixelImage horizontal(const HouseGame& game) {
    PixelPainter canvas(556, 256);
    // The gradient must come first, since it overwrites the whole canvas.
    canvas.gradient(game.top, game.bottom);
    paintHouseMotif(canvas, game, 440, 130, 1.6f);
    // Only text and size are given, so the words are white and outlined, with no width limit: a
    // longer name would run on towards the motif at the right.
    canvas.text({std::string(game.name), 64}, 200, 104);
    canvas.text({"PLAY FREE", 34}, 200, 178);
    return canvas.take();
}

PixelImage vertical(const HouseGame& game) {
    PixelPainter canvas(256, 292);
    canvas.gradient(game.top, game.bottom);
    paintHouseMotif(canvas, game, 128, 110, 1.5f);
    canvas.text({std::string(game.name), 40}, 128, 232);
    return canvas.take();
}

/// The icon's own picture, filling the tile without a word: a coin tower, a jelly car, or a hopper over clouds.
void iconPicture(PixelPainter& canvas, const HouseGame& game, float size) {
    // One hundredth of the tile's side, so the numbers below read as percentages: 1.6 pixels for a
    // tile of 160.
    const float u = size / 100;
    const float mid = size / 2;
    if (game.slug == "tower") {
        for (int i = 0; i < 5; ++i) {
            // Even coins sit 3 units left and odd ones 3 right, which makes the stack sway.
            const float cx = mid + static_cast<float>(i % 2 == 0 ? -3 : 3) * u;
            const float cy = mid + (24 - static_cast<float>(i) * 12) * u;
            canvas.disc(cx, cy + 3 * u, 21 * u, kHouseInk);
            canvas.disc(cx, cy, 20 * u, 0xC98A12);
            canvas.disc(cx, cy - 3 * u, 18 * u, game.motif);
        }
        canvas.disc(mid - 8 * u, mid - 30 * u, 4 * u, 0xFFFFFF, 0.9f);
    } else if (game.slug == "drift") {
        for (const auto& [dx, dy, r] : {std::tuple{-18.0f, 4.0f, 20.0f}, {0.0f, -6.0f, 24.0f}, {20.0f, 4.0f, 20.0f}}) {
            // Two units lower and two larger, so the ink meets the top of the fill and shows 4
            // units below it. Each later lobe's ink also covers part of the one before, which
            // draws a seam between them.
            canvas.disc(mid + dx * u, mid + (dy + 2) * u, (r + 2) * u, kHouseInk);
            canvas.disc(mid + dx * u, mid + dy * u, r * u, game.motif);
        }
        canvas.disc(mid - 6 * u, mid - 14 * u, 8 * u, 0xFFFFFF, 0.85f);
        for (const float dx : {-20.0f, 20.0f}) {
            canvas.disc(mid + dx * u, mid + 26 * u, 12 * u, kHouseInk);
            canvas.disc(mid + dx * u, mid + 26 * u, 5 * u, 0xFFFFFF);
        }
    } else {
        for (const auto& [dx, dy, r] : {std::tuple{-24.0f, 24.0f, 18.0f}, {0.0f, 14.0f, 24.0f}, {24.0f, 24.0f, 18.0f}})
            canvas.disc(mid + dx * u, mid + dy * u, r * u, game.motif);
        canvas.disc(mid, mid - 24 * u, 17 * u, kHouseInk);
        canvas.disc(mid, mid - 24 * u, 15 * u, 0xF0484E);
        canvas.disc(mid - 5 * u, mid - 29 * u, 5 * u, 0xFFFFFF, 0.9f);
    }
}

PixelImage icon(const HouseGame& game) {
    constexpr int kIconPixels = 160;
    PixelPainter canvas(kIconPixels, kIconPixels);
    canvas.gradient(game.top, game.bottom);
    iconPicture(canvas, game, kIconPixels);
    return canvas.take();
}

} // namespace

std::string HousePromotion::catalogue() {
    JsonValue games = JsonValue::array();
    for (const HouseGame& game : kHouseGames) {
        // kBase ends in a slash and the slug adds another, so the path after the host has the form
        // "/tower/h.png" that picture() matches.
        const std::string base = std::string(kBase) + std::string(game.slug) + "/";
        JsonValue entry = JsonValue::object();
        entry.set("pkg", std::string(game.pkg));
        entry.set("name", std::string(game.name));
        entry.set("appid", std::string(game.pkg));
        entry.set("icon", base + "icon.png");
        entry.set("link", "");
        entry.set("des", std::string(game.des));
        entry.set("ad_h", base + "h.png");
        entry.set("ad_v", base + "v.png");
        games.push(std::move(entry));
    }
    JsonValue list = JsonValue::object();
    list.set("ver", 1);
    list.set("games", std::move(games));
    return list.dump();
}

std::optional<PixelImage> HousePromotion::picture(std::string_view path) {
    for (const HouseGame& game : kHouseGames) {
        // Both slashes belong to the match, so a longer folder name that merely starts with a slug
        // is not taken for it.
        const std::string folder = "/" + std::string(game.slug) + "/";
        if (!path.starts_with(folder)) continue;
        const std::string_view file = path.substr(folder.size());
        if (file == "h.png") return horizontal(game);
        if (file == "v.png") return vertical(game);
        if (file == "icon.png") return icon(game);
    }
    // Reached for an unknown folder and also for an unknown file in a known one.
    return std::nullopt;
}

} // namespace korvel
