#include "content/scenes/GameScene.h"

#include "content/run/RunObjects.h"
#include "platform/scene/Scenes.h"
#include "sdk/ui/SplashLoadingCtr.h"

namespace velmora {

void registerGameScene() {
    korvel::Scenes::add(korvel::SplashLoadingCtr::kGameScene, "Game", [] { buildRunObjects(); });
}

} // namespace velmora
