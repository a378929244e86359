#pragma once
// One promoted-game tile: an image button with the game's icon, a flip-book of its further images, an attribution
// impression each time it shows, and the catalogue's click on a tap.

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sdk/core/PromoGameOb.h"

#include <memory>

namespace korvel {

class PromoGame : public Component {
public:
    std::shared_ptr<PromoGameOb> gameOb;
    Handle<Button> uiBt;
    Handle<Image> uiImg;
    SpritePtr spDefault;
    int idxImg = 0;
    bool isani = false;
    bool isLoadOk = false;

    void intitGame(Button* bt, Image* img, std::shared_ptr<PromoGameOb> g);
    void intitGame(std::shared_ptr<PromoGameOb> g);
    void show(SpritePtr sp);
    void onclickOtherGame();

protected:
    void onActivate() override;
    void onDestroy() override;

private:
    void loadNextImgs();
    void clearImages();
    void startAnimation();
    Routine animate();
    /// Raised at every binding, so that an image asked for an earlier game is dropped when it arrives.
    int m_binding = 0;
    /// The sprites this tile made from loaded textures, which only it may let go.
    std::vector<SpritePtr> m_loaded;
    RoutineHandle m_flipBook;
};

} // namespace korvel
