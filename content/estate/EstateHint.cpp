/*
 * Prepares the menu button's hint: registerEstateHint() stores the wiggle controller under the
 * name that dressEstateButton() loads, so registration comes first. The button is left with its
 * hand hidden and its animator off, and CheckBuilding is given the hand.
 */
#include "content/estate/EstateHint.h"

#include "content/screens/ScreenArt.h"
#include "game/screens/estate/CheckBuilding.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace velmora::estate {

using namespace korvel;

void registerEstateHint() {
    AnimatorControllers::add(kHintController, [] {
        auto wiggle = std::make_shared<AnimationClip>("Wiggle", 1.2f, true);
        // The movement ends at 0.3 s; the equal keys at 0.3 and 1.2 hold the button still for 0.9
        // s before the loop repeats.
        wiggle->scale("", {{0, glm::vec3(1)}, {0.15f, glm::vec3(1.12f)}, {0.3f, glm::vec3(1)}, {1.2f, glm::vec3(1)}})
            .rotation(
                "",
                {{0, glm::vec3(0)}, {0.1f, {0, 0, 8}}, {0.2f, {0, 0, -8}}, {0.3f, glm::vec3(0)}, {1.2f, glm::vec3(0)}});
        AnimatorController c;
        c.layer("Base").state("Wiggle", wiggle);
        return c;
    });
}

void dressEstateButton(Button& button) {
    const Handle<Object> self = button.object();
    Image& hand = screens::iconImage("HandTut", self, "hand", 84, {-90, -40});
    // The hand lies over the button, so it must not catch the taps.
    hand.setRaycastTarget(false);
    hand.object().transform().setLocalEulerAngles({0, 0, -60});
    hand.object().setActive(false);
    auto& animator = button.object().add<Animator>(AnimatorControllers::load(kHintController));
    animator.setEnabled(false);
    button.object().add<CheckBuilding>().handTut = hand.object();
}

} // namespace velmora::estate
