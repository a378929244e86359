/*
 * Runs the win screen: on activation it works out and shows the earning, fills the ranking strip,
 * then asks for an interstitial and the end banner. The bonus path leads from a rewarded ad
 * through onBonusAd to the MoneyPlusText roll-up, with m_pendingBonus holding what is still owed.
 * The strip shows real entries for a high enough stored rank and made-up ranks around the player
 * otherwise. Its rows are created on demand and reused by later refreshes.
 */
#include "game/screens/GameCompleted.h"

#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/MoneyFx.h"
#include "game/run/PlayerController.h"
#include "game/run/PlayerFacts.h"
#include "game/screens/GoldRollUp.h"
#include "game/screens/RankObject.h"
#include "game/screens/ScreenAds.h"
#include "game/screens/UIController.h"
#include "platform/animation/ValueTweens.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/services/PlayerData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace velmora {

using namespace korvel;

namespace {

/// Stored world ranks up to this show the real list; beyond it the strip is made up around the player.
constexpr int kRealStripUpTo = 100;
constexpr float kRollUpSeconds = 0.75f;
constexpr float kOwnRowRest = -50;
constexpr float kOwnRowSlideSeconds = 2;
constexpr int kFakeRichStep = 255;
constexpr int kFakeDropMax = 9;

/// Fades the continue button's face while keeping its colour: faded, its caption reads as a link.
void setContinueFace(const Handle<Button>& button, float alpha) {
    if (auto* shown = button.tryGet())
        if (auto* image = shown->object().get<Image>()) image->setAlpha(alpha);
}

/// The own row's resting height for a podium rank.
float ownRowTarget(int rank) {
    switch (rank) {
    case 1: return 169;
    case 2: return 96;
    case 3: return 23;
    default: return kOwnRowRest;
    }
}

// The strip never scrolls past its last row, whatever rank it is asked to show: at most the last rows that fill
// the viewport are in view.
float clampScroll(const RectTransform& rect, float offset) {
    const auto* viewport = rect.object().parent().tryGet();
    const auto* viewRect = viewport ? viewport->get<RectTransform>() : nullptr;
    // A partly visible row counts as in view: 20 rows in a viewport 6.4 rows high give 7, so the
    // limit is 13 row pitches. A strip shorter than its viewport gets a limit of 0 and stays at
    // the top.
    const float rowsInView = viewRect ? std::ceil(viewRect->rect().height() / GameCompleted::kRowPitch) : 0;
    const float rows = static_cast<float>(rect.object().childCount());
    return std::clamp(offset, 0.0f, std::max(0.0f, (rows - rowsInView) * GameCompleted::kRowPitch));
}

} // namespace

void GameCompleted::onCreate() {
    if (auto* button = btnContinue.tryGet()) button->onClick.subscribe(*this, &GameCompleted::ClickContinue);
    if (auto* button = btnBonusMoney.tryGet()) button->onClick.subscribe(*this, &GameCompleted::BonusMoney);
    if (auto* button = btnGetIt.tryGet()) button->onClick.subscribe(*this, &GameCompleted::getIt);
}

void GameCompleted::onActivate() {
    if (auto* group = listBnt.tryGet()) group->setActive(true);
    // Hidden until getIt swaps the group of choices for it.
    if (auto* button = btnContinue.tryGet()) button->object().setActive(false);
    auto* map = LoadMap::Instance.tryGet();
    // Without a map the cube index is 0, which still adds a bonus of 1.
    SetStatus(map ? map->idFinishCube : 0);
    CheckRank();
    const bool shown = showInterstitial("full_win", saturatingAdd(GameRes::LevelCommon(), -1));
    // Comes after the interstitial because its result helps decide whether the banner is skipped.
    showEndBanner(shown);
    if (auto* ui = UIController::Instance.tryGet()) ui->ShowAdNativeEnd(false);
}

void GameCompleted::onDeactivate() {
    m_scroll.kill();
    // Leaving before the roll-up has finished settles the bonus here instead of at the end of
    // MoneyPlusText.
    payPendingBonus();
}

void GameCompleted::SetStatus(int _idFinishCube) {
    auto* game = GameManager::Instance.tryGet();
    auto* runner = game ? game->player.tryGet() : nullptr;
    if (auto* status = m_Satus.tryGet()) status->setText((runner ? runner->GetStatus() : std::string()) + "!");
    // The level comes from storage and may be anything: the earning neither wraps nor goes below nothing.
    const int cubeBonus = saturatingMultiply(_idFinishCube + 1, _idFinishCube + 1);
    // Level 12 with finish cube 4 earns 12 + 5 × 5 = 37; a negative sum earns 0.
    m_MoneyEarn = std::max(0, saturatingAdd(normalLevel(), cubeBonus));
    if (auto* earning = m_TextMoneyEarn.tryGet()) earning->setText(fmt::format("+{}", m_MoneyEarn));
    if (auto* ui = UIController::Instance.tryGet()) ui->UpdateMoneyTotal(m_MoneyEarn, true);
}

