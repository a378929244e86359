/*
 * Builds the game scene with its screens and gives tests a player's view of it: tap a widget, ask
 * whether something is shown, read the gold. The constructor clears the input and adds the UI
 * system, startScreens() builds the objects, and the destructor undoes both in reverse order.
 */
#include "tests/game/screens/ScreensFixture.h"

#include "content/run/RunObjects.h"
#include "content/screens/GameScreens.h"
#include "platform/scene/World.h"
#include "platform/ui/Input.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"

namespace velmora::testing {

using namespace korvel;

ScreensFixture::ScreensFixture() {
    Input::reset();
    engine.addSystem(uiSystem);
}

ScreensFixture::~ScreensFixture() {
    // The objects are destroyed and freed while the UI system is still part of the engine, and the
    // system is removed afterwards.
    for (const auto& root : engine.world().roots()) Object::destroy(root);
    engine.world().freeDestroyed();
    engine.removeSystem(uiSystem);
    Input::reset();
}

void ScreensFixture::startScreens() {
    {
        // The scope closes before the first frames run, so they see the finished scene.
        World::BuildScope build;
        auto sdk = Object::create("SDKManager");
        sdk->add<SDKManager>().IndexSceneLoading = 0;
        Object::create("FIRhelper")->add<FIRhelper>();
        buildRunObjects();
    }
    frames(3);
}

bool ScreensFixture::tapWidget(std::string_view name) {
    // The search covers just what a tap can reach now, so a hidden or covered widget gives false
    // even though it exists.
    for (const auto& object : uiSystem.tappableObjects()) {
        if (!object || object->name() != name) continue;
        const auto centre = UiSystem::centreOf(*object);
        const glm::vec2 at = uiSystem.screen().toPointer(*centre);
        // Press and release get an input frame and an engine frame each, so the UI sees them as
        // two separate events.
        Input::beginFrame();
        Input::mouseButton(0, true, at);
        frame();
        Input::beginFrame();
        Input::mouseButton(0, false, at);
        frame();
        Input::beginFrame(); // the fixture's frames do not open input frames: leave none behind
        return true;
    }
    return false;
}

bool ScreensFixture::shown(std::string_view name) {
    // The first match in root order decides when a name occurs more than once; an unknown name
    // counts as not shown.
    for (const auto& root : engine.world().roots()) {
        if (root->name() == name) return root->activeInHierarchy();
        if (auto found = root->findDescendant(name)) return found->activeInHierarchy();
    }
    return false;
}

int ScreensFixture::gold() {
    return GameRes::getRes(RES_type::GOLD, 0);
}

} // namespace velmora::testing
