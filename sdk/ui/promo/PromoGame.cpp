/*
 * Drives one promoted-game tile from binding to click. intitGame binds a game and must come before
 * show, which puts up the icon and then requests the further images. Those land in the game's
 * ListTT, and once every slot is filled a routine flips through them. Loads finish later, so their
 * callbacks hold a handle to the tile and compare the binding number before they touch anything.
 */
#include "sdk/ui/promo/PromoGame.h"

#include "platform/clients/AttributionClient.h"
#include "platform/core/Time.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"

namespace korvel {
namespace {
constexpr std::string_view kThisApp = "com.velmora.doruzivudar3a";
}

void PromoGame::intitGame(Button* bt, Image* img, std::shared_ptr<PromoGameOb> g) {
    uiBt = bt;
    uiImg = img;
    intitGame(std::move(g));
}

void PromoGame::intitGame(std::shared_ptr<PromoGameOb> g) {
    ++m_binding;
    gameOb = std::move(g);
    idxImg = 0;
    isLoadOk = false;
    if (auto* button = uiBt.tryGet()) {
        // Old subscriptions go first, so a tile bound several times still reports one click per
        // tap.
        button->onClick.clear();
        button->onClick.subscribe(*this, [this] {
            if (gameOb) onclickOtherGame();
        });
    }
}

void PromoGame::clearImages() {
    // The flip-book reads the list, so it stops whenever the list is emptied.
    if (isani) stop(m_flipBook);
    isani = false;
    if (gameOb) gameOb->ListTT.clear();
    m_loaded.clear();
}

void PromoGame::show(SpritePtr sp) {
    auto* image = uiImg.tryGet();
    if (!image || !gameOb || gameOb->getImg(0).empty()) return;
    // Without a ready sprite the tile shows the default one and fetches the first image itself;
    // the rest of the setup then happens in the callback.
    if (!sp) {
        image->setSprite(spDefault);
        const int binding = m_binding;
        Handle<PromoGame> self(this);
        ImageLoader::loadImageTexture(gameOb->getImg(0), 100, 100, [self, binding](TexturePtr texture) {
            auto* tile = self.tryGet();
            if (!tile || tile->m_binding != binding || !texture || !tile->gameOb) return;
            // The list is emptied first so that the icon becomes frame 0, which loadNextImgs
            // relies on when it numbers the others from 1.
            tile->clearImages();
            // This has to be true before the object is activated, because onActivate logs no
            // impression without it.
            tile->isLoadOk = true;
            tile->object().setActive(true);
            SpritePtr made = ImageLoader::CreateSprite(texture);
            if (auto* img = tile->uiImg.tryGet()) img->setSprite(made);
            tile->m_loaded.push_back(made);
            tile->gameOb->ListTT.push_back(made);
            tile->loadNextImgs();
        });
        return;
    }
    clearImages();
    isLoadOk = true;
    image->setSprite(sp);
    gameOb->ListTT.push_back(sp);
    object().setActive(true);
    loadNextImgs();
}

void PromoGame::loadNextImgs() {
    isani = false;
    if (!gameOb || gameOb->listImgs.size() < 2) return;
    const int binding = m_binding;
    Handle<PromoGame> self(this);
    for (std::size_t i = 1; i < gameOb->listImgs.size(); ++i) {
        // An empty slot is reserved for each image, so arrival order does not matter. With three
        // images the list starts as icon, null, null; if image 2 arrives first it fills slot 2,
        // and the animation waits until slot 1 is filled too.
        gameOb->ListTT.push_back(nullptr);
        ImageLoader::loadImageTexture(gameOb->listImgs[i], 100, 100, [self, binding, i](TexturePtr texture) {
            auto* tile = self.tryGet();
            if (!tile || tile->m_binding != binding || !texture || !tile->gameOb) return;
            auto& frames = tile->gameOb->ListTT;
            SpritePtr made = ImageLoader::CreateSprite(texture);
            tile->m_loaded.push_back(made);
            if (i < frames.size())
                frames[i] = made;
            else
                frames.push_back(made);
            const bool complete = std::all_of(frames.begin(), frames.end(), [](const SpritePtr& s) { return s; });
            if (complete && !tile->isani) tile->startAnimation();
        });
    }
}

void PromoGame::startAnimation() {
    isani = true;
    idxImg = 0;
    m_flipBook = start(animate());
}

Routine PromoGame::animate() {
    while (gameOb && !gameOb->ListTT.empty()) {
        auto& frames = gameOb->ListTT;
        if (idxImg >= static_cast<int>(frames.size())) idxImg = 0;
        if (auto* image = uiImg.tryGet(); image && frames[static_cast<std::size_t>(idxImg)])
            image->setSprite(frames[static_cast<std::size_t>(idxImg)]);
        co_await seconds(0.3f);
        ++idxImg;
        // After the last frame the index wraps and that frame stays up for the longer pause. Three
        // frames take 3 x 0.3 s plus 3.5 s, so a round lasts 4.4 s.
        if (gameOb && idxImg >= static_cast<int>(gameOb->ListTT.size())) {
            idxImg = 0;
            co_await seconds(3.5f);
        }
    }
    isani = false;
}

void PromoGame::onActivate() {
    if (!isLoadOk || !gameOb) return;
    if (auto* client = AttributionClient::current())
        client->logCrossPromoteImpression(gameOb->appid, "cross_promo_campaign",
                                          {{"af_promo_appid", std::string(kThisApp)}});
}

void PromoGame::onclickOtherGame() {
    if (!gameOb) return;
    // The local copy keeps the game alive through both calls, even if one of them rebinds this
    // tile.
    const auto game = gameOb;
    if (auto* fir = FIRhelper::Instance.tryGet()) fir->onClickPromoGame(game);
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->onClickAd();
}

void PromoGame::onDestroy() {
    if (!isLoadOk) return;
    isLoadOk = false;
    clearImages();
    if (gameOb) gameOb->listImgs.clear();
}

} // namespace korvel
