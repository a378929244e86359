#include "content/estate/EstateHint.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/screens/UIController.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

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

Handle<Button> sideButton(const char* name, Handle<Object> group, bool left, int row, Color face, const char* iconName,
                          const char* caption) {
    const float y = kFirstSideY - kSideStep * static_cast<float>(row);
    return &fatButton(name, group, kSideButton, left ? kTopLeft : kTopRight, {left ? kSideX : -kSideX, y}, face,
                      iconName, caption);
}

/// A speech bubble with a pointing hand, for the first-use hints.
Handle<Object> hint(const char* name, Handle<Object> parent, glm::vec2 anchor, glm::vec2 at, const char* text) {
    RectTransform& bubble = place(name, parent, {230, 76}, anchor, at);
    shape(bubble, color::kCard, 30).setRaycastTarget(false);
    label("Text", bubble.object(), text, 30, {200, 60}, {0, 0}, Ink::OnCard);
    iconImage("Hand", bubble.object(), "hand", 70, {-120, -30});
    bubble.object().setActive(false);
    return bubble.object();
}

/// The tap-to-play area covers the middle of the screen; its hint (child 0) says what to do.
Handle<Button> tapToPlay(Handle<Object> group) {
    RectTransform& area = place("m_TapToPlay", group, {440, 900}, {0.5f, 0.5f}, {0, -60});
    area.object().add<Image>().setAlpha(0);
    auto& button = area.object().add<Button>();
    RectTransform& lip = place("Hint", area.object(), {440, 104}, {0.5f, 0.5f}, {0, -422});
    shape(lip, {0.2f, 0.55f, 0.27f, 1}, 44).setRaycastTarget(false);
    RectTransform& face = place("Face", lip.object(), {440, 96}, {0.5f, 0.5f}, {0, kButtonLip / 2 + 2});
    shape(face, color::kGo, 44).setRaycastTarget(false);
    iconImage("Hand", face.object(), "hand", 84, {-170, -8});
    label("Caption", face.object(), "TAP TO PLAY", 46, {320, 70}, {34, 0});
    return &button;
}

/// The switch shows the man (child 0) or the woman (child 1).
Handle<Button> switchButton(Handle<Object> group) {
    Button& button =
        fatButton("m_SwitchBtn", group, kSideButton, kBottomLeft, {kSideX, 300}, color::kCalm, "", "SWITCH");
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
    const Handle<Object> skinHint = hint("Hint", ui.btGetSkin->object(), {0, 0.5f}, {-130, 0}, "NEW LOOK!");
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
    ui.m_TrollModeBtn = &fatButton("m_TrollModeBtn", normal, kSideButton, kBottomRight, {-kSideX, 300}, color::kDanger,
                                   "troll", "TROLL");
    ui.m_Decent = startStatusChoice(normal);
    modeButtons(ui, normal);

    // The hint shows only to a player who never switched, who still runs as the woman a new game starts with.
    ui.m_TutSwitch = hint("m_TutSwitch", normal, kBottomLeft, {290, 300}, "TRY HIM!");
    ui.m_TutTrollMode = hint("m_TutTrollMode", normal, kBottomRight, {-290, 300}, "NEW MODE!");
    ui.m_TutStock = hint("m_TutStock", normal, kTopRight, {-290, kFirstSideY - kSideStep}, "TRADE!");
    ui.TutBuilding = hint("TutBuilding", normal, {0.5f, 0}, {0, 420}, "BUILD!");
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
