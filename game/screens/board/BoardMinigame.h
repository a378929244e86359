#pragma once
// The board mini-game's match: a countdown, 60 s of collecting money against two opponents among passing cars,
// then a popup that pays 30 gold for every unit the player paid in, with a doubling bonus for a rewarded ad and an
// interstitial before the next match. It sits on the root of the pooled "MiniGame" template.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "sdk/ads/core/AdTypes.h"

#include <glm/vec2.hpp>

#include <array>
#include <optional>
#include <vector>

namespace korvel {
class Button;
class RectTransform;
class Text;
} // namespace korvel

namespace velmora {

class EarnPlayer;
class EnemyBot;

class BoardMinigame final : public korvel::Component {
public:
    enum class GameState { Start = 0, Pause = 1, EndTime = 2 };

    static inline korvel::Handle<BoardMinigame> Instance;
    static constexpr int kGoldPerUnit = 30;

    korvel::Handle<EarnPlayer> m_EarnPlayer;
    std::array<korvel::Handle<EnemyBot>, 2> m_Enemys;
    std::vector<korvel::Handle<korvel::Object>> m_ListMoney;
    korvel::Handle<korvel::Button> m_BackMinigame;
    korvel::Handle<korvel::Button> m_NextBtn;
    korvel::Handle<korvel::Button> m_BonusBtn;
    korvel::Handle<korvel::Text> m_MoneyEarnTxt;
    korvel::Handle<korvel::Object> m_PopupComplete;
    std::array<korvel::Handle<korvel::Object>, 2> m_PopupCard; // the card behind the popup's texts, and its edge
    korvel::Handle<korvel::Text> m_TimeDown;
    bool m_CheckReward = false;
    int m_MoneyEarn = 0;
    GameState _gameState = GameState::EndTime;

    void Init();
    void SetPopup(int _moneyEarn);
    korvel::Routine DelayGenMoney(int _id);
    void StartGame();
    void BonusMoney();
    void BackMinigame();
    korvel::Routine MoneyPlusText(float s, int startMoney, int money);
    korvel::Routine WaitTimeDown();
    korvel::Routine DelayBtnContinue();
    [[nodiscard]] GameState gameStatus() const { return _gameState; }
    void GenNewMoney(int _id);
    void TimeDown();

    /// The bonus ad has paid: burst, count-up, and the next match without an interstitial for this visit.
    void onBonusAd();
    /// A pick-up hides spot `_id` (0-based) for 5 s; an id outside the list is skipped.
    void takeSpot(int _id);

protected:
    void onCreate() override;
    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;

private:
    void payPendingBonus();
    void onInterstitial(korvel::AD_State state);
    void fitCard(bool alone);

    korvel::RoutineHandle m_countdown;
    korvel::RoutineHandle m_nextButton;
    int m_pendingBonus = 0;
    bool m_waitingForAd = false;
    struct Layout {
        glm::vec2 at, size;
    };
    /// Where the layout put `rect`, kept the first time it is asked, before the match moves it.
    static const Layout& home(std::optional<Layout>& kept, const korvel::RectTransform& rect);
    std::optional<Layout> m_nextHome; // where the layout put the next button, under the bonus, and its size
    std::array<std::optional<Layout>, 2> m_cardHome; // the card's and its edge's, tall enough for both actions
};

} // namespace velmora
