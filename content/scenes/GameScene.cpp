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
        [] {
            auto steps = flagPreparation();
            for (auto& step : emotePreparation()) steps.push_back(std::move(step));
            for (auto& step : soundPreparation()) steps.push_back(std::move(step));
            return steps;
        });
}

} // namespace velmora
