#include "content/scenes/GameScene.h"

#include "content/Content.h"
#include "content/run/RunObjects.h"
#include "content/scene/RunLooks.h"
#include "content/screens/Flags.h"
#include "content/screens/GameScreens.h"
#include "platform/render/Renderer.h"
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
            for (auto& step : menuPicturePreparation()) steps.push_back(std::move(step));
            // Last: the steps before spare the build frame, and what is not warmed up by the build is readied as
            // it is first drawn, as it would be without.
            if (auto* renderer = korvel::Renderer::current())
                for (int part = 0; part < renderer->warmUpParts(); ++part)
                    steps.emplace_back([part] {
                        if (auto* current = korvel::Renderer::current()) current->warmUpPrograms(part);
                    });
            return steps;
        });
}

} // namespace velmora
