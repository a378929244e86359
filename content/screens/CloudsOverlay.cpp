#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/screens/UIController.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Image.h"

#include <memory>

namespace velmora::screens {

using namespace korvel;

namespace {

/// The banks close in this long, well inside the 0.7 s that a change of mode holds them.
constexpr float kCloseSeconds = 0.45f;
constexpr float kOpenSeconds = 0.6f;
/// How far a bank slides: off its side of the widest window.
constexpr float kBankTravel = 1100;
constexpr Color kCloud{1, 1, 1, 1};
constexpr Color kCloudShade{0.74f, 0.84f, 0.98f, 1};

struct Puff {
    glm::vec2 at;
    float size;
};
// One bank covers its half of the screen and a little more, so that the two overlap in the middle.
constexpr Puff kPuffs[] = {{{-60, 560}, 420},  {{60, 300}, 460},   {{-20, 20}, 500},  {{80, -260}, 460},
                           {{-40, -540}, 440}, {{240, 420}, 360},  {{260, -60}, 380}, {{240, -440}, 360},
                           {{-200, 760}, 380}, {{-180, -760}, 380}};

void bank(Handle<Object> overlay, const char* name, float side) {
    RectTransform& half = place(name, overlay, {720, 1600}, {side < 0 ? 0.0f : 1.0f, 0.5f}, {0, 0});
    half.setPivot({side < 0 ? 0.0f : 1.0f, 0.5f});
    for (const auto& puff : kPuffs) {
        const glm::vec2 at{-side * (puff.at.x + 180), puff.at.y};
        shape(
            place("Shade", half.object(), glm::vec2(puff.size), {side < 0 ? 0.0f : 1.0f, 0.5f}, at - glm::vec2(0, 34)),
            kCloudShade, puff.size / 2)
            .setRaycastTarget(false);
    }
    for (const auto& puff : kPuffs) {
        const glm::vec2 at{-side * (puff.at.x + 180), puff.at.y};
        shape(place("Puff", half.object(), glm::vec2(puff.size), {side < 0 ? 0.0f : 1.0f, 0.5f}, at), kCloud,
              puff.size / 2)
            .setRaycastTarget(false);
    }
}

void slide(AnimationClip& clip, const char* path, float side, float from, float to, float seconds) {
    clip.channel(
        path, "x", {{0, side * from}, {seconds, side * to}},
        [](Object& bankObject, float x) {
            RectTransform& rect = RectTransform::of(bankObject);
            rect.setAnchoredPosition({x, rect.anchoredPosition().y});
        },
        [](Object& bankObject) { return RectTransform::of(bankObject).anchoredPosition().x; });
}

std::shared_ptr<const AnimatorController> cloudsController() {
    auto closing = std::make_shared<AnimationClip>(std::string(UIController::kCloudsIn), kCloseSeconds, false);
    slide(*closing, "Left", -1, kBankTravel, 0, kCloseSeconds);
    slide(*closing, "Right", 1, kBankTravel, 0, kCloseSeconds);
    auto opening = std::make_shared<AnimationClip>(std::string(UIController::kCloudsOut), kOpenSeconds, false);
    slide(*opening, "Left", -1, 0, kBankTravel, kOpenSeconds);
    slide(*opening, "Right", 1, 0, kBankTravel, kOpenSeconds);
    auto controller = std::make_shared<AnimatorController>();
    auto& layer = controller->layer("Base");
    layer.state(std::string(UIController::kCloudsIn), closing);
    layer.state(std::string(UIController::kCloudsOut), opening);
    return controller;
}

} // namespace

void buildClouds(UIController& ui, Handle<Object> canvas) {
    RectTransform& overlay = stretched("CloudSTransition", canvas);
    // Invisible, but it takes every tap while the clouds are up: a second tap would change the mode again.
    overlay.object().add<Image>().setAlpha(0);
    bank(overlay.object(), "Left", -1);
    bank(overlay.object(), "Right", 1);
    overlay.object().add<Animator>(cloudsController());
    overlay.object().setActive(false);
    ui.CloudSTransition = overlay.object();
}

} // namespace velmora::screens
