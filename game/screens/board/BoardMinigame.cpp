/*
 * Runs one board match after another for as long as the object is active. Init resets the players
 * and starts the countdown, whose end releases them and sets the state to Start; SetPopup ends the
 * match, hands over the earnings and shows the result card. From there the bonus button leads
 * through a rewarded ad to a count-up, and the next button leads back to Init, directly or after
 * an interstitial. The routine handles, m_waitingForAd and m_pendingBonus keep these paths from
 * overlapping when the player leaves midway.
 */
#include "game/screens/board/BoardMinigame.h"

#include "game/run/MoneyFx.h"
#include "game/run/PlayerFacts.h"
#include "game/screens/GoldRollUp.h"
#include "game/screens/ScreenAds.h"
#include "game/screens/UIController.h"
#include "game/screens/board/EarnPlayer.h"
#include "game/screens/board/EnemyBot.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/scene/PoolManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameRes.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kCountdownSeconds = 4;
constexpr int kLastCount = 3;
constexpr float kSpotHiddenSeconds = 5;
constexpr float kNextButtonDelay = 3;
constexpr float kRollUpSeconds = 0.75f;
constexpr std::string_view kNothingBanked = "NOTHING BANKED";

} // namespace

void BoardMinigame::onCreate() {
    Instance = this;
    if (auto* button = m_BackMinigame.tryGet()) button->onClick.subscribe(*this, &BoardMinigame::BackMinigame);
    if (auto* button = m_NextBtn.tryGet()) button->onClick.subscribe(*this, &BoardMinigame::StartGame);
    if (auto* button = m_BonusBtn.tryGet()) button->onClick.subscribe(*this, &BoardMinigame::BonusMoney);
    _gameState = GameState::EndTime;
}

void BoardMinigame::onDestroy() {
    // Another board may have put itself in Instance since, so only the board still registered
    // there clears it.
    if (Instance.tryGet() == this) Instance = {};
}

void BoardMinigame::onActivate() {
    Instance = this;
    m_CheckReward = false;
    // The routines that bring taken spots back end with the last visit; this one starts with all of them.
    for (const auto& spot : m_ListMoney)
        if (auto* shown = spot.tryGet()) shown->setActive(true);
    Init();
}

void BoardMinigame::onDeactivate() {
    // With the flag down, an interstitial that closes after the player has left cannot start a
    // match on this board.
    m_waitingForAd = false;
    _gameState = GameState::EndTime;
    payPendingBonus();
}

void BoardMinigame::Init() {
    m_waitingForAd = false;
    if (auto* popup = m_PopupComplete.tryGet()) popup->setActive(false);
    if (auto* player = m_EarnPlayer.tryGet()) player->Init();
    for (const auto& enemy : m_Enemys)
        if (auto* bot = enemy.tryGet()) bot->Init();
    _gameState = GameState::EndTime;
    // A countdown still running is stopped first; otherwise both would reach their end and release
    // the players twice.
    stop(m_countdown);
    m_countdown = start(WaitTimeDown());
}

Routine BoardMinigame::WaitTimeDown() {
    auto* label = m_TimeDown.tryGet();
    if (label) label->object().setActive(true);
    float t = kCountdownSeconds;
    // The cast drops the fraction, so each label lasts about a second: 3.4 shows 3, 1.2 shows 1,
    // and 0.6 shows START.
    while (t > 0) {
        // The first frame would read 4; the player is shown 3, 2, 1.
        if (label)
            label->setText(t < 1 ? std::string("START") : std::to_string(std::min(static_cast<int>(t), kLastCount)));
        co_await nextFrame();
        t -= Time::deltaTime();
    }
    if (label) label->object().setActive(false);
    if (auto* player = m_EarnPlayer.tryGet()) player->DelayStart();
    for (const auto& enemy : m_Enemys)
        if (auto* bot = enemy.tryGet()) {
            bot->m_DeadByCar = true;
            bot->m_IsRun = true;
        }
    // The state changes last, once the player and both opponents have been released.
    _gameState = GameState::Start;
}

