#pragma once
// Plays the level that the app has built, from the tap to play to the win or the lose screen, by pointer input alone:
// a player who reads the road ahead and holds just long enough to clear what would hurt, and climbs to a raised
// lane when it carries enough notes; or, as the idle player, one who never holds. It answers overlays and hints as a
// patient player would, and never takes a continue.

#include <functional>
#include <string>

namespace velmora {

class Driver;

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
    [[nodiscard]] bool shouldHold() const;

    Driver& m_driver;
    bool m_holds;
    double m_every = 0;
    std::function<void(double)> m_call;
};

} // namespace velmora
