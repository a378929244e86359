#pragma once
// The level state machine of the game scene: builds a level, waits for the first press, reports the level's start
// and end to the SDK, raises the level counters on a win, opens the win or lose screen after a delay, puts the
// runner back after a rewarded continue, and rebuilds for the next try. It also holds the game-wide flags (troll
// mode, sound on), the leaderboard replies and the country flags.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "sdk/services/PlayerData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {
struct Sprite;
}

namespace velmora {

class PlayerController;

enum class StateGame { Ready = 0, InGame = 1, GameOver = 2, GameWin = 3, GamePause = 4, GameContinue = 5 };

/// A country flag: the sprite and the country code it is named after.
struct FlagSprite {
    std::string name;
    std::shared_ptr<const korvel::Sprite> sprite;
};

class GameManager final : public korvel::Component {
public:
    static inline korvel::Handle<GameManager> Instance;

    korvel::PlayerData rankGlobal;
    korvel::PlayerData rankCountry;
    korvel::Handle<PlayerController> player;
    bool m_IsStartGame = false;
    bool m_IsTurnOnAudio = true;
    bool isTrollMode = false;
    int topFake = 0;
    std::vector<FlagSprite> listFlags;
    /// listFlags by name; the first flag of a name wins.
    std::map<std::string, std::shared_ptr<const korvel::Sprite>, std::less<>> listSprites;
    StateGame m_StateGame = StateGame::Ready;

    void Init();
    /// The first press of a level; every later one is ignored here.
    void IsFirstGame();
    void GameOver(std::string_view nameObj);
    void GameContinue();
    void WinGame(float delay);
    void Restart();
    void ShowBanner(std::string_view placement, int flagCollapse, int flagShow);
    /// The sprite of that country, else the "us" one; none when neither exists.
    [[nodiscard]] std::shared_ptr<const korvel::Sprite> GetFlag(std::string_view key) const;

    void PauseGame() {}
    void ResumeGame() {}
    void ChangeState(StateGame state) { m_StateGame = state; }
    [[nodiscard]] StateGame GetStateGame() const { return m_StateGame; }
    [[nodiscard]] bool StateGameEquad(StateGame state) const { return m_StateGame == state; }

    /// The save-data query of the player record, every value percent-encoded.
    [[nodiscard]] static std::string playerRecordQuery();

protected:
    void onCreate() override;
    void onStart() override;

private:
    korvel::Routine DelayShowPopup(int typeGameStatus, float delay);
    korvel::Routine closewaitRate();
    void fetchWorldRanking();
};

/// The game's runner, or null while there is no game manager or it has no runner yet.
[[nodiscard]] PlayerController* runner();

} // namespace velmora