void BoardMinigame::takeSpot(int _id) {
    if (_id < 0 || _id >= static_cast<int>(m_ListMoney.size())) return;
    start(DelayGenMoney(_id));
}

Routine BoardMinigame::DelayGenMoney(int _id) {
    if (_id < 0 || _id >= static_cast<int>(m_ListMoney.size())) co_return;
    // The routine keeps its own copy of the handle through the wait and tests it again afterwards,
    // since the spot may be gone by then.
    const Handle<Object> spot = m_ListMoney[static_cast<std::size_t>(_id)];
    if (spot) spot->setActive(false);
    co_await seconds(kSpotHiddenSeconds);
    if (spot) spot->setActive(true);
}

void BoardMinigame::GenNewMoney(int _id) {
    takeSpot(_id);
}

void BoardMinigame::SetPopup(int _moneyEarn) {
    _gameState = GameState::EndTime;
    for (const auto& enemy : m_Enemys)
        if (auto* bot = enemy.tryGet()) bot->EndTime();
    m_MoneyEarn = _moneyEarn;
    if (auto* popup = m_PopupComplete.tryGet()) popup->setActive(true);
    // Three times nothing is nothing: with no note banked the card says so and offers no bonus.
    if (auto* bonus = m_BonusBtn.tryGet()) bonus->object().setActive(_moneyEarn > 0);
    // The card is fitted before the delayed routine can move the next button. An earlier match may
    // already have moved it, which is why the fit uses the remembered layout and not the button's
    // current place.
    fitCard(_moneyEarn <= 0);
    if (auto* text = m_MoneyEarnTxt.tryGet())
        text->setText(_moneyEarn > 0 ? fmt::format("+{}", _moneyEarn) : std::string(kNothingBanked));
    // The base earnings are handed over here, without waiting for the bonus, which is owed and
    // paid separately through m_pendingBonus.
    if (auto* ui = UIController::Instance.tryGet()) ui->UpdateMoneyTotal(_moneyEarn, true);
    stop(m_nextButton);
    m_nextButton = start(DelayBtnContinue());
}

Routine BoardMinigame::DelayBtnContinue() {
    co_await seconds(kNextButtonDelay);
    auto* next = m_NextBtn.tryGet();
    if (!next) co_return;
    next->object().setActive(true);
    // With nothing banked there is no bonus to offer, so the next match is the card's one action, in the bonus's
    // place and of its size. Otherwise it is the card's second action, smaller, under the bonus.
    const bool alone = m_MoneyEarn <= 0;
    RectTransform& rect = RectTransform::of(next->object());
    // The layout is remembered before the rect is changed below, so a later match with money
    // banked can put the button back under the bonus.
    const Layout& below = home(m_nextHome, rect);
    const auto* bonus = m_BonusBtn.tryGet();
    const RectTransform* main = alone && bonus ? &RectTransform::of(bonus->object()) : nullptr;
    rect.setAnchoredPosition(main ? main->anchoredPosition() : below.at);
    rect.setSizeDelta(main ? main->sizeDelta() : below.size);
}

auto BoardMinigame::home(std::optional<Layout>& kept, const RectTransform& rect) -> const Layout& {
    // Only the first call reads the rect. Later calls return that first value even if the rect has
    // been moved or resized since.
    if (!kept) kept = Layout{rect.anchoredPosition(), rect.sizeDelta()};
    return *kept;
}

