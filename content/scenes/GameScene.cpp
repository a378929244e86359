#include "content/scenes/GameScene.h"

#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "sdk/ui/SplashLoadingCtr.h"

namespace velmora {

void registerGameScene() {
    // The run's objects go here; until then the scene holds one root, so that the splash has a scene to hand to.
    korvel::Scenes::add(korvel::SplashLoadingCtr::kGameScene, "Game", [] { korvel::Object::create("Game"); });
}

} // namespace velmora
