#pragma once
// The billionaire's ending below the top of the ramp: a camera tour of the mansion, the power bar's three options
// (a kiss, a change of outfit that opens ten second-choice scenes, a samba with the crowd) and those ten scenes,
// each one row of a table played by one walker. Its routines and tweens run on the runner, so its Init ends them.

#include "platform/core/Routine.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace velmora {

class PlayerController;

class BillionaireEnding {
public:
    static constexpr float kWinScreenDelay = 6.5f;
    static constexpr int kSecondChoices = 10;
    /// The rig's pose on the landed runner that faces the mansion, where the tour starts; a billionaire's landing
    /// already takes it.
    static constexpr glm::vec3 kTourTurn{0, 25, 0};
    static constexpr glm::vec3 kTourStart{0, 3, -1};

    explicit BillionaireEnding(PlayerController& runner) : m_runner(runner) {}

    void ViewBillionaire();
    /// Option 1, 2 or 3 of the power bar.
    void BillionaireAction(int option);
    /// Second-choice ending 1 to 10; other values do nothing.
    void ActionChooseOpt2(int numChosen);
    /// What each option does at the end of its walk.
    void BiAction_1() { BiAction(1); }
    void BiAction_2() { BiAction(2); }
    void BiAction_3() { BiAction(3); }
    /// The outfit of option 2 or 3, with its own animator.
    void SetFinishModel(int numChosen);
    /// The ending the player picked, 0 before a pick; for the screens and tests.
    [[nodiscard]] int option() const { return m_option; }
    [[nodiscard]] int secondChoice() const { return m_second; }
    void reset();

private:
    korvel::Routine tour();
    void optionWalk(int option);
    void BiAction(int option);
    /// Walks the runner along points over `seconds`, facing each next point as it reaches one.
    void walk(const std::vector<glm::vec3>& points, float seconds, std::function<void()> done);
    void finalTurn(float angle, std::function<void()> done);
    void win();

    PlayerController& m_runner;
    int m_option = 0;
    int m_second = 0;
};

} // namespace velmora
