#include "content/estate/EstateHint.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/screens/UIController.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace velmora::screens {

using namespace korvel;

namespace {

constexpr glm::vec2 kSideButton{120, 120};
constexpr float kSideX = 84;
constexpr float kFirstSideY = -330;
constexpr float kSideStep = 150;
constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kTopRight{1, 1};
constexpr glm::vec2 kBottomLeft{0, 0};
constexpr glm::vec2 kBottomRight{1, 0};

constexpr glm::vec2 kSwitchAt{kSideX, 300};
constexpr glm::vec2 kTrollAt{-kSideX, 300};

/// Where a button of the side columns sits, from the top corner of its side.
glm::vec2 sideAt(bool left, int row) {
    return {left ? kSideX : -kSideX, kFirstSideY - kSideStep * static_cast<float>(row)};
}

Handle<Button> sideButton(const char* name, Handle<Object> group, bool left, int row, Color face, const char* iconName,
                          const char* caption) {
    return &fatButton(name, group, kSideButton, left ? kTopLeft : kTopRight, sideAt(left, row), face, iconName,
                      caption);
}

/// Which way from its button a first-use hint lies.
enum class Beside { LeftOf, RightOf };

constexpr glm::vec2 kHintBubble{120, 92};
constexpr float kHintHand = 60;
constexpr float kHintGap = 4;

/// A first-use hint: a small bubble beside its button, with a hand at the near end that points at the button. The
/// bubble's centre is `button`'s centre (both under `anchor` of `parent`) moved aside, then by `shift`; a shifted
/// bubble keeps clear of the runner and its status bar, which stand in the middle of the menu, and its hand turns to
/// keep pointing at the button.
Handle<Object> hint(const char* name, Handle<Object> parent, glm::vec2 anchor, glm::vec2 button, Beside side,
                    const char* text, glm::vec2 shift = {0, 0}) {
    const float away = side == Beside::LeftOf ? -1.0f : 1.0f;
    // The hand's centre lies a little outside the bubble, so that its finger ends kHintGap short of the button.
    constexpr float kHandOut = 0.35f;
    const float across = kSideButton.x / 2 + kHintGap + kHintHand * (0.5f + kHandOut) + kHintBubble.x / 2;
    const glm::vec2 centre = button + glm::vec2{away * across, 0} + shift;
    RectTransform& bubble = place(name, parent, kHintBubble, anchor, centre);
    shape(bubble, color::kCard, 26).setRaycastTarget(false);
    Text& words = label("Text", bubble.object(), text, 26, kHintBubble - glm::vec2{16, 12}, {0, 0}, Ink::OnCard);
    words.setWrap(true);
    words.setRaycastTarget(false);
    const glm::vec2 handAt{-away * (kHintBubble.x / 2 + kHintHand * kHandOut), 0};
    Image& hand = iconImage("Hand", bubble.object(), "hand", kHintHand, handAt);
    // The hand's finger points up; it turns towards the button's centre.
    const glm::vec2 toButton = button - (centre + handAt);
    const float degrees = glm::degrees(std::atan2(toButton.y, toButton.x)) - 90;
    hand.object().transform().setLocalEulerAngles({0, 0, degrees});
    bubble.object().setActive(false);
    return bubble.object();
}

/// The tap-to-play area covers the middle of the screen; its hint (child 0) says what to do.
Handle<Button> tapToPlay(Handle<Object> group) {
    RectTransform& area = place("m_TapToPlay", group, {440, 900}, {0.5f, 0.5f}, {0, -60});
    area.object().add<Image>().setAlpha(0);
    auto& button = area.object().add<Button>();
    RectTransform& lip = place("Hint", area.object(), {440, 104}, {0.5f, 0.5f}, {0, -410});
    shape(lip, {0.2f, 0.55f, 0.27f, 1}, 44).setRaycastTarget(false);
    RectTransform& face = place("Face", lip.object(), {440, 96}, {0.5f, 0.5f}, {0, kButtonLip / 2 + 2});
    shape(face, color::kGo, 44).setRaycastTarget(false);
    iconImage("Hand", face.object(), "hand", 84, {-170, -8});
    label("Caption", face.object(), "TAP TO PLAY", 46, {320, 70}, {34, 0});
    return &button;
}

/// The switch shows the man (child 0) or the woman (child 1).
Handle<Button> switchButton(Handle<Object> group) {
    Button& button = fatButton("m_SwitchBtn", group, kSideButton, kBottomLeft, kSwitchAt, color::kCalm, "", "SWITCH");
    const Handle<Object> self = button.object();
    iconImage("Man", self, "man", 68, {0, 12}).object().setSiblingIndex(0);
    iconImage("Woman", self, "woman", 68, {0, 12}).object().setSiblingIndex(1);
    return &button;
}

/// The start-status choice: the decent start (man and woman pictures, free badge as child 3) and the hobo start.
Handle<Button> startStatusChoice(Handle<Object> group) {
    RectTransform& choice = place("StartStatus", group, {560, 180}, {0.5f, 0}, {0, 420});
    Button& decent = fatButton("m_Decent", choice.object(), {260, 150}, {0.5f, 0.5f}, {130, 0}, color::kOffer, "", "");
    const Handle<Object> self = decent.object();
    iconImage("Man", self, "man", 80, {-70, 0});
    iconImage("Woman", self, "woman", 80, {-70, 0});
    label("Caption", self, "DECENT", 34, {150, 60}, {40, 0});
    RectTransform& free = place("FreeBadge", self, {96, 44}, {1, 1}, {-20, 0});
    shape(free, color::kGo, 22).setRaycastTarget(false);
    label("Text", free.object(), "FREE", 26, {90, 40});
    free.object().setActive(false);
    videoBadge(self);
    fatButton("ChooseHobo", choice.object(), {240, 150}, {0.5f, 0.5f}, {-140, 0}, color::kCalm, "note", "HOBO");
    choice.object().setActive(false);
    return &decent;
}

/// The building screen and the board mini-game come from their own templates; a build without them offers neither.
void modeButtons(UIController& ui, Handle<Object> group) {
    if (Templates::has("Building")) {
        Button& building = *sideButton("onclickBtnBuilding", group, false, 3, color::kGo, "house", "BUILD");
        building.onClick.subscribe(ui, &UIController::onclickBtnBuilding);
        estate::dressEstateButton(building);
    }
    if (Templates::has("MiniGame")) {
        Button& board = fatButton("OpenMinigame", group, {104, 104}, kTopRight, {-76, -200}, color::kOffer, "dice", "");
        board.onClick.subscribe(ui, &UIController::OpenMinigame);
    }
}

} // namespace

