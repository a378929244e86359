#pragma once
// The menu's other-game button: it shows the current promoted game, moves on to the next after 90 s of real time,
// and only shows a game whose icon is already in the download cache.

#include "platform/render/Texture.h"
#include "sdk/ui/promo/PromoGame.h"

#include <cstdint>

namespace korvel {

class WrapperBtOtherGame : public Component {
public:
    std::int64_t timeShoPromogame = 0;
    Handle<PromoGame> gameOther;
    std::shared_ptr<PromoGameOb> gameProCurr;
    bool isfirst = true;

    void showPromoGame();

protected:
    void onActivate() override;
    void onStart() override;

private:
    void present(const std::shared_ptr<PromoGameOb>& g, TexturePtr texture);
};

/// A row of promoted-game tiles, filled with the catalogue's next games each time it shows.
class ListOtherGame : public Component {
public:
    Handle<Object> obList;
    SpritePtr spGameDef;
    int numOfItem = 3;
    Handle<PromoGame> obPref;
    bool isStart = false;
    std::vector<Handle<PromoGame>> listGames;

    void showListOther();

protected:
    void onCreate() override;
    void onActivate() override;
    void onStart() override;
};

} // namespace korvel
