// The clips of the fight, all from the guard.
#include "content/motion/ClipFamilies.h"

namespace velmora {

namespace {

// The shared stance that the blows leave from and return to, which lets them follow one another
// without a jump. The head turns back 20 of the spine's 25 degrees, so the fighter stands side-on
// but looks almost straight ahead.
Pose guard() {
    Pose p;
    p.lift = {0, -0.06f, 0};
    p.spine = {8, 25, 0};
    p.head = {-4, -20, 0};
    p.armL = {60, 15, 110, 0};
    p.armR = {50, 20, 120, 0};
    p.legL = {18, 6, 14};
    p.legR = {-14, 6, 18};
    return p;
}

} // namespace

/// The guard, the blows and the finishing uppercut.
void addFightClips(ClipList& clips) {
    {
        Pose b = guard();
        b.lift = {0, -0.02f, 0};
        addClip(clips, ClipMaker("Fighting Idle", 0.8f)).key(0, guard()).key(0.4f, b).key(0.8f, guard());
    }
    // Builds a half-second blow: out in 0.15 s, back in 0.35 s. The torso turns from the guard's
    // 25 to 40 for a left or -10 for a right, and the head counters it to stay within 10 degrees
    // of straight ahead.
    auto punch = [&](std::string name, bool left, float swing, float raise, float lift) {
        Pose hit = guard();
        // A reference into hit, so the assignment below changes the pose itself; a copy would
        // leave the arm in guard.
        Limb& arm = left ? hit.armL : hit.armR;
        arm = {swing, raise, 5, 0};
        hit.spine = {10, left ? 40.0f : -10.0f, 0};
        // Added to the guard's own -0.06, so "Hit4" with 0.08 ends at 0.02, above the stance.
        hit.lift.y += lift;
        hit.head.y = left ? -30.0f : 0.0f;
        ClipMaker c(std::move(name), 0.5f, false);
        // The event shares its time with the key of the outstretched arm. Move one and the blow
        // lands before or after it is seen to.
        c.key(0, guard()).key(0.15f, hit).key(0.5f, guard()).event(0.15f, "Hit");
        addClip(clips, std::move(c));
    };
    punch("Hit1", true, 90, 5, 0);
    punch("Hit2", false, 90, 5, 0);
    punch("Hit3", false, 80, 70, 0);
    punch("Hit4", true, 150, 10, 0.08f);
    {
        Pose kick = guard();
        kick.legR = {95, 0, 10};
        kick.spine = {-15, 10, 0};
        kick.lift = {0, 0.02f, 0};
        addClip(clips, ClipMaker("Hit5", 0.6f, false))
            .key(0, guard())
            .key(0.2f, kick)
            .key(0.6f, guard())
            .event(0.2f, "Hit");
    }
    {
        // The finishing uppercut: a wind-up, a rising blow that knocks the opponent out, and a hold.
        Pose low = guard();
        low.lift = {0, -0.12f, 0};
        low.armR = {20, 10, 100};
        low.spine = {15, -20, 0};
        Pose high = guard();
        high.armR = {170, 5, 10};
        high.spine = {-10, 25, 0};
        high.lift = {0, 0.1f, 0};
        // The hips rise 0.22 between 0.25 and 0.4 s, and the event fires at the top of that rise.
        // It sends "KnockBack" where the other blows send "Hit".
        addClip(clips, ClipMaker("FinishBlow", 0.9f, false))
            .key(0, guard())
            .key(0.25f, low)
            .key(0.4f, high)
            .key(0.9f, guard())
            .event(0.4f, "KnockBack");
    }
}

/// How a fight ends: the blow taken, the knockout, the victory.
void addFightEndClips(ClipList& clips) {
    {
        Pose hurt = guard();
        hurt.spine = {-25, 0, 5};
        hurt.head = {-30, 10, 0};
        hurt.lift = {0, 0, -0.1f};
        // Limited to spine, head and arms, so the clip writes no leg tracks and the stance below
        // is left to other clips.
        addClip(clips, ClipMaker("Impact", 0.4f, false))
            .upperBodyOnly()
            .key(0, guard())
            .key(0.1f, hurt)
            .key(0.4f, guard());
    }
    {
        Pose down;
        down.hips = {-85, 0, 0};
        down.lift = {0, -0.62f, -0.3f};
        down.armL = {0, 100, 10};
        down.armR = {0, 100, 10};
        down.head = {10, 30, 0};
        // Taken from the lying pose, so the arms are already flung out while the body is about
        // halfway down.
        Pose mid = down;
        mid.hips = {-40, 0, 0};
        mid.lift = {0, -0.3f, -0.2f};
        // The lying pose is keyed twice and the clip does not loop, so the loser stays on the
        // floor.
        addClip(clips, ClipMaker("KO", 1.2f, false)).key(0, guard()).key(0.4f, mid).key(0.8f, down).key(1.2f, down);
    }
    {
        Pose low = armsUp(150, 60);
        Pose high = armsUp(170, 5);
        high.lift = {0, 0.12f, 0};
        addClip(clips, ClipMaker("Victory", 0.8f)).key(0, low).key(0.4f, high).key(0.8f, low);
    }
}

} // namespace velmora
