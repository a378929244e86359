#pragma once
// What the runner is doing, as one value that changes only through one transition function: every change has a name,
// and the function says when it may happen. The flags it answers with are the ones the run's code has always read;
// several hold at once (a slide suspends gravity and locks the hold control, a bounce may go on under a reaction), so
// the mode is their combination, never a second copy of them.

namespace velmora {

class RunnerMode {
public:
    /// The changes that can be asked for, and who asks for them.
    enum class Change {
        /// The next level is built: standing, alive, off the ramp, no partner met.
        Reset,
        /// The hold control pressed with no note carried: the runner runs.
        Press,
        /// The hold control pressed with notes carried: the money jump begins, and a bounce ends.
        PressWithNotes,
        /// The hold control let go: the money jump ends.
        Release,
        /// A physics step of the money jump found no note left to spend.
        NotesRanOut,
        /// A box hit with notes to lose throws the runner back; the money jump ends.
        BoxBounce,
        /// The bounce has turned into a fall.
        BounceFalling,
        /// A slide carries the runner: no run, no gravity, no hold control.
        SlideStart,
        /// The slide is over; the runner runs again, unless it died on the way.
        SlideEnd,
        /// A reaction (a cash machine, a partner trap, the troll's jackpot) holds the runner.
        ReactionStart,
        /// A scripted move (a reaction's step in, the landing on a cube) has put the runner down: gravity acts again.
        Settle,
        /// The reaction is over; the runner runs again, unless it died meanwhile.
        ReactionEnd,
        /// Death, once: a ragdoll until a continue.
        Die,
        /// A continue: alive and standing, with no jump or bounce left over.
        Continue,
        /// The finish road: the money jump is forced on at the ramp's rates.
        FinishRoad,
        /// A scene that takes the runner over (a fight, the review gate) stops it before the finish road starts.
        Stop,
        /// The notes ran out on the ramp, or the runner reached its top: the landing.
        Land,
        /// The ending walks the runner slowly on.
        FinishWalk,
        /// The runner met the waiting partner; once a level.
        MeetPartner,
        /// The walk ends: the proposal, or the building board.
        EndWalk,
    };

    /// Applies `change` when the mode allows it. False when it does not; nothing has changed then.
    bool request(Change change);

    /// Moves forward on physics steps.
    [[nodiscard]] const bool& running() const { return m_running; }
    /// The money jump, or (when not running) gravity suspended by a slide, a reaction or the landing's move.
    [[nodiscard]] const bool& jumping() const { return m_jumping; }
    /// The hold control is ignored: a slide, a reaction, death.
    [[nodiscard]] const bool& locked() const { return m_locked; }
    /// On the finish road and ramp, and in the ending after it, until the next level.
    [[nodiscard]] const bool& onRamp() const { return m_onRamp; }
    /// The slow walk of an ending.
    [[nodiscard]] const bool& walking() const { return m_walking; }
    /// Thrown back by a box, until the runner falls.
    [[nodiscard]] const bool& bouncing() const { return m_bouncing; }
    [[nodiscard]] const bool& dead() const { return m_dead; }
    [[nodiscard]] const bool& metPartner() const { return m_metPartner; }

private:
    bool m_running = false;
    bool m_jumping = false;
    bool m_locked = false;
    bool m_onRamp = false;
    bool m_walking = false;
    bool m_bouncing = false;
    bool m_dead = false;
    bool m_metPartner = false;
};

} // namespace velmora