void GameCompleted::getIt() {
    if (auto* group = listBnt.tryGet()) group->setActive(false);
    if (auto* button = btnContinue.tryGet()) button->object().setActive(true);
}

void GameCompleted::BonusMoney() {
    // The callback holds a handle, not a bare pointer, so a result that arrives after the screen
    // is gone does nothing. Any state but AD_REWARD_OK leaves the choices as they are.
    Handle<GameCompleted> self = this;
    showRewardedAd([self](AD_State state) {
        if (auto* screen = self.tryGet(); screen && state == AD_State::AD_REWARD_OK) screen->onBonusAd();
    });
}

void GameCompleted::onBonusAd() {
    if (auto* button = btnBonusMoney.tryGet())
        if (auto* fx = MoneyFx::Instance().tryGet()) fx->PlayFx3(button->transform().position());
    getIt();
    payBonus(*this, m_MoneyEarn, m_pendingBonus,
             [this](int startMoney, int money) { return MoneyPlusText(kRollUpSeconds, startMoney, money); });
    setContinueFace(btnContinue, 1);
}

Routine GameCompleted::MoneyPlusText(float s, int startMoney, int money) {
    // Noted before the first suspension, so that a roll-up cut short still leaves the amount for
    // payPendingBonus to find.
    m_pendingBonus = bonusPayout(m_MoneyEarn);
    if (auto* earning = m_TextMoneyEarn.tryGet()) earning->setText(fmt::format("+{}", earnedWithBonus(m_MoneyEarn)));
    auto rollUp = rollUpGoldText(s, startMoney, money);
    co_await rollUp;
    payPendingBonus();
    // Follows the payout because the ranking rows read gold() when they are filled.
    CheckRank();
}

void GameCompleted::payPendingBonus() {
    payOwedGold(m_pendingBonus);
}

void GameCompleted::ClickContinue() {
    object().setActive(false);
    if (auto* game = GameManager::Instance.tryGet()) game->Restart();
}

void GameCompleted::CheckRank() {
    auto* game = GameManager::Instance.tryGet();
    if (!game) return;
    // Rank 100 still gets the real list; 101 is the first to get the made-up one.
    if (PlayerPrefsUtil::PlayerTopGlobal <= kRealStripUpTo)
        TruthRanking(game->rankGlobal);
    else
        FakeRanking(game->rankGlobal);
}

// Returns the strip's row at index k, cloning the prefab when the strip has no child there yet;
// null without a strip or prefab, or when the child has no RankObject. Ask for rows in rising
// order from 0: a clone becomes the next child, so skipping an index would place it at one
// position and find it later under another.
RankObject* GameCompleted::row(int k) {
    auto* strip = content.tryGet();
    if (!strip) return nullptr;
    Object& holder = strip->object();
    const auto index = static_cast<std::size_t>(k);
    if (index < holder.childCount()) return holder.child(index).get<RankObject>();
    auto* prefab = topPrefabs.tryGet();
    if (!prefab) return nullptr;
    Handle<Object> made = Object::clone(*prefab, holder);
    made->setActive(true);
    if (auto* place = made->get<RectTransform>()) {
        // Anchored at the top centre, so rows run downwards: row 2 sits two pitches below the top.
        place->setAnchors({0.5f, 1}, {0.5f, 1});
        place->setPivot({0.5f, 1});
        place->setAnchoredPosition({0, -kRowPitch * static_cast<float>(k)});
    }
    return made->get<RankObject>();
}

void GameCompleted::TruthRanking(const PlayerData& playerData) {
    const int count = std::min<int>(kStripRows, static_cast<int>(playerData.data.size()));
    for (int k = 0; k < count; ++k) {
        const Infor& entry = playerData.data[static_cast<std::size_t>(k)];
        if (auto* r = row(k)) {
            r->object().setActive(true);
            r->Initialized(entry.top, entry.name, entry.country, entry.money, entry.level, nullptr, true);
        }
    }
    const int rank = PlayerPrefsUtil::PlayerTopGlobal;
    ownRowAtRest();
    if (auto* own = user.tryGet())
        own->Initialized(rank, std::string(PlayerPrefsUtil::PlayerName), countryCode(), gold(), normalLevel(), nullptr,
                         true);
    // Rank 10 scrolls by seven rows, which puts rank 8 at the top and the player third, unless the
    // clamp stops it sooner. Ranks up to 3 stay at the top.
    if (auto* strip = content.tryGet()) Scroll(*strip, rank >= 3 ? rank - 3 : 0, false);
    // A rank below 1 passes this test too, but ownRowTarget then returns the resting height and
    // the row does not move.
    if (rank <= 3)
        if (auto* own = user.tryGet()) start(ScrollRankYou(own->object().get<RectTransform>(), rank));
}

