/*
 * Runs a short share-trading game on a chart whose prices are all drawn before play. Init clears
 * the totals and draws a chart; StartStock does so again and sets m_IsStart, after which onUpdate
 * fills one segment after another and reads the current price from the filled part. BuyShares and
 * SellShares use that price, and move gold at once through UIController. When the last segment is
 * done the held shares are sold, and the next update calls endGame, which shows the result and
 * takes one game off the count.
 */
#include "game/screens/UpdateStock.h"

#include "game/run/AudioManager.h"
#include "game/run/PlayerFacts.h"
#include "game/screens/DailyAllowance.h"
#include "game/screens/ScreenAds.h"
#include "game/screens/UIController.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScreen.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/core.h>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kFirstStepSeconds = 0.5f;
constexpr float kStepSeconds = 0.25f;
// A segment fills in 1/4 second, the same as kStepSeconds, so the line arrives about when the step
// ends; change the two together. The first step lasts 0.5 seconds and so rests on its full segment
// for a moment.
constexpr float kDrawPerSecond = 4;
// Prices are also vertical positions: m_points keeps them as y, and the chart and the price line
// use them unscaled.
constexpr float kStartPrice = 441;
constexpr float kChartMargin = 160;
constexpr float kLineWidth = 15;
constexpr float kWarningSeconds = 2;
constexpr glm::vec2 kTabletBuy{-300, 150};
constexpr glm::vec2 kTabletSell{300, 150};
/// The tutorial chart only rises.
constexpr int kTutorialStep = 2;
constexpr Color kLost{0.94f, 0.28f, 0.31f, 1};
constexpr Color kEarned{0.24f, 0.81f, 0.37f, 1};

/// Gold added to the balance, held at the largest int: many shares bought near a price of 0 sell for more than an
/// int holds.
int saturatedGain(std::int64_t amount) {
    // With a balance of 2147483000 the room is 647, so a sale worth 1000 adds only 647. The sum is
    // done in 64 bits, and the floor of 0 below keeps the bounds of clamp in order.
    const std::int64_t room = std::int64_t{INT_MAX} - gold();
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::max<std::int64_t>(room, 0)));
}

template <class T>
void showObjectOf(const Handle<T>& component, bool shown) {
    if (auto* target = component.tryGet()) target->object().setActive(shown);
}

DailyAllowance games() {
    return {PlayerPrefsUtil::CountXnStock, PlayerPrefsUtil::DayStock};
}

} // namespace

void UpdateStock::onCreate() {
    const std::pair<Handle<Button>*, void (UpdateStock::*)()> wiring[] = {
        {&m_CloseBtn, &UpdateStock::ClosePanel},    {&m_BuyBtn, &UpdateStock::BuyShares},
        {&m_SellBtn, &UpdateStock::SellShares},     {&m_BtnFreeStock, &UpdateStock::StartStock},
        {&m_BtnAdsStock, &UpdateStock::OnAdsStock}, {&okBtn, &UpdateStock::ClosePopupEarn}};
    for (const auto& [button, handler] : wiring)
        if (auto* target = button->tryGet()) target->onClick.subscribe(*this, handler);
    CheckScreen();
}

// A tablet's wider canvas spreads the trade buttons; a canvas without the room keeps them where they are.
void UpdateStock::CheckScreen() {
    // Comes to 2 * (300 + 150) = 900, so a tablet canvas narrower than that keeps the scene's
    // button positions.
    constexpr float kRoomForSpread = 2 * (kTabletSell.x + 150);
    if (!SdkUtil::isiPad() || UiScreen::current().canvasSize().x < kRoomForSpread) return;
    if (auto* buy = m_BuyBtn.tryGet()) RectTransform::of(buy->object()).setAnchoredPosition(kTabletBuy);
    if (auto* sell = m_SellBtn.tryGet()) RectTransform::of(sell->object()).setAnchoredPosition(kTabletSell);
}

void UpdateStock::onActivate() {
    show(warning, false);
    // The trade buttons belong to a running game; StartStock shows them and endGame hides them
    // again.
    showObjectOf(m_BuyBtn, false);
    showObjectOf(m_SellBtn, false);
    Init();
    UpdateXnStock();
}

void UpdateStock::UpdateXnStock() {
    games().refreshForToday();
    const int count = PlayerPrefsUtil::CountXnStock;
    showObjectOf(m_BtnFreeStock, count > 0);
    // A game started by an ad also takes one off the count in endGame, which can bring it below
    // zero, so the test is not for exactly 0.
    showObjectOf(m_BtnAdsStock, count <= 0);
    if (count > 0)
        if (auto* text = m_FreeStockTxt.tryGet()) text->setText(std::to_string(count));
}

