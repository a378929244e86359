#pragma once
// The fight arena: brings the runner and the opponent to their marks, starts the fight, and ends the level once a
// finishing move has decided it. The first finishing move decides; nothing after it can end the level again.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvel {
class Image;
class AnimatorController;
} // namespace korvel

namespace velmora::FT {

class FTEnemy;
class FTPlayer;

class FTBattle final : public korvel::Component {
public:
    static constexpr float kIdle = -1;
    static constexpr float kWalking = 0;
    static constexpr float kInPosition = 0.5f;
    static constexpr float kFighting = 1;
    /// Only ResetStun reads it; nothing sets it.
    static constexpr float kStunned = 1.5f;
    static constexpr float kDecided = 2;
    static constexpr float kWalkSeconds = 3;
    static constexpr float kTurnSeconds = 1;
    static constexpr float kStartAfter = 4;
    static constexpr float kFinishCamera = 0.2f;
    static constexpr float kEndAfter = 2;
    static constexpr float kWinScreenDelay = 2;

    korvel::Handle<FTPlayer> player;
    korvel::Handle<FTEnemy> enemy;
    korvel::Handle<korvel::Object> playerAnchor, enemyAnchor;
    korvel::Handle<korvel::Object> camAnchor, endAnchor, playerEndBlowAnchor, enemyEndBlowAnchor;
    /// The fight's HUD.
    korvel::Handle<korvel::Object> battlePanel;
    korvel::Handle<korvel::Image> playerBar, enemyBar;
    std::vector<std::string> soundFX;
    float battleState = kIdle;
    /// Given to a fighter's animator handle that has no fight controller of its own.
    std::shared_ptr<const korvel::AnimatorController> fightController;

    void OnPreBattle(FTPlayer& fighter);
    korvel::Routine IEDelay(float time, std::function<void()> callBack);
    void StartBattle();
    void SetUpCameraFinish(bool isPlayer);
    void OnFinish(bool isWin);
    void EndBattle(bool isWin);
    void SetUpCamera() {}
    void PlaySound(const std::string& /*clipName*/, float /*volume*/) {}

    /// A finishing move has started: the outcome is fixed.
    [[nodiscard]] bool decided() const { return m_outcome.has_value(); }
    /// True when the runner won; empty until decided.
    [[nodiscard]] std::optional<bool> outcome() const { return m_outcome; }

protected:
    void onActivate() override;

private:
    void reachedMark();

    std::optional<bool> m_outcome;
    bool m_ended = false;
};

} // namespace velmora::FT
