/*
 * Creates the run's objects and wires them to each other: sound, level builder with its pool,
 * background, runner and game manager. The order follows the needs: the runner exists before the
 * manager that points to it, and the screens come last because they are built from the manager.
 * The runner's pieces are gathered in one Parts value and attached in a single step at the end.
 * The handles returned are what dressRun later uses to add lights, effects and outfits. Effects
 * can be loaded beforehand through soundPreparation, which works from the same list of names.
 */
#include "content/run/RunObjects.h"

#include "content/screens/GameScreens.h"

#include "game/run/AddMoney.h"
#include "game/run/AudioManager.h"
#include "game/run/ChangeEnvoirments.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/Singleton.h"
#include "game/run/fight/FTPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/scene/PoolManager.h"
#include "platform/scene/SpawnPool.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kRunnerRadius = 0.35f;
constexpr float kRunnerHeight = 1.72f;
// A starting place for the notes on the back; dressRunner later sets the anchor's position and
// angles again.
constexpr glm::vec3 kNoteAnchor{0, 1.25f, -0.25f};
constexpr glm::vec3 kFeet{0, 0.05f, 0};
// The rig is not rotated, so its offset adds to the camera's: the camera ends up 3.4 to the side
// of the runner, 4.7 above and 7.5 behind.
constexpr glm::vec3 kRigOnRunner{-1.1f, 0, 0};
// Behind, above and to one side, so that gaps and heights can be judged.
constexpr glm::vec3 kCameraInRig{4.5f, 4.7f, -7.5f};
constexpr glm::vec3 kCameraAngles{20, -25, 0};

// Every clip the run asks for by name; a missing file plays nothing.
constexpr const char* kEffects[] = {
    "AppError",    "Button",         "ChangeBillionare", "ChangeDecent", "ChangeHobo", "ChangePoor", "ChangeRich",
    "Clap",        "CoinsAdd",       "Explosion",        "FemaleJump",   "GirlSmile",  "MaleJump",   "RemoveMoney",
    "SlideSound",  "StrongWind",     "Victory",          "WinJackpot",   "hitDamage",  "hitFemale",  "huhFemale",
    "PickupItems", "ConnectAllies",  "CompleteMission",  "collect_coin", "click",      "spinning",   "huhMale",
    "item_get",    "money_pickup_1", "money_pickup_2",   "uhhuhMale",    "walk_1",     "walk_2"};
// Kept apart from the effects because soundPreparation loads only those.
constexpr const char* kMusic[] = {"NightOnTheTown", "JingleBells", "BgGarden2",     "BikeRidesBG",
                                  "SpaceLady",      "XAXA",        "RainCloudMusic"};

// Turns canvas units into world units: the 240 by 80 canvas below becomes 2.4 by 0.8.
constexpr float kWorldUnitsPerCanvasUnit = 0.01f;
constexpr glm::vec4 kNavy = rgb(0x1E2850);

/// A canvas standing over the runner, `height` above its feet.
Object& worldCanvas(Object& runner, const char* name, float height) {
    RectTransform& rect = makeUiObject(name, runner, {240, 80});
    rect.object().add<Canvas>().setRenderMode(CanvasMode::World);
    rect.transform().setLocalPosition({0, height, 0});
    rect.transform().setLocalScale(glm::vec3(kWorldUnitsPerCanvasUnit));
    // Square to the camera, so the labels read flat.
    rect.transform().setLocalEulerAngles(kCameraAngles);
    return rect.object();
}

// Leaves the text empty; whoever holds the returned label fills it in during the run.
Text& label(Object& parent, const char* name, glm::vec2 size, float fontSize) {
    RectTransform& rect = makeUiObject(name, parent, size);
    auto& text = rect.object().add<Text>();
    text.setFontSize(fontSize);
    text.setAlignment(TextAnchor::MiddleCenter);
    text.setOutlineColor(kNavy);
    text.setOutlineWidth(3);
    return text;
}

// Makes a floating label on a canvas of its own. Only the text object starts hidden; the canvas
// stays active, so switching the text on is enough to show it.
Handle<AddMoney> moneyLabel(Object& runner, const char* name, float height) {
    // The canvas name is the label's name plus Canvas, such as m_AddMoneyCanvas. dressRunner looks
    // the canvases up by these names to lift them over the notes, so a rename here must be made
    // there too.
    Object& holder = worldCanvas(runner, (std::string(name) + "Canvas").c_str(), height);
    Text& text = label(holder, name, {240, 60}, 44);
    text.object().setActive(false);
    auto& money = text.object().add<AddMoney>();
    money.m_FxAddMoney = text;
    return money;
}

