/*
 * Chooses which promoted games the menu shows and hands them to PromoGame tiles.
 * WrapperBtOtherGame keeps one current game and the time it was picked, checks the image cache,
 * and passes the result to present, the one place that updates gameProCurr. ListOtherGame builds
 * its row of tiles once in onCreate and refills it from the catalogue on each showing. Both skip
 * the activation that comes before onStart, so the first showing is not done twice.
 */
#include "sdk/ui/promo/WrapperBtOtherGame.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/CacheFiles.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/ServiceLinks.h"

namespace korvel {

void WrapperBtOtherGame::onStart() {
    isfirst = false;
    showPromoGame();
}

void WrapperBtOtherGame::onActivate() {
    if (!isfirst) showPromoGame();
}

void WrapperBtOtherGame::showPromoGame() {
    Log::info("korvelsdk: promo showPromoGame 0");
    // The tile is hidden up front, so each early return below leaves the button empty rather than
    // showing an old game.
    if (auto* tile = gameOther.tryGet()) tile->object().setActive(false);
    auto* fir = FIRhelper::Instance.tryGet();
    const std::int64_t now = ServiceLinks::realTimeMillis();
    std::shared_ptr<PromoGameOb> g;
    if (timeShoPromogame <= 0) {
        Log::info("korvelsdk: promo showPromoGame 10");
        g = fir ? fir->getGamePromo() : nullptr;
        if (!g) return;
        Log::info("korvelsdk: promo showPromoGame 100");
        // The time is stamped only once a game was found; with an empty catalogue the next showing
        // tries the first pick again.
        timeShoPromogame = now;
    } else {
        Log::info("korvelsdk: promo showPromoGame 11");
        // The times are in milliseconds: after 89,999 the current game stays, and from 90,000 the
        // next one is asked for.
        if (now - timeShoPromogame > 89'999) {
            Log::info("korvelsdk: promo showPromoGame 110");
            g = fir ? fir->nextGamePromo() : nullptr;
            if (g) {
                Log::info("korvelsdk: promo showPromoGame 1100");
                timeShoPromogame = now;
            } else {
                Log::info("korvelsdk: promo showPromoGame 1101");
                // The old time is kept here, so the next showing asks for a new game again instead
                // of waiting another full period.
                g = gameProCurr;
            }
        } else {
            Log::info("korvelsdk: promo showPromoGame 1103");
            g = gameProCurr;
        }
    }
    // gameProCurr is set only in present, so it can still be null when no earlier pick got that
    // far.
    if (!g) return;
    Log::info("korvelsdk: promo showPromoGame 2");
    const std::string name = ImageLoader::url2nameData(g->getImg(0), 1);
    const auto entry = cache::entryOf(name);
    if (g->getImg(0).empty() || !entry || !cache::exists(*entry)) return;
    auto* loader = ImageLoader::Instance.tryGet();
    if (!loader) return;
    Handle<WrapperBtOtherGame> self(this);
    loader->loadTexttureFromCache(name, 100, 100, [self, g](TexturePtr texture) {
        auto* button = self.tryGet();
        if (!button) return;
        // If the cached file yields no texture, a game that has an icon takes its place. Without
        // such a game, or without a loader, the original one is presented with no texture.
        if (texture) {
            button->present(g, texture);
            return;
        }
        auto* fir = FIRhelper::Instance.tryGet();
        auto h = fir ? fir->getGameHasIcon() : nullptr;
        auto* loader = ImageLoader::Instance.tryGet();
        if (!h || !loader) {
            button->present(g, nullptr);
            return;
        }
        loader->loadTexttureFromCache(ImageLoader::url2nameData(h->getImg(0), 1), 100, 100, [self, h](TexturePtr t) {
            if (auto* again = self.tryGet()) again->present(h, t);
        });
    });
}

void WrapperBtOtherGame::present(const std::shared_ptr<PromoGameOb>& g, TexturePtr texture) {
    gameProCurr = g;
    auto* tile = gameOther.tryGet();
    if (!tile) return;
    tile->intitGame(g);
    // A null sprite makes the tile show its default picture and request the first image by itself.
    tile->show(texture ? ImageLoader::CreateSprite(texture) : nullptr);
}

void ListOtherGame::onCreate() {
    auto* first = obPref.tryGet();
    if (!first) return;
    listGames = {first};
    const Handle<Object> holder = first->object().parent();
    // The prefab tile counts as the first item, so numOfItem 3 adds two clones and a value of 1
    // adds none.
    for (int i = 1; i < numOfItem; ++i) {
        const Handle<Object> copy = Object::clone(first->object(), holder);
        copy->transform().setLocalPosition(first->transform().localPosition());
        if (auto* tile = copy->get<PromoGame>()) listGames.push_back(tile);
    }
    for (const Handle<PromoGame>& tile : listGames) {
        if (!tile || tile->object().childCount() == 0) continue;
        Object& face = tile->object().child(0);
        RectTransform& rect = RectTransform::of(face);
        // With zero size delta and offset the face fills exactly the area between its anchors. On
        // a tile 160 units square that is 11 to 149 across and 15 to 149 up.
        rect.setAnchors({0.06875f, 0.09375001f}, {0.9312501f, 0.9312501f});
        rect.setSizeDelta({0, 0});
        rect.setAnchoredPosition({0, 0});
        if (face.childCount() > 0)
            if (auto* image = face.child(0).get<Image>()) image->setSprite(spGameDef);
    }
}

void ListOtherGame::onStart() {
    showListOther();
    isStart = true;
}

void ListOtherGame::onActivate() {
    if (isStart) showListOther();
}

void ListOtherGame::showListOther() {
    auto* fir = FIRhelper::Instance.tryGet();
    const auto games = fir ? fir->getListGamePromo(numOfItem) : std::nullopt;
    auto* list = obList.tryGet();
    if (!games || games->empty()) {
        if (list) list->setActive(false);
        return;
    }
    if (list) list->setActive(true);
    for (std::size_t k = 0; k < listGames.size(); ++k) {
        auto* tile = listGames[k].tryGet();
        if (!tile) continue;
        // Tiles beyond the number of games are switched off: two games in a row of three hide the
        // third tile.
        if (k < games->size()) {
            // Binding comes before show, which reads the game from the tile.
            tile->intitGame((*games)[k]);
            tile->object().setActive(true);
            tile->show(nullptr);
        } else {
            tile->object().setActive(false);
        }
    }
}

} // namespace korvel
