#pragma once
// The leaderboard panel: world and country tabs of up to 100 rows with the player's own entry merged in and ranked by
// money, the player's own row, a refresh at most every 180 s, and the dialog in which the player names themselves.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"
#include "sdk/services/PlayerData.h"

#include <array>

namespace korvel {
class Button;
class InputField;
class ScrollRect;
class RectTransform;
} // namespace korvel

namespace velmora {

class RankObject;

class RankPanel final : public korvel::Component {
public:
    static constexpr int kWorldTab = 0;
    static constexpr int kCountryTab = 1;
    static constexpr std::size_t kMostRows = 100;
    /// A refresh within this many seconds of the last reply shows the held lists again.
    static constexpr double kFreshSeconds = 180;
    static constexpr std::size_t kLongestName = 11;

    /// Child 0 of each tab is its "selected" marker.
    korvel::Handle<korvel::Button> worldBtn;
    korvel::Handle<korvel::Button> countryBtn;
    korvel::Handle<korvel::Button> backBtn;
    korvel::Handle<korvel::Button> updateNameBtn;
    korvel::Handle<korvel::InputField> nametxt;
    korvel::Handle<korvel::Object> inputNameDialog;
    korvel::Handle<korvel::Button> m_CloseInputBtn;
    /// The warning's text sits on child 0 of its child 0.
    korvel::Handle<korvel::Object> m_WarningName;
    korvel::Handle<korvel::Object> loadingPanel;
    korvel::Handle<korvel::ScrollRect> scroll;
    korvel::Handle<korvel::RectTransform> content;
    /// The row that new rows copy.
    korvel::Handle<korvel::Object> topPrefabs;
    korvel::Handle<RankObject> user;
    /// Backgrounds of ranks 1, 2 and 3, then of every other rank.
    std::array<korvel::SpritePtr, 4> bg;
    /// The rows' distance, top to top.
    float rowPitch = 80;

    int state = kWorldTab;
    double preloadTime = 0;
    bool isLoadGlobalData = false;
    bool isLoadCountryData = false;
    bool isRankCountryLoadOk = false;

    void UpdateListPlayer(korvel::PlayerData& playerData, int _state);
    void OnClickGlobal();
    void OnClickCountry();
    void OnBackClick();
    void UpdateName();
    void Refresh();
    void HideLoading();
    void CloseInputName();
    korvel::Routine ShowWarningName();

protected:
    void onActivate() override;

private:
    void firstActivation();
    void showOwnRow(int rank);
    void selectTab(int tab);
    void fetchCountry();
    void onRefreshReply(int askedTab, double askedAt, std::optional<korvel::PlayerData> reply);
    void warn(std::string_view text);
    [[nodiscard]] RankObject* rowAt(std::size_t k);
    [[nodiscard]] korvel::PlayerData* heldList(int tab) const;

    bool m_activated = false;
    korvel::RoutineHandle m_warning;
};

} // namespace velmora
