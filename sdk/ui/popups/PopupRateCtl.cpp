/*
 * Keeps the chosen star count for two popups and lights that many stars. PopupRateCtl connects its
 * own buttons and returns to zero at each activation; RatePopupCtl connects none itself and keeps
 * its count from one showing to the next.
 */
#include "sdk/ui/popups/PopupRateCtl.h"

#include "sdk/core/GameHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/services/FIRhelper.h"

#include <string>

namespace korvel {
namespace {

// A count of 3 lights indexes 0 to 2 and turns 3 and 4 off.
void showStars(std::array<Handle<Object>, 5>& stars, int count) {
    for (int i = 0; i < 5; ++i)
        if (auto* star = stars[static_cast<std::size_t>(i)].tryGet()) star->setActive(i < count);
}

void review() {
    if (auto* helper = GameHelper::Instance.tryGet()) helper->rate();
}

} // namespace

void PopupRateCtl::onCreate() {
    const std::array<Handle<Button>*, 5> buttons{&star1, &star2, &star3, &star4, &star5};
    // Each handler copies i, since it runs long after the loop variable is gone.
    for (int i = 0; i < 5; ++i)
        if (auto* b = buttons[static_cast<std::size_t>(i)]->tryGet())
            b->onClick.subscribe(*this, [this, i] { onclickStar(i + 1); });
    if (auto* b = Rate.tryGet()) b->onClick.subscribe(*this, [this] { onClickRate(); });
    if (auto* b = Close.tryGet()) b->onClick.subscribe(*this, [this] { onClose(); });
}

void PopupRateCtl::onActivate() {
    countStar = 0;
    showStars(stars, 0);
}

void PopupRateCtl::onclickStar(int count) {
    countStar = count;
    showStars(stars, count);
}

void PopupRateCtl::onClose() {
    object().setActive(false);
}

void PopupRateCtl::onClickRate() {
    // Four stars send "game_rate_4" and ask for the review; three send only the event.
    if (countStar > 0) {
        FIRhelper::logEvent("game_rate_" + std::to_string(countStar));
        if (countStar > 3) review();
    }
    // Written even when no star was picked; onClose doesn't write it.
    PlayerPrefsBase::Instance().setInt("is_show_rate", 1);
    object().setActive(false);
}

void RatePopupCtl::onActivate() {
    showStars(stars, countStar);
}

void RatePopupCtl::onclickStar(int count) {
    countStar = count;
    showStars(stars, count);
}

void RatePopupCtl::onClose() {
    SdkSound::click();
    object().setActive(false);
}

void RatePopupCtl::onClickRate() {
    SdkSound::click();
    if (countStar > 3) review();
    object().setActive(false);
}

} // namespace korvel