void GameCompleted::FakeRanking(const PlayerData& playerData) {
    auto* game = GameManager::Instance.tryGet();
    if (!game) return;
    const int drop = Engine::current().random().range(1, kFakeDropMax + 1);
    // Each call improves the made-up rank again, including the one after a bonus payout, and stops
    // at 1: 250 with a drop of 4 becomes 246.
    game->topFake = std::max(1, game->topFake - drop);
    const int entries = static_cast<int>(playerData.data.size());
    for (int i = -3; i <= 6; ++i) {
        // Three rows above the player and six below make the player's index 3. With topFake at 2,
        // the first two rows would be ranks -1 and 0 and are hidden.
        const int k = i + 3;
        if (k >= entries) break;
        auto* r = row(k);
        if (!r) continue;
        const int rank = game->topFake + i;
        // A rank above the first place is no rank at all.
        r->object().setActive(rank >= 1);
        if (rank < 1) continue;
        const Infor& entry = playerData.data[static_cast<std::size_t>(k)];
        // Each step down the strip is 255 poorer: the row above the player has gold() + 255, the
        // player's own has gold(), and the rows below stop at 0.
        const int money = std::max(0, gold() + kFakeRichStep * (3 - k));
        if (i == 0) {
            r->Initialized(rank, "YOU", countryCode(), money, entry.level, nullptr, true);
        } else {
            // The country comes from a random entry near the head of the list and need not belong
            // to the name beside it. The break above ensures that entries is at least 1 here.
            const int other = Engine::current().random().range(0, std::min(kRealStripUpTo, entries));
            r->Initialized(rank, entry.name, playerData.data[static_cast<std::size_t>(other)].country, money,
                           entry.level, nullptr, true);
        }
    }
    ownRowAtRest();
    if (auto* own = user.tryGet())
        own->Initialized(game->topFake, std::string(PlayerPrefsUtil::PlayerName), countryCode(), gold(), normalLevel(),
                         nullptr, true);
    if (auto* strip = content.tryGet()) Scroll(*strip, drop, true);
    // An earlier countdown still running would write its own numbers to the same label.
    stop(m_rankCount);
    m_rankCount = start(countRankDown(game->topFake, drop));
}

void GameCompleted::Scroll(RectTransform& _rect, int _index, bool _isFake) {
    // The real list moves from kRealStripStart to the wanted row. The made-up one goes the other
    // way, from _index rows down back to the top, so a drop of 4 travels four rows.
    const float from = _isFake ? kRowPitch * static_cast<float>(_index) : kRealStripStart;
    const float to = _isFake ? 0 : kRowPitch * static_cast<float>(_index);
    _rect.setAnchoredPosition({0, clampScroll(_rect, from)});
    // The previous tween would go on writing to the same position.
    m_scroll.kill();
    Handle<RectTransform> rect = _rect;
    m_scroll = tweenValue(_rect, clampScroll(_rect, from), clampScroll(_rect, to), kScrollSeconds, [rect](float y) {
                   if (auto* r = rect.tryGet()) r->setAnchoredPosition({0, y});
               }).setEase(Ease::OutCubic);
}

// A podium slide of an earlier showing must not leave the own row over another player's row.
void GameCompleted::ownRowAtRest() {
    if (auto* own = user.tryGet())
        if (auto* rect = own->object().get<RectTransform>()) rect->setAnchoredPosition({0, kOwnRowRest});
}

Routine GameCompleted::ScrollRankYou(Handle<RectTransform> _rect, int _index) {
    if (!_rect) co_return;
    const float target = ownRowTarget(_index);
    _rect->setAnchoredPosition({0, kOwnRowRest});
    float t = 0;
    while (t < kOwnRowSlideSeconds) {
        t += Time::deltaTime();
        // The handle is looked up again each frame, as the row may be destroyed between them. The
        // quadratic curve reaches 1 at about 1.41 seconds and holds there: for rank 1, t = 1 gives
        // a height of 59.5, halfway from -50 to 169.
        if (auto* r = _rect.tryGet())
            r->setAnchoredPosition({0, kOwnRowRest + (target - kOwnRowRest) * std::min(1.0f, t * t / 2)});
        co_await nextFrame();
    }
}

Routine GameCompleted::countRankDown(int to, int drop) {
    float t = 0;
    while (t < kScrollSeconds) {
        t += Time::deltaTime();
        if (auto* own = user.tryGet(); own && own->indexTxt) {
            // Interpolates over one second and cuts off the fraction: with to at 246 and a drop of
            // 4, t = 0.3 gives 248.8, shown as 248, and from t = 1 the value is 246.
            const auto rank =
                static_cast<int>(static_cast<float>(to + drop) - std::min(1.0f, t) * static_cast<float>(drop));
            own->indexTxt->setText(fmt::format("#{}", rank));
        }
        co_await nextFrame();
    }
}

Routine GameCompleted::DelayBtnContinue() {
    co_await seconds(3);
    if (auto* button = btnContinue.tryGet()) button->object().setActive(true);
    setContinueFace(btnContinue, 0);
}

} // namespace velmora
