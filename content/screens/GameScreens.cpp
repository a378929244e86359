/*
 * Builds the game's screens on one canvas and hands their parts to a single UIController, which
 * also receives the root objects of the run. The build relies on those roots and the player
 * existing already. A separate set of steps decodes menu pictures before the build needs them.
 */
#include "content/screens/GameScreens.h"

#include "content/finish/FinishPanels.h"
#include "content/screens/Flags.h"
#include "content/screens/ScreenParts.h"
#include "game/screens/UIController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiOverlay.h"

namespace velmora {

using namespace korvel;

namespace {

// Looks at root objects only and takes the first match; without one the handle is empty.
Handle<Object> rootNamed(std::string_view name) {
    for (const auto& root : Engine::current().world().roots())
        if (root && root->name() == name) return root;
    return {};
}

} // namespace

void registerScreenTemplates() {
    Templates::add(screens::kRankRowTemplate, screens::buildRankRow);
}

Handle<UIController> buildGameScreens(GameManager& game) {
    // The ranking rows are copied from this template, so it has to exist before the ranking is
    // built; the check avoids registering it twice.
    if (!Templates::has(screens::kRankRowTemplate)) registerScreenTemplates();
    // Components start once the build ends, so the controller wires the buttons made after it.
    World::BuildScope build;
    game.listFlags = emojiFlags();
    Handle<Object> holder = Object::create("UIController");
    // Made before the event system, which keeps the canvas at child 0 of the holder.
    Handle<Object> canvas = Object::create("CanvasMenu", holder);
    canvas->add<Canvas>();
    auto& ui = holder->add<UIController>();
    ui.cvAudio = canvas;
    ui.eventSystem = Object::create("EventSystem", holder);
    // Later siblings lie over earlier ones, so the order of these calls is the stacking order: the
    // clouds come last to cover every other screen.
    screens::buildHud(ui, canvas);
    screens::buildContinuePanel(ui, canvas);
    buildFinishPanels(ui, canvas);
    screens::buildMenu(ui, canvas);
    screens::buildWinScreen(ui, canvas);
    screens::buildLoseScreen(ui, canvas);
    screens::buildMissions(ui, canvas);
    screens::buildSettings(ui, canvas);
    screens::buildRanking(ui, canvas);
    screens::buildSpin(ui, canvas);
    screens::buildStock(ui, canvas);
    // The shop needs a live runner; without one it is not built, and the other screens still are.
    if (auto* runner = game.player.tryGet()) screens::buildShop(ui, canvas, *runner);
    screens::buildGoldCounter(ui, canvas);
    RectTransform& banner = makeUiObject("bgbanner", canvas, {0, 0});
    ui.bgbanner = banner;
    screens::buildClouds(ui, canvas);
    // What the changes of mode hide and show again.
    ui.Character = rootNamed("Character");
    ui.BackGround = rootNamed("BackGround");
    ui.GameMng = rootNamed("GameMng");
    return ui;
}

std::vector<std::function<void()>> menuPicturePreparation() {
    // An icon takes about half a millisecond to decode from its SVG.
    constexpr std::size_t kPicturesPerStep = 8;
    return UiOverlay::preparation(screens::menuPictures(), kPicturesPerStep);
}

} // namespace velmora
