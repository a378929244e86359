/*
 * Builds the lose panel under the canvas, hidden at the end: a dimmed backdrop, a card with the
 * level, the status, a countdown ring and the watch-to-continue button, and a no-thanks button
 * below the card. GameWaitContinue sits on the panel and receives the widgets, while UIController
 * receives the panel itself. The screen has two looks, offer running and offer over, and
 * showOfferEnded switches between them by changing widgets that already exist.
 */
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
constexpr glm::vec2 kCardAt{0, 70};
// No thanks beside the offer, and as the one way on once it ends: where the continue button was.
constexpr glm::vec2 kAsideSize{320, 92};
// Measured from the panel's centre. The card's bottom edge is at 70 - 330 = -260 and this button's
// top edge at -380 + 46 = -334, so it stands 74 clear of the card.
constexpr glm::vec2 kAsideAt{0, -380};
constexpr glm::vec2 kMainSize{470, 124};
// In panel coordinates, {0, -160}, because no thanks is a child of the panel. The watch button is
// a child of the card, so kCardAt is subtracted again for it, and both land on the same spot.
constexpr glm::vec2 kMainAt = kCardAt + glm::vec2{0, -230};

// The ring is made of stacked discs: the track, the radial fill and a card-coloured hole. Each
// corner radius is half its size, and the hole leaves a band (236 - 176) / 2 = 30 wide. The fill,
// hole and digits are all children of the track, so hiding that one object hides the whole
// countdown.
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

    RectTransform& board = card("Card", panel.object(), {600, 660}, kCardAt);
    const Handle<Object> inside = board.object();
    screen.txtLevel = &label("txtLevel", inside, "LEVEL 1", 48, {520, 64}, {0, 262}, Ink::OnCard);
    Text& status = label("txtStatus", inside, "FAILED", 80, {540, 100}, {0, 180});
    status.setColor(color::kDanger);
    status.setOutlineWidth(5);
    screen.txtStatus = &status;
    countdownRing(screen, inside);
    Button& watch = fatButton("ClickWathAdsContinue", inside, kMainSize, {0.5f, 0.5f}, kMainAt - kCardAt, color::kOffer,
                              "play", "CONTINUE");
    videoBadge(watch.object());
    screen.btnWatchAds = &watch;
    Button& noThanks =
        fatButton("btnNoThask", panel.object(), kAsideSize, {0.5f, 0.5f}, kAsideAt, color::kCalm, "close", "NO THANKS");
    screen.btnNoThask = &noThanks;
    Text& ended = label("OfferEnded", inside, "OFFER ENDED", 64, {520, 90}, {0, -10}, Ink::OnCard);
    ended.object().setActive(false);
    // Once the offer is over the ring goes, the card says so, and no thanks takes the continue's place and size, as
    // the win card's one button does.
    const Handle<Object> ring = screen.filAmountTimeDown->object().parent();
    const Handle<Button> button = &noThanks;
    const Handle<Object> endedText = ended.object();
    // Works in both directions, so passing false restores the running offer. It captures handles
    // and checks each one, so a widget that no longer exists is skipped.
    screen.showOfferEnded = [ring, button, endedText](bool over) {
        if (auto* shownRing = ring.tryGet()) shownRing->setActive(!over);
        if (auto* text = endedText.tryGet()) text->setActive(over);
        if (auto* no = button.tryGet())
            refitFatButton(*no, over ? kMainSize : kAsideSize, over ? kMainAt : kAsideAt,
                           over ? color::kGo : color::kCalm, "close", "NO THANKS");
    };
    panel.object().setActive(false);
}

} // namespace velmora::screens
