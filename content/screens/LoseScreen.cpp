#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/screens/GameOver.h"
#include "game/screens/GameWaitContinue.h"
#include "game/screens/UIController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace velmora::screens {

using namespace korvel;

namespace {

constexpr Color kRingBack{0xE8 / 255.0f, 0xDC / 255.0f, 0xC6 / 255.0f, 1};

void countdownRing(GameWaitContinue& screen, Handle<Object> parent) {
    RectTransform& back = place("Ring", parent, {236, 236}, {0.5f, 0.5f}, {0, -10});
    shape(back, kRingBack, 118).setRaycastTarget(false);
    RectTransform& fillRect = place("filAmountTimeDown", back.object(), {236, 236});
    Image& ring = shape(fillRect, color::kOffer, 118);
    ring.setRaycastTarget(false);
    ring.setType(Image::Type::Filled);
    ring.setFillMethod(Image::FillMethod::Radial360);
    ring.setFillOrigin(2);
    screen.filAmountTimeDown = &ring;
    RectTransform& hole = place("Hole", back.object(), {176, 176});
    shape(hole, color::kCard, 88).setRaycastTarget(false);
    screen.txtTimeCountDown = &label("txtTimeCountDown", back.object(), "6", 96, {160, 130}, {0, 0}, Ink::OnCard);
}

} // namespace

void buildLoseScreen(UIController& ui, Handle<Object> canvas) {
    RectTransform& panel = stretched("m_PanelLose", canvas);
    ui.m_PanelLose = panel.object();
    dim(panel.object());
    panel.object().add<GameOver>();
    auto& screen = panel.object().add<GameWaitContinue>();

    RectTransform& board = card("Card", panel.object(), {600, 660}, {0, 70});
    const Handle<Object> inside = board.object();
    screen.txtLevel = &label("txtLevel", inside, "LEVEL 1", 48, {520, 64}, {0, 262}, Ink::OnCard);
    Text& status = label("txtStatus", inside, "FAILED", 80, {540, 100}, {0, 180});
    status.setColor(color::kDanger);
    status.setOutlineWidth(5);
    screen.txtStatus = &status;
    countdownRing(screen, inside);
    Button& watch = fatButton("ClickWathAdsContinue", inside, {470, 124}, {0.5f, 0.5f}, {0, -230}, color::kOffer,
                              "play", "CONTINUE");
    videoBadge(watch.object());
    screen.btnWatchAds = &watch;
    screen.btnNoThask = &fatButton("btnNoThask", panel.object(), {320, 92}, {0.5f, 0.5f}, {0, -380}, color::kCalm,
                                   "close", "NO THANKS");
    panel.object().setActive(false);
}

} // namespace velmora::screens
