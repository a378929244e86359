/*
 * Lays out the match's screen on two canvases and hands each widget that changes during play to
 * the match or the player through their fields. No button gets its action here; the receiving
 * classes have what they need to attach it. The countdown, the popup and its second button are
 * built hidden and wait to be switched on.
 */
#include "content/board/BoardUi.h"

#include "content/screens/ScreenArt.h"
#include "game/screens/board/BoardMinigame.h"
#include "game/screens/board/EarnPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace velmora::board {

using namespace korvel;
using namespace velmora::screens;

namespace {

constexpr int kHudOrder = 1;
// Above the HUD's order, because the popup and its dimming are part of the HUD canvas and would
// otherwise cover the back button.
constexpr int kBackOrder = 2;
// An anchor with y pointing up, so the offset of {76, -200} moves right and down from the corner.
constexpr glm::vec2 kTopLeft{0, 1};

// The base carries the Joystick and is the part left open to touches. The ring, handle, dot and
// hint have raycasts switched off, so a drag that starts on one of them still reaches what lies
// beneath.
void buildJoystick(Object& canvas, EarnPlayer& player) {
    RectTransform& base = place("joystick", canvas, {300, 300}, {0.5f, 0}, {0, 300});
    // A corner radius of half the width turns the square into a circle: 150 for 300 here, and
    // likewise 140, 65 and 35 for the parts inside.
    shape(base, {1, 1, 1, 0.35f}, 150);
    RectTransform& ring = place("Ring", base.object(), {280, 280});
    shape(ring, {0.12f, 0.16f, 0.31f, 0.35f}, 140).setRaycastTarget(false);
    RectTransform& handle = place("Handle", base.object(), {130, 130});
    shape(handle, color::kCalm, 65).setRaycastTarget(false);
    RectTransform& dot = place("Dot", handle.object(), {70, 70});
    shape(dot, {1, 1, 1, 0.8f}, 35).setRaycastTarget(false);
    auto& stick = base.object().add<Joystick>();
    stick.setHandle(handle);
    stick.setRange(110);
    player.joystick = stick;

    RectTransform& hint = place("m_TutBtn", canvas, {420, 90}, {0.5f, 0}, {0, 500});
    shape(hint, color::kCard, 40).setRaycastTarget(false);
    label("Text", hint.object(), "DRAG TO MOVE", 40, {380, 70}, {30, 0}, Ink::OnCard).setRaycastTarget(false);
    iconImage("Hand", hint.object(), "hand", 80, {-180, -10}).setRaycastTarget(false);
    player.m_TutBtn = hint.object();
}

void buildClock(Object& canvas, EarnPlayer& player) {
    RectTransform& pill = place("Clock", canvas, {260, 100}, {0.5f, 1}, {0, -180});
    shape(pill, color::kPill, 50).setRaycastTarget(false);
    // The two halves meet at the colon, so that the clock reads as one "59:42".
    Text& seconds = label("timeDownText", pill.object(), "60:", 64, {130, 90}, {-59, 0});
    // Right alignment holds the colon still while the digits change width. This box ends at -59 +
    // 65 = 6 and the other begins at 55 - 55 = 0, so the halves meet near the pill's middle.
    seconds.setAlignment(TextAnchor::MiddleRight);
    Text& hundredths = label("timeDownTexts", pill.object(), "00", 64, {110, 90}, {55, 0});
    hundredths.setAlignment(TextAnchor::MiddleLeft);
    player.timeDownText = seconds;
    player.timeDownTexts = hundredths;

    RectTransform& earned = place("Earned", canvas, {220, 80}, {1, 1}, {-130, -76});
    shape(earned, color::kPill, 40).setRaycastTarget(false);
    iconImage("Note", earned.object(), "note", 70, {-78, 0});
    Text& money = label("m_TextMoneyEarn", earned.object(), "0$", 44, {140, 70}, {26, 0});
    player.m_TextMoneyEarn = money;
}

void buildPopup(Object& canvas, BoardMinigame& match) {
    RectTransform& popup = stretched("m_PopupComplete", canvas);
    dim(popup.object());
    // The elements of a braced list are evaluated from left to right, so card() has already run
    // when CardEdge is looked up. Taking the lookup out and putting it earlier would search before
    // the card is built.
    match.m_PopupCard = {card("Card", popup.object(), {580, 700}, {0, 20}).object(),
                         popup.object().findChild("CardEdge")};
    label("Title", popup.object(), "TIME'S UP!", 68, {520, 90}, {0, 290}, Ink::OnCard);
    iconImage("Coin", popup.object(), "coin", 150, {0, 150});
    Text& amount = label("m_MoneyEarnTxt", popup.object(), "+0", 84, {480, 110}, {0, 20}, Ink::OnCard);
    amount.setShrinkToFit(true); // "NOTHING BANKED" when no note reached the pad
    match.m_MoneyEarnTxt = amount;
    auto& bonus =
        fatButton("m_BonusBtn", popup.object(), {380, 120}, {0.5f, 0.5f}, {0, -110}, color::kOffer, "coin", "CLAIM x3");
    videoBadge(bonus.object());
    match.m_BonusBtn = bonus;
    // The card's second action, calm and smaller under the bonus, as on the win card; with nothing banked the match
    // moves it into the bonus's place.
    Button& next = fatButton("m_NextBtn", popup.object(), {330, 92}, {0.5f, 0.5f}, {0, -246}, color::kCalm,
                             "arrowright", "NEXT MATCH");
    // Starts hidden, so the popup first opens with the bonus as its one choice until the match
    // shows this one.
    next.object().setActive(false);
    match.m_NextBtn = next;
    // Hidden last, once its contents are in place. Children keep their own active state, so
    // showing the popup does not reveal the next button.
    popup.object().setActive(false);
    match.m_PopupComplete = popup.object();
}

} // namespace

// Both the match and the player must exist already and outlive the call, as the widgets are
// written straight into them.
void buildBoardUi(Object& root, BoardMinigame& match, EarnPlayer& player) {
    auto canvas = Object::create("BoardCanvas", root);
    canvas->add<Canvas>().setSortingOrder(kHudOrder);
    buildJoystick(*canvas, player);
    buildClock(*canvas, player);
    Text& countdown = label("m_TimeDown", canvas, "3", 220, {600, 260}, {0, 120});
    countdown.setOutlineWidth(8);
    // Hidden until the match runs its countdown; the "3" is just the starting text.
    countdown.object().setActive(false);
    match.m_TimeDown = countdown;
    buildPopup(*canvas, match);

    // Leaving stays possible over the popup.
    auto top = Object::create("BoardBackCanvas", root);
    top->add<Canvas>().setSortingOrder(kBackOrder);
    auto& back = fatButton("m_BackMinigame", top, {104, 104}, kTopLeft, {76, -200}, color::kCalm, "arrowright", "");
    // The same right-pointing picture serves for going back, turned by half a circle. The lookup
    // is tested because the icon is a child made by fatButton.
    if (auto icon = back.object().findChild("Icon")) icon->transform().setLocalEulerAngles({0, 0, 180});
    match.m_BackMinigame = back;
}

} // namespace velmora::board
