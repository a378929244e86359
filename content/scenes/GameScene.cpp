#include "content/scenes/GameScene.h"

#include "content/Content.h"
#include "content/run/RunObjects.h"
#include "content/scene/RunLooks.h"
#include "content/screens/Flags.h"
#include "platform/scene/Scenes.h"
#include "sdk/ui/SplashLoadingCtr.h"

namespace velmora {

void registerGameScene() {
    registerContent();
    korvel::Scenes::add(
        korvel::SplashLoadingCtr::kGameScene, "Game", [] { dressRun(buildRunObjects()); },
        [] { return flagPreparation(); });
}

} // namespace velmora
