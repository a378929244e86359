#pragma once
// The win screen: pays the level's earning when it opens, offers twice more for a rewarded ad (paid after a
// roll-up of the gold counter), asks for an interstitial and a banner, and shows a ranking strip of ten rows with
// the player's own row below it. Closing it with a roll-up still pending pays that roll-up at once.

#include "platform/animation/Tween.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace korvel {
class Button;
class RectTransform;
class Text;
struct PlayerData;
} // namespace korvel

namespace velmora {

class RankObject;

class GameCompleted final : public korvel::Component {
public:
    /// The strip's content moves by rows of this height.
    static constexpr float kRowPitch = 6970.551f / 93;
    /// Where the real strip's content starts before it scrolls to the player.
    static constexpr float kRealStripStart = 6970.551f;
    static constexpr float kScrollSeconds = 3;
    static constexpr int kStripRows = 10;

    korvel::Handle<korvel::Text> m_Satus;
    korvel::Handle<korvel::Text> m_TextMoneyEarn;
    korvel::Handle<korvel::Button> btnContinue;
    korvel::Handle<korvel::Button> btnBonusMoney;
    korvel::Handle<korvel::Button> btnGetIt;
    korvel::Handle<korvel::Object> listBnt;
    /// A row built from its template; rows the strip lacks are copies of it.
    korvel::Handle<korvel::Object> topPrefabs;
    korvel::Handle<korvel::RectTransform> content;
    korvel::Handle<RankObject> user;

    int m_MoneyEarn = 0;

    void SetStatus(int _idFinishCube);
    void CheckRank();
    void TruthRanking(const korvel::PlayerData& playerData);
    void FakeRanking(const korvel::PlayerData& playerData);
    void Scroll(korvel::RectTransform& _rect, int _index, bool _isFake);
    korvel::Routine ScrollRankYou(korvel::Handle<korvel::RectTransform> _rect, int _index);
    korvel::Routine MoneyPlusText(float s, int startMoney, int money);
    /// Not started by anything: would show the continue button, fully transparent, after 3 s.
    korvel::Routine DelayBtnContinue();

    void ClickContinue();
    void BonusMoney();
    void getIt();
    /// The tripling's rewarded ad paid out.
    void onBonusAd();

protected:
    void onCreate() override;
    void onActivate() override;
    void onDeactivate() override;

private:
    void payPendingBonus();
    void ownRowAtRest();
    /// Row k of the strip: the content's child k, else a new copy of the template; none without either.
    RankObject* row(int k);
    korvel::Routine countRankDown(int from, int drop);

    /// The bonus a running roll-up will pay; 0 when none is owed.
    int m_pendingBonus = 0;
    korvel::Tween m_scroll;
    korvel::RoutineHandle m_rankCount;
};

} // namespace velmora