void BoardMinigame::fitCard(bool alone) {
    auto* next = m_NextBtn.tryGet();
    auto* bonus = m_BonusBtn.tryGet();
    if (!next || !bonus) return;
    // With one action the card ends under it, as far below as it ends under the second action when there are two:
    // held at the height of both, it left an empty band where the second action would have been.
    const Layout& second = home(m_nextHome, RectTransform::of(next->object()));
    const RectTransform& first = RectTransform::of(bonus->object());
    // Half the height below the anchored position is taken as the bottom edge. For example, a
    // bonus at -100 and 80 high ends at -140, a next button at -190 and 60 high ends at -220, and
    // the cut for a lone action is 80.
    const float firstBottom = first.anchoredPosition().y - first.sizeDelta().y / 2;
    const float secondBottom = second.at.y - second.size.y / 2;
    const float cut = alone ? std::max(firstBottom - secondBottom, 0.0f) : 0.0f;
    for (std::size_t part = 0; part < m_PopupCard.size(); ++part) {
        auto* card = m_PopupCard[part].tryGet();
        if (!card) continue;
        RectTransform& rect = RectTransform::of(*card);
        const Layout& full = home(m_cardHome[part], rect);
        // Both values start from the remembered full layout, so repeated fits do not add up, and a
        // cut of 0 restores the card. Moving it up by half the cut holds the top edge still: a cut
        // of 80 takes 80 off the height and raises the centre by 40, so only the bottom edge
        // moves.
        rect.setSizeDelta(full.size - glm::vec2(0, cut));
        rect.setAnchoredPosition(full.at + glm::vec2(0, cut / 2));
    }
}

void BoardMinigame::BonusMoney() {
    // The callback holds a handle instead of a bare pointer, because the board may be destroyed
    // before the ad reports back. States other than AD_REWARD_OK pay nothing.
    Handle<BoardMinigame> self = this;
    showRewardedAd([self](AD_State state) {
        if (auto* board = self.tryGet(); board && state == AD_State::AD_REWARD_OK) board->onBonusAd();
    });
}

void BoardMinigame::onBonusAd() {
    FIRhelper::logEvent("click_x2_money");
    if (auto* bonus = m_BonusBtn.tryGet()) {
        if (auto* fx = MoneyFx::Instance().tryGet()) fx->PlayFx3(bonus->transform().position());
        bonus->object().setActive(false);
    }
    payBonus(*this, m_MoneyEarn, m_pendingBonus,
             [this](int startMoney, int money) { return MoneyPlusText(kRollUpSeconds, startMoney, money); });
    m_CheckReward = true;
}

Routine BoardMinigame::MoneyPlusText(float s, int startMoney, int money) {
    // The debt is recorded before the first wait, so that onDeactivate finds an amount to pay if
    // the count-up is cut short.
    m_pendingBonus = bonusPayout(m_MoneyEarn);
    if (auto* text = m_MoneyEarnTxt.tryGet()) text->setText(fmt::format("+{}", earnedWithBonus(m_MoneyEarn)));
    auto rollUp = rollUpGoldText(s, startMoney, money);
    co_await rollUp;
    payPendingBonus();
}

// Leaving during the count-up ends the routine; the bonus is paid once, whichever comes first.
void BoardMinigame::payPendingBonus() {
    payOwedGold(m_pendingBonus);
}

void BoardMinigame::StartGame() {
    // Further taps are ignored while an interstitial is pending, so they cannot request a second
    // one.
    if (m_waitingForAd) return;
    if (!m_CheckReward) {
        Handle<BoardMinigame> self = this;
        // When an ad shows, the match waits for onInterstitial; when none does, control falls
        // through to Init at once, so a missing ad never blocks play.
        const bool shows =
            showInterstitial("full_ingame", saturatingAdd(GameRes::LevelCommon(), -1), [self](AD_State state) {
                if (auto* board = self.tryGet()) board->onInterstitial(state);
            });
        if (shows) {
            m_waitingForAd = true;
            return;
        }
    }
    Init();
}

void BoardMinigame::onInterstitial(AD_State state) {
    // Init lowers the flag, so a second closing state from the same ad does not restart the match
    // that has just begun.
    if (m_waitingForAd && isClosingState(state)) Init();
}

void BoardMinigame::BackMinigame() {
    const Handle<Object> self = object();
    // Without a pool manager the board is merely switched off, and the UI is told to close the
    // mini-game in both cases.
    if (auto* pools = PoolManager::Instance.tryGet())
        pools->pool(PoolName::BoardNodePool).despawn(self);
    else
        object().setActive(false);
    if (auto* ui = UIController::Instance.tryGet()) ui->CloseMinigame();
}

void BoardMinigame::TimeDown() {
    stop(m_countdown);
    m_countdown = start(WaitTimeDown());
}

} // namespace velmora