void UpdateStock::Init() {
    for (const auto& point : m_listPoint)
        if (auto* image = point.tryGet()) {
            image->setFillAmount(0);
            if (image->object().childCount() > 0) image->object().child(0).setActive(false);
        }
    m_timeUpdate = kFirstStepSeconds;
    _i = 0;
    m_BuyTotal = 0;
    m_SellTotal = 0;
    if (auto* text = m_BuyMoneyTxt.tryGet()) text->setText("0");
    if (auto* text = m_SellMoneyTxt.tryGet()) text->setText("0");
    m_SharesNum = 0;
    // StartStock calls Init too, so the chart drawn on opening is replaced when play begins. Both
    // start at 441, so the price shown beforehand still holds.
    RandomStock();
    // Must be cleared before showReadouts, which would otherwise show the last game's price
    // instead of the first point of the new chart.
    m_IsStart = false;
    showObjectOf(m_LineBuy, false);
    showObjectOf(m_LineSell, false);
    // The chart opens on its first point, so that the price a game starts at is seen before PLAY.
    if (!m_listPoint.empty())
        if (auto* first = m_listPoint.front().tryGet(); first && first->object().childCount() > 0)
            first->object().child(0).setActive(true);
    showReadouts();
}

// Before a game the price shown is the one it starts at; during one, the price the chart has reached.
void UpdateStock::showReadouts() {
    const float price = m_IsStart ? m_ValueStock : m_points[0].y;
    if (auto* line = m_LinePrice.tryGet()) {
        line->setAnchoredPosition({line->anchoredPosition().x, price});
        line->object().setActive(true);
    }
    if (auto* area = m_PriceArea.tryGet()) area->setSizeDelta({area->sizeDelta().x, price});
    if (auto* text = m_PriceTxt.tryGet()) text->setText(std::to_string(static_cast<int>(std::lround(price))));
    // Worked out in double and capped before the conversion, because a tiny price can buy so many
    // shares that the worth no longer fits an int.
    const double worth = static_cast<double>(price) * static_cast<double>(m_SharesNum);
    if (auto* text = m_HoldTxt.tryGet())
        text->setText(std::to_string(worth >= INT_MAX ? INT_MAX : static_cast<int>(std::lround(worth))));
}

void UpdateStock::RandomStock() {
    const float width = UiScreen::current().canvasSize().x;
    const float step = (width - kChartMargin) / kSegments;
    m_points[0] = {0, kStartPrice};
    for (int k = 1; k <= kSegments; ++k)
        m_points[k] = {step * static_cast<float>(k),
                       static_cast<float>(GetValueRandom(static_cast<int>(m_points[k - 1].y)))};
    // Stops at the shorter of the chart and the list of images, while the loop above has priced
    // all the points either way.
    for (int k = 0; k <= kSegments && k < static_cast<int>(m_listPoint.size()); ++k) {
        auto* image = m_listPoint[k].tryGet();
        if (!image) continue;
        RectTransform& rect = RectTransform::of(image->object());
        rect.setAnchoredPosition(m_points[k]);
        // The last point has no segment leaving it, so only its position is set; m_points[k + 1]
        // would lie past the end.
        if (k == kSegments) continue;
        const glm::vec2 to = m_points[k + 1] - m_points[k];
        image->object().transform().setLocalEulerAngles({0, 0, GetAngle(m_points[k], m_points[k + 1], step)});
        rect.setSizeDelta({glm::length(to), kLineWidth});
    }
}

// Each price is drawn from the one before it. From 441 an ordinary draw runs from 401 to about
// 501, leaning upwards, and a tutorial draw from 441 to about 461. The tutorial also needs a free
// game left, so one started by an ad at a count of 0 uses the ordinary range. The clamp keeps
// prices from 0 to kHighest.
int UpdateStock::GetValueRandom(int _startValue) {
    auto& random = Engine::current().random();
    const bool rising = PlayerPrefsUtil::FirstTutStock == kTutorialStep && PlayerPrefsUtil::CountXnStock > 0;
    const int drawn =
        rising ? random.range(_startValue, _startValue + 20) : random.range(_startValue - 40, _startValue + 60);
    return std::clamp(drawn, 0, static_cast<int>(kHighest));
}

// The slope of a segment in degrees, negative when the price falls. A rise of 50 over a step of
// 100 gives about 26.6, and RandomStock makes that segment about 111.8 long.
float UpdateStock::GetAngle(glm::vec2 _from, glm::vec2 _to, float _space) {
    return glm::degrees(std::atan((_to.y - _from.y) / _space));
}

bool UpdateStock::enoughGold() const {
    return gold() >= kShareLot;
}

