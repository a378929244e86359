#include "content/scenes/GameScene.h"

#include "content/Content.h"
#include "content/run/RunObjects.h"
#include "content/scene/RunLooks.h"
#include "content/screens/Flags.h"
#include "content/screens/GameScreens.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "sdk/ui/SplashLoadingCtr.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace velmora {
namespace {

/// The renderer's programs readied a part a step beside the other steps: a part only asks, and the drawing is the
/// next frame's, so the two share a frame of the loading screen. One after the other, the shortest loading screen
/// built the scene before the last ten parts, whose programs were then readied in the build's frame.
std::vector<std::function<void()>> besideProgramsReadied(std::vector<std::function<void()>> steps) {
    auto* renderer = korvel::Renderer::current();
    const std::size_t parts = renderer ? static_cast<std::size_t>(renderer->warmUpParts()) : 0;
    std::vector<std::function<void()>> paired;
    for (std::size_t i = 0; i < std::max(steps.size(), parts); ++i) {
        std::function<void()> other = i < steps.size() ? std::move(steps[i]) : nullptr;
        paired.emplace_back([part = i < parts ? static_cast<int>(i) : -1, other = std::move(other)] {
            if (auto* current = korvel::Renderer::current(); current && part >= 0) current->warmUpPrograms(part);
            if (other) other();
        });
    }
    return paired;
}

} // namespace

void registerGameScene() {
    registerContent();
    korvel::Scenes::add(
        korvel::SplashLoadingCtr::kGameScene, "Game", [] { dressRun(buildRunObjects()); },
        [] {
            auto steps = flagPreparation();
            for (auto& step : emotePreparation()) steps.push_back(std::move(step));
            for (auto& step : soundPreparation()) steps.push_back(std::move(step));
            for (auto& step : menuPicturePreparation()) steps.push_back(std::move(step));
            // What a load let through sooner leaves undone is done by the build, or readied as it is first drawn,
            // as it would be without.
            return besideProgramsReadied(std::move(steps));
        });
}

} // namespace velmora
