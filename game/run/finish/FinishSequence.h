#pragma once
// The runner's finish: the finish-road start, the landing test on the multiplier cubes, the landing, the finish
// billboards, the interstitial at the top, the rig moves, the falling-money drop and the win music. One per runner,
// holding what the finish alone needs; its routines and tweens run on the runner, so the runner's Init ends them.

#include "platform/core/Routine.h"

#include <glm/glm.hpp>

#include <memory>

namespace korvel {
class Object;
}

namespace velmora {

class BillionaireEnding;
class PlayerController;

class FinishSequence {
public:
    static constexpr float kCubePitch = 3.498948f;
    static constexpr float kCubeIndexLead = 0.4393f;
    static constexpr int kTopCube = 24;
    /// 24 pitches past the finish road: the runner is at the top, with or without notes.
    static constexpr float kTopDistance = 83.974754f;
    static constexpr float kWinScreenDelay = 6.5f;
    static constexpr int kTopBonus = 500;

    explicit FinishSequence(PlayerController& runner);
    ~FinishSequence();

    /// The runner entered the finish road at `other`: the money jump runs on at finish rates.
    void OnFinishRoad(korvel::Object& other);
    /// After every move: off the ramp only the progress bar moves; on it, the landing starts where the notes end.
    void CheckWin();
    /// The cube index under the runner.
    [[nodiscard]] int GetIDFinishCube() const;
    void SetAdMixFinish(int id);
    /// Tweens the rig to the finish pose (true) or back to rest (false).
    void CamRunWin(bool doneRun);
    /// Every carried note becomes falling money and the stack empties; the money total stays.
    void MoneyFallingWin();
    void PlayMusicWin();
    /// Stops (time scale 0) or resumes the game for the top interstitial.
    static void Setup(bool isStop);

    /// The runner met the waiting partner ("OtherCharactor"); ignored after the first meeting and on the top cube.
    void MeetPartner(korvel::Object& partner);
    /// The runner reached the proposal spot ("IsPropose"); ignored before the partner was met, after the first
    /// time and on the top cube.
    void Propose(korvel::Object& spot);
    /// Leaves the rig where it is and swings the camera in behind the runner; with isViewEndKiss it then pulls away.
    void CameraIsWin(bool isViewEndKiss);
    void CamViewEndKiss();
    /// The billionaire's camera tour after a landing below the top.
    void ViewBillionaire();
    /// Hides the status label and bar over the runner, which read backwards once the runner faces the camera.
    void hideStatus();
    [[nodiscard]] BillionaireEnding& billionaire() { return *m_billionaire; }
    /// Whether the runner landed on the top cube, where only the board's Done button wins.
    [[nodiscard]] bool landedOnTop() const { return m_onTop; }
    /// Ends every phase of the finish; the runner's Init calls it.
    void reset();

private:
    /// The signed distance along the straight from the finish road.
    [[nodiscard]] float distanceOnRamp() const;
    korvel::Routine DelayShowWin(int id);
    korvel::Routine DelayPropose();
    void DelayShowAds();
    void creditMission();
    void landingPose(int id);

    PlayerController& m_runner;
    std::unique_ptr<BillionaireEnding> m_billionaire;
    bool m_onTop = false;
    bool m_proposed = false;
};

} // namespace velmora