void buildMenu(UIController& ui, Handle<Object> canvas) {
    RectTransform& panel = stretched("m_MainPanel", canvas);
    ui.m_MainPanel = panel.object();
    // Child 0 stays in every mode; child 1 hides in troll mode, so what starts a run belongs to child 0. The tap
    // area comes first so that every button drawn after it takes its presses.
    const Handle<Object> kept = stretched("KeptGroup", panel.object()).object();
    const Handle<Object> normal = stretched("NormalGroup", panel.object()).object();

    ui.m_TapToPlay = tapToPlay(kept);

    ui.m_Level = &label("m_Level", kept, "Level 1", 76, {520, 100}, {0, 440});
    ui.m_BtnSetting = &fatButton("m_BtnSetting", kept, {104, 104}, kTopRight, {-76, -76}, color::kCalm, "gear", "");
    ui.m_BackTrollBtn =
        &fatButton("m_BackTrollBtn", kept, {104, 104}, kTopLeft, {76, -200}, color::kDanger, "close", "");
    ui.m_BackTrollBtn->object().setActive(false);

    ui.m_ShopBtn = sideButton("m_ShopBtn", normal, true, 0, color::kCalm, "shop", "SHOP");
    ui.m_BtnRank = sideButton("m_BtnRank", normal, true, 1, color::kCalm, "trophy", "RANK");
    ui.m_BtnMission = sideButton("m_BtnMission", normal, true, 2, color::kCalm, "missions", "TASKS");
    ui.iconMsCompleted = noticeBadge(ui.m_BtnMission->object(), "iconMsCompleted");
    ui.iconMsCompleted->setActive(false);

    ui.m_BtnSpin = sideButton("m_BtnSpin", normal, false, 0, color::kGold, "wheel", "SPIN");
    ui.iconNotifySpin = noticeBadge(ui.m_BtnSpin->object(), "iconNotifySpin");
    ui.m_BtnStock = sideButton("m_BtnStock", normal, false, 1, color::kCalm, "chart", "STOCK");
    ui.btGetSkin = sideButton("btGetSkin", normal, false, 2, color::kOffer, "shirt", "SKIN");
    // Beside the skin button is where the runner's head and status bar are: this one sits lower, under the bar.
    const Handle<Object> skinHint =
        hint("Hint", ui.btGetSkin->object(), {0.5f, 0.5f}, {0, 0}, Beside::LeftOf, "NEW LOOK!", {14, -34});
    skinHint->setSiblingIndex(1);
    videoBadge(ui.btGetSkin->object());

    ui.m_SwitchBtn = switchButton(normal);
    // The other-game button shows itself once a promoted game's icon is cached; a build without the SDK's
    // templates has none.
    if (korvel::Templates::has("Prefabs/BtOtherGame")) {
        const Handle<Object> otherGame = korvel::Templates::instantiate("Prefabs/BtOtherGame", normal);
        korvel::RectTransform& otherRect = korvel::RectTransform::of(*otherGame);
        otherRect.setAnchors(kTopLeft, kTopLeft);
        otherRect.setAnchoredPosition({kSideX, kFirstSideY - kSideStep * 3});
        ui.btgameOther = otherGame;
    }
    ui.m_TrollModeBtn =
        &fatButton("m_TrollModeBtn", normal, kSideButton, kBottomRight, kTrollAt, color::kDanger, "troll", "TROLL");
    ui.m_Decent = startStatusChoice(normal);
    modeButtons(ui, normal);

    // The hint shows only to a player who never switched, who still runs as the woman a new game starts with.
    ui.m_TutSwitch = hint("m_TutSwitch", normal, kBottomLeft, kSwitchAt, Beside::RightOf, "TRY HIM!");
    ui.m_TutTrollMode = hint("m_TutTrollMode", normal, kBottomRight, kTrollAt, Beside::LeftOf, "NEW MODE!");
    ui.m_TutStock = hint("m_TutStock", normal, kTopRight, sideAt(false, 1), Beside::LeftOf, "TRADE!");
    ui.TutBuilding = hint("TutBuilding", normal, kTopRight, sideAt(false, 3), Beside::LeftOf, "BUILD!");
}

std::vector<std::string> menuPictures() {
    // The side columns, the mode buttons, the hints, the runner's switch and the gold counter.
    constexpr const char* kNames[] = {"hand",  "gear",  "shop", "trophy", "missions", "wheel", "chart", "shirt",
                                      "video", "woman", "man",  "troll",  "house",    "dice",  "coin"};
    std::vector<std::string> files;
    for (const char* name : kNames)
        if (SpritePtr sprite = icon(name)) files.push_back(sprite->texture.path);
    return files;
}

void buildGoldCounter(UIController& ui, Handle<Object> canvas) {
    RectTransform& pill = place("GoldCounter", canvas, {260, 76}, {0, 1}, {156, -76});
    shape(pill, color::kPill, 38).setRaycastTarget(false);
    iconImage("Coin", pill.object(), "coin", 76, {-108, 0});
    Text& money = label("m_Money", pill.object(), "0", 44, {170, 64}, {24, 0});
    money.setAlignment(TextAnchor::MiddleLeft);
    ui.m_Money = &money;
}

} // namespace velmora::screens
