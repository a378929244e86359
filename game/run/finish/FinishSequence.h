#pragma once
// The runner's finish: the finish-road start, the landing test on the multiplier cubes, the falling-money drop and
// the win music. One per runner, holding what the finish alone needs.

namespace korvel {
class Object;
}

namespace velmora {

class PlayerController;

class FinishSequence {
public:
    explicit FinishSequence(PlayerController& runner) : m_runner(runner) {}

    /// The runner entered the finish road at `other`: the money jump runs on at finish rates.
    void OnFinishRoad(korvel::Object& other);
    /// After every move: off the ramp only the progress bar moves.
    void CheckWin();
    /// Every carried note becomes falling money and the stack empties; the money total stays.
    void MoneyFallingWin();
    void PlayMusicWin();
    /// The runner met the waiting partner ("OtherCharactor"); ignored on the top cube.
    void MeetPartner(korvel::Object& /*partner*/) {}
    /// The runner reached the proposal spot ("IsPropose"); ignored before the partner was met and on the top cube.
    void Propose(korvel::Object& /*spot*/) {}
    /// Ends every phase of the finish; the runner's Init calls it.
    void reset() {}

private:
    PlayerController& m_runner;
};

} // namespace velmora
