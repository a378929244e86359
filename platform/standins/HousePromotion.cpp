#include "platform/standins/HousePromotion.h"

#include "platform/core/Json.h"
#include "platform/render/Color.h"
#include "platform/ui/TextCache.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvel {
namespace {

/// One of the makers' games: its look in the pictures, and what the list says of it.
struct HouseGame {
    std::string_view slug;
    std::string_view pkg;
    std::string_view name;
    std::string_view des;
    std::uint32_t top, bottom, motif;
};

constexpr std::array<HouseGame, 3> kGames = {{
    {"tower", "com.korvelgames.cointower", "Coin Tower", "Stack the coins up to the clouds.", 0xFFC933, 0xFF8A2B,
     0xFFF3B0},
    {"drift", "com.korvelgames.jellydrift", "Jelly Drift", "Slide a jelly car round sweet tracks.", 0xFF7BC4, 0x8E5CF0,
     0xFFD6F0},
    {"hopper", "com.korvelgames.skyhopper", "Sky Hopper", "Hop from cloud to cloud and never fall.", 0x6FD3FF, 0x3D9BFF,
     0xFFFFFF},
}};

constexpr std::uint32_t kInk = 0x1E2850;

struct Canvas {
    PixelImage image;

    Canvas(int width, int height) {
        image.width = width;
        image.height = height;
        image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
    }

    void put(int x, int y, Color colour, float alpha = 1) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height || alpha <= 0) return;
        std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(p[c] * (1 - alpha) + colour[c] * 255 * alpha);
        p[3] = 255;
    }

    void gradient(std::uint32_t top, std::uint32_t bottom) {
        for (int y = 0; y < image.height; ++y) {
            const float t = static_cast<float>(y) / static_cast<float>(std::max(1, image.height - 1));
            const Color colour = rgb(top) * (1 - t) + rgb(bottom) * t;
            for (int x = 0; x < image.width; ++x) put(x, y, colour);
        }
    }

    /// A disc with a soft edge of one pixel.
    void disc(float cx, float cy, float radius, std::uint32_t colour, float alpha = 1) {
        for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
            for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                put(x, y, rgb(colour), alpha * std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
            }
    }

    void text(const std::string& value, float size, std::uint32_t colour, float centreX, float centreY) {
        auto* cache = TextCache::current();
        if (!cache) return;
        TextRequest request;
        request.runs.push_back({value, rgb(colour)});
        request.style.pixelSize = size;
        request.style.outlineColor = rgb(kInk);
        request.style.outlinePixels = size * 0.08f;
        const auto bitmap = cache->get(request);
        if (!bitmap) return;
        const int left = static_cast<int>(centreX) - bitmap->width / 2;
        const int top = static_cast<int>(centreY) - bitmap->height / 2;
        for (int y = 0; y < bitmap->height; ++y)
            for (int x = 0; x < bitmap->width; ++x) {
                const std::uint8_t* s = &bitmap->pixels[(static_cast<std::size_t>(y) * bitmap->width + x) * 4];
                put(left + x, top + y, Color(s[0], s[1], s[2], 255) / 255.0f, s[3] / 255.0f);
            }
    }
};

/// Each game's scenery: coins stacked in a tower, jelly drops, or clouds to hop on.
void motif(Canvas& canvas, const HouseGame& game, float x, float y, float scale) {
    if (game.slug == "tower") {
        for (int i = 0; i < 6; ++i) {
            const float cy = y + 40 * scale - static_cast<float>(i) * 14 * scale;
            canvas.disc(x + static_cast<float>(i % 2) * 4 * scale, cy, 26 * scale, 0xC98A12);
            canvas.disc(x + static_cast<float>(i % 2) * 4 * scale, cy - 3 * scale, 24 * scale, game.motif);
        }
    } else if (game.slug == "drift") {
        canvas.disc(x - 30 * scale, y + 20 * scale, 30 * scale, game.motif, 0.9f);
        canvas.disc(x + 25 * scale, y - 10 * scale, 22 * scale, 0xFFFFFF, 0.8f);
        canvas.disc(x + 35 * scale, y + 35 * scale, 14 * scale, game.motif, 0.9f);
    } else {
        for (const auto& [dx, dy] : {std::pair{-30.0f, 20.0f}, {0.0f, 8.0f}, {30.0f, 20.0f}})
            canvas.disc(x + dx * scale, y + dy * scale, 24 * scale, game.motif);
        canvas.disc(x, y - 30 * scale, 12 * scale, 0xF0484E);
    }
}

PixelImage horizontal(const HouseGame& game) {
    Canvas canvas(556, 256);
    canvas.gradient(game.top, game.bottom);
    motif(canvas, game, 440, 130, 1.6f);
    canvas.text(std::string(game.name), 64, 0xFFFFFF, 200, 104);
    canvas.text("PLAY FREE", 34, 0xFFFFFF, 200, 178);
    return std::move(canvas.image);
}

PixelImage vertical(const HouseGame& game) {
    Canvas canvas(256, 292);
    canvas.gradient(game.top, game.bottom);
    motif(canvas, game, 128, 110, 1.5f);
    canvas.text(std::string(game.name), 40, 0xFFFFFF, 128, 232);
    return std::move(canvas.image);
}

PixelImage icon(const HouseGame& game) {
    Canvas canvas(100, 100);
    canvas.gradient(game.top, game.bottom);
    motif(canvas, game, 50, 46, 0.7f);
    canvas.text(std::string(game.name.substr(0, 1)), 44, 0xFFFFFF, 50, 70);
    return std::move(canvas.image);
}

} // namespace

std::string HousePromotion::catalogue() {
    JsonValue games = JsonValue::array();
    for (const HouseGame& game : kGames) {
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
    for (const HouseGame& game : kGames) {
        const std::string folder = "/" + std::string(game.slug) + "/";
        if (!path.starts_with(folder)) continue;
        const std::string_view file = path.substr(folder.size());
        if (file == "h.png") return horizontal(game);
        if (file == "v.png") return vertical(game);
        if (file == "icon.png") return icon(game);
    }
    return std::nullopt;
}

} // namespace korvel
