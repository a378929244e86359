#include "platform/standins/HousePromotion.h"

#include "platform/core/Json.h"
#include "platform/standins/HouseArt.h"

namespace korvel {
namespace {

PixelImage horizontal(const HouseGame& game) {
    PixelPainter canvas(556, 256);
    canvas.gradient(game.top, game.bottom);
    paintHouseMotif(canvas, game, 440, 130, 1.6f);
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

PixelImage icon(const HouseGame& game) {
    PixelPainter canvas(100, 100);
    canvas.gradient(game.top, game.bottom);
    paintHouseMotif(canvas, game, 50, 46, 0.7f);
    canvas.text({std::string(game.name.substr(0, 1)), 44}, 50, 70);
    return canvas.take();
}

} // namespace

std::string HousePromotion::catalogue() {
    JsonValue games = JsonValue::array();
    for (const HouseGame& game : kHouseGames) {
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