void UpdateStock::StartStock() {
    if (!enoughGold()) {
        // Stops the earlier warning first; its timer would otherwise hide the new one too soon.
        stop(m_warning);
        m_warning = start(ShowWarning());
        return;
    }
    AudioManager::playOneShot("Button", 1);
    // Init clears m_IsStart, so it has to run before the flag is set.
    Init();
    m_IsStart = true;
    showObjectOf(m_BtnFreeStock, false);
    showObjectOf(m_BtnAdsStock, false);
    showObjectOf(m_BuyBtn, true);
    showObjectOf(m_SellBtn, true);
}

void UpdateStock::OnAdsStock() {
    // Checked before the ad, so that nobody watches one for a game that StartStock would refuse.
    // StartStock checks again after the reward.
    if (!enoughGold()) {
        stop(m_warning);
        m_warning = start(ShowWarning());
        return;
    }
    Handle<UpdateStock> self = this;
    showRewardedAd([self](AD_State state) {
        if (state != AD_State::AD_REWARD_OK) return;
        auto* stock = self.tryGet();
        if (!stock) return;
        FIRhelper::logEvent("on_ad_stock");
        stock->StartStock();
    });
}

Routine UpdateStock::ShowWarning() {
    show(warning, true);
    co_await seconds(kWarningSeconds);
    show(warning, false);
}

void UpdateStock::onUpdate() {
    // The countdown runs only while the ad button is visible, which UpdateXnStock arranges when no
    // free game is left.
    if (auto* ad = m_BtnAdsStock.tryGet(); ad && ad->object().activeInHierarchy())
        UpdateTimeCountDown(secondsToMidnight());
    if (!m_IsStart) return;
    // Reached one update after the automatic sale. endGame clears m_IsStart, so it runs once per
    // game.
    if (_i >= kSegments) {
        endGame();
        return;
    }
    const float dt = Time::deltaTime();
    m_timeUpdate -= dt;
    float fill = 0;
    if (auto* segment = m_listPoint.at(static_cast<std::size_t>(_i)).tryGet()) {
        segment->setFillAmount(std::min(1.0f, segment->fillAmount() + kDrawPerSecond * dt));
        fill = segment->fillAmount();
    }
    // Interpolates along the segment: from 441 to 481, a fill of 0.5 gives 461. If the image is
    // missing, fill stays 0 and the price holds at the segment's start.
    m_ValueStock = m_points[_i].y + (m_points[_i + 1].y - m_points[_i].y) * fill;
    showReadouts();
    if (m_timeUpdate > 0) return;
    m_timeUpdate = kStepSeconds;
    if (auto* point = m_listPoint.at(static_cast<std::size_t>(_i)).tryGet(); point && point->object().childCount() > 0)
        point->object().child(0).setActive(true);
    ++_i;
    // m_ValueStock still has the price reached above, so the remaining shares go at the end of the
    // last segment.
    if (_i == kSegments) SellShares();
}

void UpdateStock::endGame() {
    // The balance moved with each trade already, so this difference is only for display. A loss
    // carries its own minus sign, and an even result counts as earned, shown as +0$.
    const std::int64_t d = std::int64_t{m_SellTotal} - m_BuyTotal;
    if (d < 0) {
        SetYouEarn("You Lost", fmt::format("{}$", d));
        if (auto* text = money.tryGet()) text->setColor(kLost);
    } else {
        SetYouEarn("You Earn", fmt::format("+{}$", d));
        if (auto* text = money.tryGet()) text->setColor(kEarned);
    }
    if (auto* popup = resultPopup()) popup->setActive(true);
    showObjectOf(m_BuyBtn, false);
    showObjectOf(m_SellBtn, false);
    // Lowered before UpdateXnStock, which picks the free or the ad button from it.
    PlayerPrefsUtil::CountXnStock = PlayerPrefsUtil::CountXnStock - 1;
    UpdateXnStock();
    m_IsStart = false;
}

void UpdateStock::SetYouEarn(std::string_view _youEarn, std::string_view _money) {
    if (auto* text = youEarn.tryGet()) text->setText(std::string(_youEarn));
    if (auto* text = money.tryGet()) text->setText(std::string(_money));
}

// The popup is found as the grandparent of the money text, so moving that text to another depth in
// the scene changes which object opens and closes.
Object* UpdateStock::resultPopup() const {
    auto* text = money.tryGet();
    if (!text) return nullptr;
    auto* parent = text->object().parent().tryGet();
    return parent ? parent->parent().tryGet() : nullptr;
}

