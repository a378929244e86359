/*
 * Builds the daily spin: a wheel with eight prizes, a free and an ad button, and a popup that
 * names the prize won. One table of slots feeds both the wheel and the popup, so an index means
 * the same prize in each. The SpinPanel on the screen receives the wheel, the buttons and the
 * popup's PopupSpin; the turning and the choice of prize are not done here. The popup is built
 * last so that it covers the rest.
 */
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/screens/PopupSpin.h"
#include "game/screens/SpinPanel.h"
#include "game/screens/UIController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace velmora::screens {

using namespace korvel;

namespace {

constexpr float kWheelSize = 580;
constexpr float kWheelY = 90;
/// Where the prizes sit on the wheel, from its centre.
constexpr float kPrizeRadius = 185;

/// What each slot shows, clockwise from the pointer: an item's picture, or an amount of gold.
struct SlotArt {
    // Never null, as prize reads its first character: an emoji is drawn if there is one, otherwise
    // the gold amount with a coin.
    const char* emoji;
    const char* gold;
    // Shown only in the popup, below the picture.
    const char* name;
};
// Entry k stands 45 * k degrees from the top. Moving an entry moves it on the wheel and in the
// popup alike, so whatever picks a prize by index must keep to this order.
constexpr SlotArt kSlots[] = {
    {"🚲", "", "BIKE"}, {"", "100", "100 GOLD"},      {"🏎️", "", "SUPERCAR"}, {"", "50", "50 GOLD"},
    {"🚗", "", "CAR"},  {"🏍️", "", "MOTORBIKE"}, {"", "30", "30 GOLD"},       {"🛋️", "", "LOVE SOFA"}};

/// A slot's prize: the item, or a coin with its amount.
void prize(Handle<Object> parent, const SlotArt& slot, float size, glm::vec2 at, float turn) {
    RectTransform& holder = place("Prize", parent, {size, size}, {0.5f, 0.5f}, at);
    // Turns the holder, so a coin and its amount turn as one.
    holder.transform().setLocalEulerAngles({0, 0, turn});
    if (*slot.emoji) {
        // Takes off the outline that label gives to its default ink, which would otherwise
        // surround the emoji.
        label("Item", holder.object(), slot.emoji, size * 0.78f, {size, size}).setOutlineWidth(0);
        return;
    }
    // Sizes and offsets are shares of size, so one layout serves the wheel at 112 and the popup at
    // 230, where the coin is about 143 wide.
    iconImage("Coin", holder.object(), "coin", size * 0.62f, {0, size * 0.14f});
    label("Amount", holder.object(), slot.gold, size * 0.36f, {size, size * 0.4f}, {0, -size * 0.32f});
}

void wheel(SpinPanel& panel, Handle<Object> screen) {
    RectTransform& face = place("m_Spin", screen, {kWheelSize, kWheelSize}, {0.5f, 0.5f}, {0, kWheelY});
    auto& art = face.object().add<Image>();
    art.setSprite(picture("wheelface", {1024, 1024}));
    art.setRaycastTarget(false);
    // Must match the number of entries in kSlots.
    for (int k = 0; k < 8; ++k) {
        const float angle = glm::radians(45.0f * static_cast<float>(k));
        // Sine for x and cosine for y start at the top and run clockwise: slot 0 is at (0, 185),
        // slot 1 near (131, 131), slot 2 at (185, 0). The turn is the same angle with a minus
        // sign, so each prize's top points outwards.
        prize(face.object(), kSlots[k], 112, {kPrizeRadius * std::sin(angle), kPrizeRadius * std::cos(angle)},
              -45.0f * static_cast<float>(k));
    }
    panel.m_Spin = face.object();
    // A child of the screen, not of the wheel, so it stands still while the prizes turn with their
    // parent. Its centre is at 90 + 290 - 6 = 374, just inside the rim.
    iconImage("Pointer", screen, "pointer", 110, {0, kWheelY + kWheelSize / 2 - 6});
}

void spinButtons(SpinPanel& panel, Handle<Object> screen) {
    Button& free = fatButton("m_BtnFreeSpin", screen, {420, 130}, {0.5f, 0.5f}, {0, -300}, color::kGo, "wheel", "SPIN");
    // The counter is a child of the free button, so it hides and shows with it.
    RectTransform& count = place("Count", free.object(), {96, 60}, {1, 1}, {-30, -4});
    shape(count, color::kDanger, 30).setRaycastTarget(false);
    panel.m_FreeSpinTxt = &label("m_FreeSpinTxt", count.object(), "x3", 34, {90, 56});
    panel.m_BtnFreeSpin = &free;

    // Lies exactly where the free button is, so only one of the two may be active; the free one is
    // at the start.
    Button& ad = fatButton("m_BtnAdsSpin", screen, {420, 130}, {0.5f, 0.5f}, {0, -300}, color::kOffer, "wheel", "SPIN");
    videoBadge(ad.object());
    // Being under the ad button, the countdown shows only while that button does.
    RectTransform& next = place("NextFree", ad.object(), {420, 50}, {0.5f, 0}, {0, -40});
    label("Caption", next.object(), "FREE SPINS IN", 28, {220, 44}, {-80, 0});
    panel.m_TimeFreeSpinTxt = &label("m_TimeFreeSpinTxt", next.object(), "00:00:00", 30, {150, 44}, {110, 0});
    ad.object().setActive(false);
    panel.m_BtnAdsSpin = &ad;

    panel.m_BtnCloseSpin =
        &fatButton("m_BtnCloseSpin", screen, {100, 100}, {1, 1}, {-70, -170}, color::kDanger, "close", "");
}

void prizePopup(SpinPanel& panel, Handle<Object> screen) {
    RectTransform& popup = stretched("popupSpin", screen);
    dim(popup.object());
    RectTransform& box = card("Box", popup.object(), {560, 600}, {0, 60});
    label("Title", box.object(), "YOU WON!", 64, {480, 90}, {0, 220}, Ink::OnCard).setColor(color::kOffer);
    auto& prizes = popup.object().add<PopupSpin>();
    RectTransform& pictures = place("Pictures", box.object(), {360, 300}, {0.5f, 0.5f}, {0, 10});
    // One hidden picture per slot, stacked at the same place and added in table order, so
    // images[k] belongs to slot k. Showing a prize means switching on a single entry.
    for (const auto& slot : kSlots) {
        RectTransform& one = place("Picture", pictures.object(), {360, 300});
        // Upright here, unlike on the wheel.
        prize(one.object(), slot, 230, {0, 30}, 0);
        label("Name", one.object(), slot.name, 40, {360, 56}, {0, -130}, Ink::OnCard);
        one.object().setActive(false);
        prizes.images.emplace_back(one.object());
    }
    prizes.getIt = &fatButton("getIt", box.object(), {320, 110}, {0.5f, 0.5f}, {0, -220}, color::kGo, "", "GET IT");
    // Hidden on its own, so opening the spin screen does not open the popup with it.
    popup.object().setActive(false);
    panel.popupSpin = prizes;
}

} // namespace

void buildSpin(UIController& ui, Handle<Object> canvas) {
    RectTransform& screen = stretched("spinPanel", canvas);
    dim(screen.object());
    label("Title", screen.object(), "DAILY SPIN", 72, {420, 100}, {0, 470}).setColor(color::kGold);
    auto& panel = screen.object().add<SpinPanel>();
    panel.spinDuration = 4;
    wheel(panel, screen.object());
    spinButtons(panel, screen.object());
    prizePopup(panel, screen.object());
    screen.object().setActive(false);
    ui.spinPanel = screen.object();
}

} // namespace velmora::screens
