// The clips of the runner on the track: standing, running and walking, and the reactions laid over the run.
#include "content/motion/ClipFamilies.h"

namespace velmora {

namespace {

// A run: legs apart at contact with the body low, then passing with the body high and the rear knee folded.
ClipMaker running(std::string name, float length, float legSwing, float armSwing, float lean, float headNod) {
    Pose contact = stride(legSwing, 25, armSwing, 75, lean, -0.06f);
    // The head gives back half of the lean so the runner still looks ahead: "Run" gets 0 - 6 = -6,
    // "RunPoor" 14 - 11 = 3, "RunRich" -8 - 2.5 = -10.5.
    contact.head = {headNod - lean * 0.5f, 0, 0};
    Pose passing = stride(0, 95, 0, 80, lean + 4, 0.05f);
    // Replaces the legs that stride() gave: the left one carries the body, slightly bent, while
    // the right shin is folded up behind.
    passing.legL = {20, 0, 20};
    passing.legR = {-5, 0, 100};
    passing.head = contact.head;
    ClipMaker c(std::move(name), length);
    // Contacts fall at the start and at half the length, and each step event follows its contact
    // by 0.02 s. For "Run" that is 0.02 and 0.33 s.
    c.cycle(contact, passing).event(0.02f, "PlayWalk_1").event(length / 2 + 0.02f, "PlayWalk_2");
    return c;
}

// Built like the run but with smaller bends, the head nod used as given, and no step events. Note
// that armSwing comes last here, while running() takes it before the lean; both are plain floats,
// so a mix-up compiles.
ClipMaker walking(std::string name, float length, float swing, float lean, float headNod, float armSwing) {
    Pose contact = stride(swing, 8, armSwing, 12, lean, -0.02f);
    contact.head = {headNod, 0, 0};
    Pose passing = stride(0, 35, 0, 14, lean, 0.015f);
    passing.legL = {8, 0, 5};
    passing.legR = {-4, 0, 40};
    passing.head = contact.head;
    ClipMaker c(std::move(name), length);
    c.cycle(contact, passing);
    return c;
}

} // namespace

/// The standing idles: texting, breathing, looking about.
void addStandingClips(ClipList& clips) {
    {
        Pose a;
        a.head = {28, 0, 6};
        // Negative raise draws both forearms in front of the body, and the nodded head looks down
        // at them.
        a.armR = {35, -18, 105, 40};
        a.armL = {30, -20, 95, -30};
        a.spine = {4, 0, 0};
        Pose b = a;
        b.spine = {6, 0, 0};
        b.head = {30, 4, 2};
        // Changes just the bend and keeps the copied swing, raise and twist, so the hand barely
        // moves.
        b.armL.bend = 100;
        addClip(clips, ClipMaker("Idle_Texting", 2.4f)).key(0, a).key(1.2f, b).key(2.4f, a);
    }
    {
        Pose a;
        Pose b;
        b.spine = {2, 0, 1};
        b.lift = {0.01f, -0.005f, 0};
        b.head = {0, 6, 0};
        addClip(clips, ClipMaker("Idle", 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
    }
    {
        Pose a;
        a.armL = {-10, 35, 95, 60};
        a.hips = {0, 0, 4};
        a.legR = {5, 6, 5};
        a.head = {-4, 20, 4};
        Pose b = a;
        // The look goes from 20 on one side to -18 on the other while the left arm and the shifted
        // leg stay put.
        b.head = {-4, -18, -3};
        b.armR = {25, 12, 30};
        addClip(clips, ClipMaker("Idle2", 3.0f)).key(0, a).key(1.5f, b).key(3.0f, a);
    }
}

/// The runs and walks, and the seat and the fall that stop them.
void addLocomotionClips(ClipList& clips) {
    // Status is told by numbers alone: the poor run is slower (0.68 s), with a shorter stride, a
    // deep lean and a lowered head; the rich one is quicker (0.58 s), upright and with the chin
    // up.
    addClip(clips, running("Run", 0.62f, 42, 48, 12, 0));
    addClip(clips, running("RunPoor", 0.68f, 34, 30, 22, 14));
    addClip(clips, running("RunRich", 0.58f, 46, 58, 5, -8));
    addClip(clips, walking("Walk", 1.0f, 26, 3, 0, 22));
    addClip(clips, walking("SadWalk", 1.3f, 16, 14, 30, 6));
    {
        ClipMaker c = walking("FinishWalk", 0.9f, 30, -4, -8, 36);
        addClip(clips, std::move(c));
    }
    {
        Pose a;
        a.lift = {0, -0.45f, 0};
        a.hips = {-35, 0, 0};
        a.legL = {85, 6, 10};
        a.legR = {70, 6, 45};
        a.armL = {-40, 40, 20};
        a.armR = {120, 20, 10};
        a.head = {25, 0, 0};
        // Drops into the seat within 0.15 s, then holds it to the end. The clip does not return to
        // standing.
        addClip(clips, ClipMaker("Sit", 0.6f, false)).key(0, standing()).key(0.15f, a).key(0.6f, a);
    }
    {
        Pose a;
        a.spine = {-22, 0, 0};
        a.head = {-15, 0, 0};
        a.armL = {40, 110, 30};
        a.armR = {30, 120, 40};
        a.legL = {35, 5, 60};
        a.legR = {10, 5, 80};
        // Only the arms flail between the keys. Lift stays zero, so the clip itself does not lower
        // the body.
        Pose b = a;
        b.armL = {60, 140, 20};
        b.armR = {50, 95, 50};
        addClip(clips, ClipMaker("Fall", 0.5f)).key(0, a).key(0.25f, b).key(0.5f, a);
    }
}

/// Reactions laid over the run, upper body only where the legs must keep running.
void addReactionClips(ClipList& clips) {
    {
        Pose a = armsUp(150, 15);
        a.spine = {-10, 0, 0};
        a.head = {-15, 0, 0};
        Pose b = armsUp(165, 5);
        // Starts and ends at standing() so the layer can come and go without a jerk, while the run
        // keeps the legs.
        addClip(clips, ClipMaker("Rotate", 1.0f, false))
            .upperBodyOnly()
            .key(0, standing())
            .key(0.2f, a)
            .key(0.7f, b)
            .key(1.0f, standing());
    }
    {
        Pose a;
        a.head = {8, 28, 0};
        a.armL = {30, 45, 80, 0};
        a.armR = {30, 45, 80, 0};
        a.spine = {0, 0, 0};
        Pose b = a;
        b.head = {8, -28, 0};
        // The head swings between 28 and -28 every 0.2 s, three swings in all, with 0.15 s to
        // enter and to leave.
        addClip(clips, ClipMaker("No", 0.9f, false))
            .upperBodyOnly()
            .key(0, standing())
            .key(0.15f, a)
            .key(0.35f, b)
            .key(0.55f, a)
            .key(0.75f, b)
            .key(0.9f, standing());
    }
    {
        Pose low = armsUp(40, 100);
        low.lift = {0, -0.08f, 0};
        low.legL = {20, 0, 40};
        low.legR = {20, 0, 40};
        Pose high = armsUp(160, 40);
        // The hips go from -0.08 to 0.14, so this jump needs the whole body and is not limited to
        // the upper part.
        high.lift = {0, 0.14f, 0};
        high.head = {-15, 0, 0};
        addClip(clips, ClipMaker("Happy", 0.7f)).key(0, low).key(0.35f, high).key(0.7f, low);
    }
    {
        Pose a;
        a.spine = {18, 0, 0};
        a.head = {-10, 0, 0};
        a.armL = {40, 30, 120};
        a.armR = {40, 30, 120};
        a.legR = {25, 0, 30};
        a.lift = {0, -0.03f, 0};
        Pose b = a;
        b.armL = {60, 40, 90};
        b.armR = {30, 20, 130};
        // The raised right leg comes down as the hips rise back to zero: a stamp on each
        // half-second loop.
        b.legR = {0, 0, 0};
        b.lift = {0, 0, 0};
        addClip(clips, ClipMaker("Angry", 0.5f)).key(0, a).key(0.25f, b).key(0.5f, a);
    }
}

} // namespace velmora