// After the automatic sale the game is over: a buy then would take gold for shares that are never sold.
void UpdateStock::BuyShares() {
    // A price can be drawn as 0, and the division below would then have no finite result.
    if (!m_IsStart || _i >= kSegments || !enoughGold() || m_ValueStock == 0) return;
    AudioManager::playOneShot("collect_coin", 1);
    // Shares are fractional: a lot bought at 400 and sold at 500 brings back 1.25 lots.
    m_SharesNum += static_cast<float>(kShareLot) / m_ValueStock;
    m_BuyTotal = static_cast<int>(std::min<std::int64_t>(std::int64_t{m_BuyTotal} + kShareLot, INT_MAX));
    if (auto* text = m_BuyMoneyTxt.tryGet()) text->setText(std::to_string(m_BuyTotal));
    if (auto* ui = UIController::Instance.tryGet()) ui->UpdateMoneyTotal(-kShareLot, false);
    moveMarker(m_LineBuy);
    showReadouts();
}

void UpdateStock::SellShares() {
    AudioManager::playOneShot("click", 1);
    const double value = static_cast<double>(m_ValueStock) * static_cast<double>(m_SharesNum);
    // The payout drops the fraction, so 123.9 pays 123, and the cap comes before the conversion to
    // an integer.
    const std::int64_t amount = value >= INT_MAX ? std::int64_t{INT_MAX} : static_cast<std::int64_t>(value);
    m_SellTotal = static_cast<int>(std::min<std::int64_t>(std::int64_t{m_SellTotal} + amount, INT_MAX));
    if (auto* text = m_SellMoneyTxt.tryGet()) text->setText(std::to_string(m_SellTotal));
    if (auto* ui = UIController::Instance.tryGet()) ui->UpdateMoneyTotal(saturatedGain(amount), false);
    // A sale takes all shares. Selling with none adds 0 gold but still moves the marker.
    m_SharesNum = 0;
    moveMarker(m_LineSell);
    showReadouts();
}

void UpdateStock::moveMarker(const Handle<RectTransform>& line) {
    auto* rect = line.tryGet();
    if (!rect) return;
    // After the last step _i equals kSegments, and j + 1 would pass the end of m_points, so the
    // marker stays on the final segment.
    const int j = std::min(_i, kSegments - 1);
    float f = 0;
    if (j < static_cast<int>(m_listPoint.size()))
        if (auto* segment = m_listPoint[static_cast<std::size_t>(j)].tryGet()) f = segment->fillAmount();
    const glm::vec2 from = m_points[j];
    const glm::vec2 to = m_points[j + 1];
    rect->setAnchoredPosition({rect->anchoredPosition().x, from.y + (to.y - from.y) * f});
    Object& marker = rect->object();
    if (marker.childCount() > 0) {
        // The line itself moves only vertically, to the price; its first child moves only
        // horizontally, to the point reached on the chart.
        RectTransform& mark = RectTransform::of(marker.child(0));
        mark.setAnchoredPosition({from.x + (to.x - from.x) * f, mark.anchoredPosition().y});
    }
    marker.setActive(true);
}

void UpdateStock::UpdateTimeCountDown(int _timer) {
    if (auto* text = m_TimeFreeStockTxt.tryGet()) text->setText(countdownText(_timer));
    // The day is compared as well as the timer, so free games return even if no update lands on
    // exactly 0. UpdateXnStock then hides the ad button, which ends these calls.
    if (_timer == 0 || PlayerPrefsUtil::DayStock < todayStamp()) {
        PlayerPrefsUtil::CountXnStock = DailyAllowance::kFreePerDay;
        UpdateXnStock();
    }
}

void UpdateStock::ClosePopupEarn() {
    auto* popup = resultPopup();
    const int closings = PlayerPrefsUtil::CountShowAdStock;
    // Every second closing tries an ad: a count of 1 or 3 asks, 0 or 2 closes at once.
    if (closings % 2 == 1) {
        Handle<Object> shown = popup ? Handle<Object>(*popup) : Handle<Object>();
        const bool interstitial =
            showInterstitial("full_ingame", saturatingAdd(GameRes::LevelCommon(), -1), [shown](AD_State state) {
                switch (state) {
                case AD_State::AD_SHOW_FAIL:
                case AD_State::AD_CLOSE:
                case AD_State::AD_SHOW_FAIL2:
                case AD_State::AD_CLOSE2:
                    if (auto* p = shown.tryGet()) p->setActive(false);
                    break;
                default: break;
                }
            });
        // With an ad under way the popup stays until a closing state hides it. Otherwise the code
        // below closes it directly; both paths advance the count.
        if (interstitial) {
            PlayerPrefsUtil::CountShowAdStock = closings + 1;
            return;
        }
    }
    if (popup) popup->setActive(false);
    PlayerPrefsUtil::CountShowAdStock = closings + 1;
}

void UpdateStock::ClosePanel() {
    AudioManager::playOneShot("Button", 1);
    object().setActive(false);
}

} // namespace velmora
