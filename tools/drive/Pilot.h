#pragma once
// Plays the level that the app has built, from the tap to play to the win or the lose screen, by pointer input alone,
// as a good player would: it reads what the screen shows of the road ahead (the ground, and each thing by the kind
// its look tells, with the worth that its size or colour shows) and weighs every press it could make now or a little
// later against letting go, by the money and notes each would win or spend and whether it would survive. Or, as the
// idle player, it never holds. It answers overlays and hints as a patient player would, and never takes a continue.

#include <functional>
#include <string>

namespace velmora {

class Driver;
class PlayerController;

class Pilot {
public:
    struct Outcome {
        bool won = false;
        int moneyAtRamp = -1;  // money when the runner reached the finish ramp, -1 when it never did
        int statusAtRamp = -1; // status then
        int notesAtRamp = 0;
        int fewestNotes = -1;   // fewest carried from the first note spent or lost to the ramp; -1: never reached it
        double seconds = 0;     // game time from the first press to the end screen
        double rampSeconds = 0; // and to the finish ramp
        float endX = 0, endY = 0, endZ = 0; // where the runner was when the end screen came
    };

    Pilot(Driver& driver, bool holds) : m_driver(driver), m_holds(holds) {}

    /// Called every so many seconds of play with the time since the first press, to take screenshots on the way.
    void every(double seconds, std::function<void(double)> call) {
        m_every = seconds;
        m_call = std::move(call);
    }

    /// Throws when neither end screen comes within a limit: no run may hang.
    Outcome play();

private:
    /// What a look at the screen found: an end screen, an overlay or a hint answered, a finish played (the finger
    /// let go), or nothing but the run.
    enum class Look { Ended, Answered, LetGo, Play };

    [[nodiscard]] bool shouldHold(bool holding);
    void watch(const PlayerController* r, Outcome& outcome, double startedAt);
    Look look(const PlayerController* r, Outcome& outcome, double startedAt, bool holding);

    Driver& m_driver;
    bool m_holds;
    double m_every = 0;
    std::function<void(double)> m_call;
    int m_looks = 0;
    int m_lastNotes = 0;
    double m_boostSince = -1; // when the runner was seen to speed up, -1 while it runs at its own speed
};

} // namespace velmora
