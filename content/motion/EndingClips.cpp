// The clips of the endings: the finish and the partner, the dances and the close second-choice endings.
#include "content/motion/ClipFamilies.h"

namespace velmora {

namespace {

// Base for the sofa clips. Thighs swung 90 forward with knees bent 90 cancel out, so the shins
// hang straight down; change one and the other must follow. Callers may overwrite the slight
// backward lean.
Pose seated() {
    Pose p;
    p.lift = {0, -0.4f, -0.05f};
    p.legL = {90, 4, 90};
    p.legR = {90, 4, 90};
    p.spine = {-6, 0, 0};
    return p;
}

} // namespace

/// The finish and the partner.
void addFinishClips(ClipList& clips) {
    {
        Pose a = armsUp(150, 20);
        a.head = {-12, 0, 0};
        a.lift = {0, -0.04f, 0};
        Pose b = armsUp(165, 5);
        // The hips travel from -0.04 to 0.1, a hop of 0.14 that lands again on the loop's seam.
        b.lift = {0, 0.1f, 0};
        addClip(clips, ClipMaker("Finish", 0.8f)).key(0, a).key(0.4f, b).key(0.8f, a);
    }
    {
        Pose kneel;
        kneel.lift = {0, -0.36f, 0};
        kneel.legL = {90, 0, 90};
        kneel.legR = {-10, 0, 100};
        kneel.armR = {80, 10, 25};
        kneel.armL = {30, 10, 40};
        kneel.head = {-12, 0, 0};
        // The kneel is keyed at 0.6 s and again at the end, and the clip does not loop, so it
        // finishes on one knee instead of rising.
        addClip(clips, ClipMaker("Propose", 1.2f, false)).key(0, standing()).key(0.6f, kneel).key(1.2f, kneel);
    }
    {
        Pose a;
        a.spine = {12, 0, 0};
        a.head = {10, 0, 12};
        a.armL = {70, -15, 70};
        a.armR = {70, -15, 70};
        Pose b = a;
        b.legR = {-20, 0, 70};
        // Ends on b, with the right foot lifted behind, and never returns to standing; whatever
        // plays next has to start from there.
        addClip(clips, ClipMaker("Kiss", 1.5f, false)).key(0, standing()).key(0.5f, a).key(1.0f, b).key(1.5f, b);
    }
    {
        Pose a;
        a.spine = {14, 0, 0};
        a.head = {12, 0, -12};
        a.armL = {85, 0, 60};
        a.armR = {85, 0, 60};
        a.legL = {-10, 0, 85};
        Pose b = a;
        b.legL = {-5, 0, 60};
        b.head = {14, 0, -8};
        addClip(clips, ClipMaker("KissFinish", 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
    }
    {
        Pose a;
        a.hips = {0, 15, 12};
        a.spine = {0, -10, -10};
        a.armL = {20, 120, 30};
        a.armR = {40, 40, 90};
        a.legL = {20, 10, 20};
        a.legR = {-10, 0, 10};
        a.lift = {0.05f, -0.03f, 0};
        // The hips and spine are levelled in b, so the sway passes through the middle: sideways
        // lift runs 0.05, 0, -0.05, 0, 0.05 over the cycle. The raised left arm becomes the raised
        // right arm at 0.45 s, when the mirrored a is reached.
        Pose b = a;
        b.lift = {0, 0.02f, 0};
        b.hips = {0, 0, 0};
        b.spine = {0, 0, 0};
        addClip(clips, ClipMaker("SambaDance", 0.9f)).cycle(a, b);
    }
}

/// The dances and the workouts of the second-choice endings.
void addDanceClips(ClipList& clips) {
    {
        Pose a = armsUp(120, 50);
        a.lift = {0, 0.02f, 0};
        a.hips = {0, 20, 8};
        a.legL = {15, 0, 20};
        Pose b = armsUp(60, 100);
        b.lift = {0, -0.05f, 0};
        b.legR = {15, 0, 20};
        // One pose bends the left leg and the other the right, and mirroring swaps them. At 0,
        // 0.25, 0.5, 0.75 and 1 s the bent knee is thus left, right, right, left, left, which
        // gives two beats on each side.
        addClip(clips, ClipMaker("Dance", 1.0f)).cycle(a, b);
    }
    {
        Pose a;
        a.lift = {0, -0.1f, 0};
        a.legL = {30, 10, 50};
        a.legR = {30, 10, 50};
        a.armL = {50, 60, 90};
        a.armR = {10, 30, 30};
        a.spine = {15, 0, 0};
        a.head = {10, 10, 0};
        // Starts from the crouch and straightens the legs while the hips rise by 0.1. The two must
        // change together, or the feet would sink or float.
        Pose b = a;
        b.lift = {0, 0, 0};
        b.legL = {5, 5, 5};
        b.legR = {5, 5, 5};
        b.armL = {90, 90, 40};
        addClip(clips, ClipMaker("HipHop", 0.8f)).cycle(a, b);
    }
    {
        Pose tuck;
        // The thighs go 30 forward and the knees bend 60, so the shins slope 30 back and the feet
        // stay roughly under the lowered hips.
        tuck.lift = {0, -0.15f, 0};
        tuck.legL = {30, 0, 60};
        tuck.legR = {30, 0, 60};
        tuck.armL = {10, 20, 30};
        tuck.armR = {10, 20, 30};
        Pose star;
        star.lift = {0, 0.3f, 0};
        star.legL = {0, 25, 0};
        star.legR = {0, 25, 0};
        star.armL = {10, 150, 5};
        star.armR = {10, 150, 5};
        addClip(clips, ClipMaker("Jump", 0.8f)).key(0, tuck).key(0.4f, star).key(0.8f, tuck);
    }
    {
        Pose down;
        // Pitching the hips by 78 lays the whole body nearly flat, face down; the head is tipped
        // back by 40 to look ahead.
        down.hips = {78, 0, 0};
        down.lift = {0, -0.58f, 0.2f};
        down.armL = {80, 15, 70};
        down.armR = {80, 15, 70};
        down.head = {-40, 0, 0};
        Pose up = down;
        // Straightening the elbows from 70 to 0 goes with raising the hips by 0.13. If one changes
        // without the other, the hands no longer stay at floor height.
        up.lift = {0, -0.45f, 0.2f};
        up.armL = {80, 15, 0};
        up.armR = {80, 15, 0};
        addClip(clips, ClipMaker("PushUp", 1.2f)).key(0, up).key(0.6f, down).key(1.2f, up);
    }
    {
        Pose a;
        a.spine = {10, 0, 0};
        a.armL = {70, 5, 50};
        a.armR = {70, 5, 70};
        a.head = {15, 0, 0};
        Pose b = a;
        // The elbow bends trade places, 50 and 70 becoming 70 and 50, so the hands press in turn.
        b.armL = {70, 5, 70};
        b.armR = {70, 5, 50};
        addClip(clips, ClipMaker("Massage", 0.8f)).key(0, a).key(0.4f, b).key(0.8f, a);
    }
}

/// The close second-choice endings: kisses, hugs, the bed and the sofa.
void addCloseEndingClips(ClipList& clips) {
    {
        Pose a;
        a.spine = {25, 0, 0};
        a.head = {20, 0, 15};
        a.armL = {70, 0, 40};
        a.armR = {50, 20, 30};
        a.legL = {25, 0, 30};
        a.legR = {-30, 0, 20};
        a.lift = {0, -0.08f, 0};
        Pose b = a;
        b.spine = {30, 0, 0};
        addClip(clips, ClipMaker("DownKiss", 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
    }
    {
        Pose a;
        a.armL = {80, -25, 70};
        a.armR = {80, -25, 70};
        a.spine = {6, 0, 0};
        a.head = {5, 0, 15};
        Pose b = a;
        b.hips = {0, 8, 0};
        // The spine turns back the 8 degrees that the hips turn, so the chest keeps facing the
        // partner while the hips sway. Mirroring also moves the head tilt from 15 to -15 at 1 s.
        b.spine = {6, -8, 0};
        addClip(clips, ClipMaker("FrontHug", 2.0f)).cycle(a, b);
    }
    {
        Pose a;
        a.lift = {0, -0.55f, 0};
        // Pitching the hips back by 70 lays the body on its back, which is why the hips also drop
        // so far.
        a.hips = {-70, 0, 0};
        a.legL = {70, 0, 10};
        a.legR = {70, 0, 10};
        a.armL = {100, 30, 60};
        a.armR = {100, 30, 60};
        a.head = {-20, 0, 15};
        Pose b = a;
        b.head = {-25, 0, 10};
        addClip(clips, ClipMaker("BedKiss", 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
    }
    // Makes a seated two-second loop that leans a little further in at the middle. The head turns
    // by half the tilt and rolls by all of it: tilt 18 gives a turn of 9, while the spine goes
    // from lean 8, tilt 18 to lean 11, tilt 21.6. A negative tilt leans to the other side with the
    // same arithmetic.
    auto sofa = [&](std::string name, float lean, float tilt, Limb armL, Limb armR) {
        Pose a = seated();
        a.spine = {lean, 0, tilt};
        a.head = {8, tilt * 0.5f, tilt};
        a.armL = armL;
        a.armR = armR;
        Pose b = a;
        b.spine = {lean + 3, 0, tilt * 1.2f};
        addClip(clips, ClipMaker(std::move(name), 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
    };
    sofa("SofaKiss", 8, 18, {60, 10, 60}, {40, 40, 90});
    sofa("SofaKiss2", 6, 15, {90, 60, 40}, {30, 5, 60});
    // The mirror of "SofaKiss2": tilt negated and the arm poses exchanged. A change to one of the
    // two has to be repeated here with the sides swapped.
    sofa("SofaKiss2O", 6, -15, {30, 5, 60}, {90, 60, 40});
    {
        Pose a = seated();
        a.spine = {-12, 0, 0};
        a.legL = {90, -10, 80};
        a.legR = {100, 15, 60};
        // Raised by 150 with the elbows folded by 160, the arms bring the hands up behind the
        // head. From here only the head moves.
        a.armL = {0, 150, 160};
        a.armR = {0, 150, 160};
        a.head = {-8, 0, 0};
        Pose b = a;
        b.head = {-8, 10, 0};
        addClip(clips, ClipMaker("Sofa3O", 3.0f)).key(0, a).key(1.5f, b).key(3.0f, a);
    }
}

} // namespace velmora