PlayerController& buildRunner(Object& character) {
    Handle<Object> runner = Object::create("Player", character);
    runner->setTag("Player");
    auto& control = runner->add<CharacterController>();
    control.setRadius(kRunnerRadius);
    control.setHeight(kRunnerHeight);
    // The capsule is measured from its middle, so half the height, 0.86, puts its lower end at the
    // runner's feet.
    control.setCenter({0, kRunnerHeight / 2, 0});
    auto& player = runner->add<PlayerController>();
    runner->add<FT::FTPlayer>().playerController = player;
    PlayerController::Parts parts;
    parts.m_Control = &control;
    parts.m_GroundCheck = Object::create("GroundCheck", runner);
    parts.m_GroundCheck->transform().setLocalPosition(kFeet);
    parts.m_BoxMoney = Object::create("BoxMoney", runner);
    parts.m_BoxMoney->transform().setLocalPosition(kNoteAnchor);
    // This name, too, is one that dressRunner searches for.
    Object& status = worldCanvas(*runner, "StatusCanvas", 2.3f);
    parts.m_TextStatus = label(status, "m_TextStatus", {240, 40}, 32);
    parts.m_TextStatus->object().get<RectTransform>()->setAnchoredPosition({0, 8});
    // The bar's track hangs under the status text, so it goes with the text when a death hides both, and is drawn
    // before the fill, which comes after the text.
    RectTransform& track = makeUiObject("BarTrack", &parts.m_TextStatus->object(), {186, 20});
    // The offset counts from the text, which itself sits at 8: 8 - 30 = -22, the same height as
    // the fill below. The track is 6 larger each way, which shows as a rim of 3 around the fill.
    track.setAnchoredPosition({0, -30});
    auto& trackImage = track.object().add<Image>();
    trackImage.setColor(kNavy);
    trackImage.setCornerRadius(10);
    RectTransform& bar = makeUiObject("m_BarStatus", status, {180, 14});
    bar.setAnchoredPosition({0, -22});
    auto& fill = bar.object().add<Image>();
    // A filled image shows progress by uncovering part of itself from one side, so the bar's
    // rectangle never needs resizing.
    fill.setType(Image::Type::Filled);
    fill.setFillMethod(Image::FillMethod::Horizontal);
    fill.setCornerRadius(7);
    parts.m_BarStatus = fill;
    // Gains and losses share one height, above the status canvas at 2.3, and both start hidden.
    parts.m_AddMoney = moneyLabel(*runner, "m_AddMoney", 2.9f);
    parts.m_SubMoney = moneyLabel(*runner, "m_SubMoney", 2.9f);
    // An empty holder that starts switched off. addBursts hangs the wind trail under it, so the
    // wind shows only while this object is active.
    parts.m_FxXnSpeed = Object::create("FxXnSpeed", runner);
    parts.m_FxXnSpeed->setActive(false);
    parts.cam = Object::create("CameraRig", runner);
    parts.cam->transform().setLocalPosition(kRigOnRunner);
    // The camera hangs from the rig and the rig from the runner, so it follows the runner without
    // any code of its own.
    Handle<Object> camera = Object::create("Main Camera", parts.cam);
    camera->setTag("MainCamera");
    camera->transform().setLocalPosition(kCameraInRig);
    camera->transform().setLocalEulerAngles(kCameraAngles);
    parts.m_CamMain = &camera->add<Camera>();
    // The parts are moved away here, so anything new must be filled in above this line. Later
    // builders take a copy through parts(), extend it and attach it again.
    player.attach(std::move(parts));
    return player;
}

} // namespace

std::vector<std::function<void()>> soundPreparation() {
    // An effect takes a millisecond or so to decode, three on a busy machine: a few a frame keep each frame short.
    // The music is not decoded ahead: it is decoded as it plays.
    constexpr std::size_t kEffectsPerStep = 4;
    std::vector<std::function<void()>> steps;
    // The 34 effects make nine steps; the last starts at 32 and loads the two that remain, which
    // is why the inner loop stops at the smaller of the two bounds. Each step copies its own
    // start, because it runs after this loop has ended.
    for (std::size_t first = 0; first < std::size(kEffects); first += kEffectsPerStep)
        steps.emplace_back([first] {
            for (std::size_t at = first; at < std::min(first + kEffectsPerStep, std::size(kEffects)); ++at)
                Audio::clip(kEffects[at]);
        });
    return steps;
}

RunObjects buildRunObjects() {
    // A singleton destroyed with an earlier game scene (or an earlier app in this process) must not keep this one's
    // from being found.
    Singletons::forgetForNextScene();
    Handle<Object> game = Object::create("GameMng");
    Handle<Object> sound = Object::create("AudioManager");
    auto& audio = sound->add<AudioManager>();
    // Names without a clip are left out of the list, so a position in soundsFX need not match the
    // one in kEffects. The same holds for the music below.
    for (const char* name : kEffects)
        if (auto clip = Audio::clip(name)) audio.soundsFX.push_back(clip);
    for (const char* name : kMusic)
        if (auto clip = Audio::clip(name)) audio.musics.push_back(clip);

    Handle<Object> builder = Object::create("LoadMap");
    Handle<Object> pools = Object::create("PoolManager", builder);
    auto& levelPool = Object::create("BoardNodePool", pools)->add<SpawnPool>();
    auto& registry = pools->add<PoolManager>();
    // The pool is entered in the manager's list by hand, as being its child in the scene does not
    // put it there.
    registry.ListPool.emplace_back(levelPool);
    auto& map = builder->add<LoadMap>();
    Handle<Object> background = Object::create("BackGround");
    map.m_Bg = &background->add<ChangeEnvoirments>();

    Handle<Object> character = Object::create("Character");
    PlayerController& runner = buildRunner(*character);
    auto& manager = Object::create("GameManager", game)->add<GameManager>();
    manager.player = runner;

    const korvel::Handle<UIController> ui = buildGameScreens(manager);
    // Handles, not references, go back to the caller; dressRun checks the ones it uses and skips
    // any whose object is gone.
    return {manager, runner, map.m_Bg, ui};
}

} // namespace velmora
