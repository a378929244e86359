// The clips of the crowd and of the partner trap.
#include "content/motion/ClipFamilies.h"

namespace velmora {

/// The crowd: cheering, clapping, waving.
void addCrowdClips(ClipList& clips) {
    {
        Pose a = armsUp(140, 30);
        a.lift = {0, 0.04f, 0};
        Pose b = armsUp(110, 60);
        // The chain runs on what addClip returns, so the keys go in after the maker is handed
        // over. The cycle puts b at 0.15 s, the mirror of a at 0.3 s and the mirror of b at 0.45
        // s.
        addClip(clips, ClipMaker("Cheer", 0.6f)).cycle(a, b);
    }
    {
        Pose a;
        a.armL = {70, -15, 60};
        a.armR = {70, -15, 60};
        Pose b;
        // Only raise differs from a: -15 takes both arms inward across the chest, 20 opens them.
        // The hands therefore meet at 0 and 0.4 s, which is the loop's seam.
        b.armL = {70, 20, 60};
        b.armR = {70, 20, 60};
        addClip(clips, ClipMaker("Clap", 0.4f)).key(0, a).key(0.2f, b).key(0.4f, a);
    }
    {
        Pose a;
        a.armR = {10, 150, 30};
        a.head = {-5, 0, 8};
        Pose b = a;
        b.armR = {10, 130, 70};
        addClip(clips, ClipMaker("Wave", 0.8f)).key(0, a).key(0.4f, b).key(0.8f, a);
    }
}

/// The partner trap: beckoning, talking, crying, the shrug and the hug on the run.
void addPartnerTrapClips(ClipList& clips) {
    {
        Pose a;
        a.armL = {-10, 35, 95, 60};
        a.armR = {60, 10, 20};
        a.hips = {0, 0, 6};
        a.head = {0, 0, 10};
        a.legR = {10, 8, 15};
        // Copying a holds the left arm, head and leg still, so just the right elbow (20 to 110
        // degrees) and the hip roll move.
        Pose b = a;
        b.armR = {60, 10, 110};
        b.hips = {0, 0, -4};
        addClip(clips, ClipMaker("Beckon", 1.2f)).key(0, a).key(0.6f, b).key(1.2f, a);
    }
    {
        Pose a;
        a.armL = {40, 20, 70};
        a.armR = {20, 15, 40};
        a.head = {0, 10, 0};
        Pose b;
        b.armL = {20, 15, 40};
        b.armR = {45, 30, 80};
        b.head = {5, -10, 5};
        addClip(clips, ClipMaker("Talk", 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
    }
    {
        Pose a;
        a.spine = {20, 0, 0};
        a.head = {30, 0, 0};
        a.armL = {60, 10, 130};
        a.armR = {60, 10, 130};
        Pose b = a;
        b.spine = {24, 0, 3};
        b.lift = {0, -0.02f, 0};
        addClip(clips, ClipMaker("Cry", 0.8f)).key(0, a).key(0.4f, b).key(0.8f, a);
    }
    {
        Pose a;
        a.armL = {30, 40, 90, 0};
        a.armR = {30, 40, 90, 0};
        a.head = {0, 0, 15};
        a.spine = {0, 0, 0};
        // A one-shot that leaves from standing and returns to it. Keying the same pose at 0.3 and
        // 0.7 s keeps the shoulders up in between.
        addClip(clips, ClipMaker("Shrug", 1.0f, false))
            .key(0, standing())
            .key(0.3f, a)
            .key(0.7f, a)
            .key(1.0f, standing());
    }
    {
        // These are the numbers of the contact pose of "Run", so the legs match that run; the arms
        // are then replaced to reach forward.
        Pose a = stride(42, 25, 48, 75, 12, -0.06f);
        a.armL = {90, 20, 40};
        a.armR = {90, 20, 40};
        Pose b = a;
        // The legs are exchanged by hand instead of through mirrored(), which leaves the arms and
        // lean as they are.
        b.legL = {-34, 0, 25};
        b.legR = {42, 0, 8};
        addClip(clips, ClipMaker("RunHug", 0.6f)).key(0, a).key(0.3f, b).key(0.6f, a);
    }
}

} // namespace velmora
