#include "content/motion/Clips.h"

#include "content/motion/Pose.h"

namespace velmora {

using namespace korvel;

namespace {

Pose standing() {
    return {};
}

Pose stride(float legSwing, float knee, float armSwing, float elbowBend, float lean, float drop) {
    Pose p;
    p.lift = {0, drop, 0};
    p.spine = {lean, -legSwing * 0.15f, 0};
    p.hips = {0, legSwing * 0.12f, 0};
    p.legL = {legSwing, 0, knee * 0.3f};
    p.legR = {-legSwing * 0.8f, 0, knee};
    p.armL = {-armSwing, 10, elbowBend};
    p.armR = {armSwing, 10, elbowBend};
    return p;
}

// A run: legs apart at contact with the body low, then passing with the body high and the rear knee folded.
ClipMaker running(std::string name, float length, float legSwing, float armSwing, float lean, float headNod) {
    Pose contact = stride(legSwing, 25, armSwing, 75, lean, -0.06f);
    contact.head = {headNod - lean * 0.5f, 0, 0};
    Pose passing = stride(0, 95, 0, 80, lean + 4, 0.05f);
    passing.legL = {20, 0, 20};
    passing.legR = {-5, 0, 100};
    passing.head = contact.head;
    ClipMaker c(std::move(name), length);
    c.cycle(contact, passing).event(0.02f, "PlayWalk_1").event(length / 2 + 0.02f, "PlayWalk_2");
    return c;
}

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

Pose seated() {
    Pose p;
    p.lift = {0, -0.4f, -0.05f};
    p.legL = {90, 4, 90};
    p.legR = {90, 4, 90};
    p.spine = {-6, 0, 0};
    return p;
}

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

Pose armsUp(float raise, float bend = 10) {
    Pose p;
    p.armL = {20, raise, bend};
    p.armR = {20, raise, bend};
    return p;
}

std::vector<ClipMaker> compose() {
    std::vector<ClipMaker> clips;
    auto add = [&](ClipMaker clip) -> ClipMaker& { return clips.emplace_back(std::move(clip)); };

    // Standing.
    {
        Pose a;
        a.head = {28, 0, 6};
        a.armR = {35, -18, 105, 40};
        a.armL = {30, -20, 95, -30};
        a.spine = {4, 0, 0};
        Pose b = a;
        b.spine = {6, 0, 0};
        b.head = {30, 4, 2};
        b.armL.bend = 100;
        add(ClipMaker("Idle_Texting", 2.4f)).key(0, a).key(1.2f, b).key(2.4f, a);
    }
    {
        Pose a;
        Pose b;
        b.spine = {2, 0, 1};
        b.lift = {0.01f, -0.005f, 0};
        b.head = {0, 6, 0};
        add(ClipMaker("Idle", 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
    }
    {
        Pose a;
        a.armL = {-10, 35, 95, 60};
        a.hips = {0, 0, 4};
        a.legR = {5, 6, 5};
        a.head = {-4, 20, 4};
        Pose b = a;
        b.head = {-4, -18, -3};
        b.armR = {25, 12, 30};
        add(ClipMaker("Idle2", 3.0f)).key(0, a).key(1.5f, b).key(3.0f, a);
    }
    // Locomotion.
    add(running("Run", 0.62f, 42, 48, 12, 0));
    add(running("RunPoor", 0.68f, 34, 30, 22, 14));
    add(running("RunRich", 0.58f, 46, 58, 5, -8));
    add(walking("Walk", 1.0f, 26, 3, 0, 22));
    add(walking("SadWalk", 1.3f, 16, 14, 30, 6));
    {
        ClipMaker c = walking("FinishWalk", 0.9f, 30, -4, -8, 36);
        add(std::move(c));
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
        add(ClipMaker("Sit", 0.6f, false)).key(0, standing()).key(0.15f, a).key(0.6f, a);
    }
    {
        Pose a;
        a.spine = {-22, 0, 0};
        a.head = {-15, 0, 0};
        a.armL = {40, 110, 30};
        a.armR = {30, 120, 40};
        a.legL = {35, 5, 60};
        a.legR = {10, 5, 80};
        Pose b = a;
        b.armL = {60, 140, 20};
        b.armR = {50, 95, 50};
        add(ClipMaker("Fall", 0.5f)).key(0, a).key(0.25f, b).key(0.5f, a);
    }
    // Reactions laid over the run.
    {
        Pose a = armsUp(150, 15);
        a.spine = {-10, 0, 0};
        a.head = {-15, 0, 0};
        Pose b = armsUp(165, 5);
        add(ClipMaker("Rotate", 1.0f, false))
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
        add(ClipMaker("No", 0.9f, false))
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
        high.lift = {0, 0.14f, 0};
        high.head = {-15, 0, 0};
        add(ClipMaker("Happy", 0.7f)).key(0, low).key(0.35f, high).key(0.7f, low);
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
        b.legR = {0, 0, 0};
        b.lift = {0, 0, 0};
        add(ClipMaker("Angry", 0.5f)).key(0, a).key(0.25f, b).key(0.5f, a);
    }
    // The finish and the partner.
    {
        Pose a = armsUp(150, 20);
        a.head = {-12, 0, 0};
        a.lift = {0, -0.04f, 0};
        Pose b = armsUp(165, 5);
        b.lift = {0, 0.1f, 0};
        add(ClipMaker("Finish", 0.8f)).key(0, a).key(0.4f, b).key(0.8f, a);
    }
    {
        Pose kneel;
        kneel.lift = {0, -0.36f, 0};
        kneel.legL = {90, 0, 90};
        kneel.legR = {-10, 0, 100};
        kneel.armR = {80, 10, 25};
        kneel.armL = {30, 10, 40};
        kneel.head = {-12, 0, 0};
        add(ClipMaker("Propose", 1.2f, false)).key(0, standing()).key(0.6f, kneel).key(1.2f, kneel);
    }
    {
        Pose a;
        a.spine = {12, 0, 0};
        a.head = {10, 0, 12};
        a.armL = {70, -15, 70};
        a.armR = {70, -15, 70};
        Pose b = a;
        b.legR = {-20, 0, 70};
        add(ClipMaker("Kiss", 1.5f, false)).key(0, standing()).key(0.5f, a).key(1.0f, b).key(1.5f, b);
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
        add(ClipMaker("KissFinish", 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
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
        Pose b = a;
        b.lift = {0, 0.02f, 0};
        b.hips = {0, 0, 0};
        b.spine = {0, 0, 0};
        add(ClipMaker("SambaDance", 0.9f)).cycle(a, b);
    }
    // Dances and the second-choice endings.
    {
        Pose a = armsUp(120, 50);
        a.lift = {0, 0.02f, 0};
        a.hips = {0, 20, 8};
        a.legL = {15, 0, 20};
        Pose b = armsUp(60, 100);
        b.lift = {0, -0.05f, 0};
        b.legR = {15, 0, 20};
        add(ClipMaker("Dance", 1.0f)).cycle(a, b);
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
        Pose b = a;
        b.lift = {0, 0, 0};
        b.legL = {5, 5, 5};
        b.legR = {5, 5, 5};
        b.armL = {90, 90, 40};
        add(ClipMaker("HipHop", 0.8f)).cycle(a, b);
    }
    {
        Pose tuck;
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
        add(ClipMaker("Jump", 0.8f)).key(0, tuck).key(0.4f, star).key(0.8f, tuck);
    }
    {
        Pose down;
        down.hips = {78, 0, 0};
        down.lift = {0, -0.58f, 0.2f};
        down.armL = {80, 15, 70};
        down.armR = {80, 15, 70};
        down.head = {-40, 0, 0};
        Pose up = down;
        up.lift = {0, -0.45f, 0.2f};
        up.armL = {80, 15, 0};
        up.armR = {80, 15, 0};
        add(ClipMaker("PushUp", 1.2f)).key(0, up).key(0.6f, down).key(1.2f, up);
    }
    {
        Pose a;
        a.spine = {10, 0, 0};
        a.armL = {70, 5, 50};
        a.armR = {70, 5, 70};
        a.head = {15, 0, 0};
        Pose b = a;
        b.armL = {70, 5, 70};
        b.armR = {70, 5, 50};
        add(ClipMaker("Massage", 0.8f)).key(0, a).key(0.4f, b).key(0.8f, a);
    }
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
        add(ClipMaker("DownKiss", 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
    }
    {
        Pose a;
        a.armL = {80, -25, 70};
        a.armR = {80, -25, 70};
        a.spine = {6, 0, 0};
        a.head = {5, 0, 15};
        Pose b = a;
        b.hips = {0, 8, 0};
        b.spine = {6, -8, 0};
        add(ClipMaker("FrontHug", 2.0f)).cycle(a, b);
    }
    {
        Pose a;
        a.lift = {0, -0.55f, 0};
        a.hips = {-70, 0, 0};
        a.legL = {70, 0, 10};
        a.legR = {70, 0, 10};
        a.armL = {100, 30, 60};
        a.armR = {100, 30, 60};
        a.head = {-20, 0, 15};
        Pose b = a;
        b.head = {-25, 0, 10};
        add(ClipMaker("BedKiss", 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
    }
    auto sofa = [&](std::string name, float lean, float tilt, Limb armL, Limb armR) {
        Pose a = seated();
        a.spine = {lean, 0, tilt};
        a.head = {8, tilt * 0.5f, tilt};
        a.armL = armL;
        a.armR = armR;
        Pose b = a;
        b.spine = {lean + 3, 0, tilt * 1.2f};
        add(ClipMaker(std::move(name), 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
    };
    sofa("SofaKiss", 8, 18, {60, 10, 60}, {40, 40, 90});
    sofa("SofaKiss2", 6, 15, {90, 60, 40}, {30, 5, 60});
    sofa("SofaKiss2O", 6, -15, {30, 5, 60}, {90, 60, 40});
    {
        Pose a = seated();
        a.spine = {-12, 0, 0};
        a.legL = {90, -10, 80};
        a.legR = {100, 15, 60};
        a.armL = {0, 150, 160};
        a.armR = {0, 150, 160};
        a.head = {-8, 0, 0};
        Pose b = a;
        b.head = {-8, 10, 0};
        add(ClipMaker("Sofa3O", 3.0f)).key(0, a).key(1.5f, b).key(3.0f, a);
    }
    // The fight.
    {
        Pose b = guard();
        b.lift = {0, -0.02f, 0};
        add(ClipMaker("Fighting Idle", 0.8f)).key(0, guard()).key(0.4f, b).key(0.8f, guard());
    }
    auto punch = [&](std::string name, bool left, float swing, float raise, float lift) {
        Pose hit = guard();
        Limb& arm = left ? hit.armL : hit.armR;
        arm = {swing, raise, 5, 0};
        hit.spine = {10, left ? 40.0f : -10.0f, 0};
        hit.lift.y += lift;
        hit.head.y = left ? -30.0f : 0.0f;
        ClipMaker c(std::move(name), 0.5f, false);
        c.key(0, guard()).key(0.15f, hit).key(0.5f, guard()).event(0.15f, "Hit");
        add(std::move(c));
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
        add(ClipMaker("Hit5", 0.6f, false)).key(0, guard()).key(0.2f, kick).key(0.6f, guard()).event(0.2f, "Hit");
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
        add(ClipMaker("FinishBlow", 0.9f, false))
            .key(0, guard())
            .key(0.25f, low)
            .key(0.4f, high)
            .key(0.9f, guard())
            .event(0.4f, "KnockBack");
    }
    {
        Pose hurt = guard();
        hurt.spine = {-25, 0, 5};
        hurt.head = {-30, 10, 0};
        hurt.lift = {0, 0, -0.1f};
        add(ClipMaker("Impact", 0.4f, false)).upperBodyOnly().key(0, guard()).key(0.1f, hurt).key(0.4f, guard());
    }
    {
        Pose down;
        down.hips = {-85, 0, 0};
        down.lift = {0, -0.62f, -0.3f};
        down.armL = {0, 100, 10};
        down.armR = {0, 100, 10};
        down.head = {10, 30, 0};
        Pose mid = down;
        mid.hips = {-40, 0, 0};
        mid.lift = {0, -0.3f, -0.2f};
        add(ClipMaker("KO", 1.2f, false)).key(0, guard()).key(0.4f, mid).key(0.8f, down).key(1.2f, down);
    }
    {
        Pose low = armsUp(150, 60);
        Pose high = armsUp(170, 5);
        high.lift = {0, 0.12f, 0};
        add(ClipMaker("Victory", 0.8f)).key(0, low).key(0.4f, high).key(0.8f, low);
    }
    // The crowd and the partner trap.
    {
        Pose a = armsUp(140, 30);
        a.lift = {0, 0.04f, 0};
        Pose b = armsUp(110, 60);
        add(ClipMaker("Cheer", 0.6f)).cycle(a, b);
    }
    {
        Pose a;
        a.armL = {70, -15, 60};
        a.armR = {70, -15, 60};
        Pose b;
        b.armL = {70, 20, 60};
        b.armR = {70, 20, 60};
        add(ClipMaker("Clap", 0.4f)).key(0, a).key(0.2f, b).key(0.4f, a);
    }
    {
        Pose a;
        a.armR = {10, 150, 30};
        a.head = {-5, 0, 8};
        Pose b = a;
        b.armR = {10, 130, 70};
        add(ClipMaker("Wave", 0.8f)).key(0, a).key(0.4f, b).key(0.8f, a);
    }
    {
        Pose a;
        a.armL = {-10, 35, 95, 60};
        a.armR = {60, 10, 20};
        a.hips = {0, 0, 6};
        a.head = {0, 0, 10};
        a.legR = {10, 8, 15};
        Pose b = a;
        b.armR = {60, 10, 110};
        b.hips = {0, 0, -4};
        add(ClipMaker("Beckon", 1.2f)).key(0, a).key(0.6f, b).key(1.2f, a);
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
        add(ClipMaker("Talk", 2.0f)).key(0, a).key(1.0f, b).key(2.0f, a);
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
        add(ClipMaker("Cry", 0.8f)).key(0, a).key(0.4f, b).key(0.8f, a);
    }
    {
        Pose a;
        a.armL = {30, 40, 90, 0};
        a.armR = {30, 40, 90, 0};
        a.head = {0, 0, 15};
        a.spine = {0, 0, 0};
        add(ClipMaker("Shrug", 1.0f, false)).key(0, standing()).key(0.3f, a).key(0.7f, a).key(1.0f, standing());
    }
    {
        Pose a = stride(42, 25, 48, 75, 12, -0.06f);
        a.armL = {90, 20, 40};
        a.armR = {90, 20, 40};
        Pose b = a;
        b.legL = {-34, 0, 25};
        b.legR = {42, 0, 8};
        add(ClipMaker("RunHug", 0.6f)).key(0, a).key(0.3f, b).key(0.6f, a);
    }
    return clips;
}

} // namespace

const std::vector<std::shared_ptr<const AnimationClip>>& allClips() {
    static const std::vector<std::shared_ptr<const AnimationClip>> clips = [] {
        std::vector<std::shared_ptr<const AnimationClip>> made;
        for (const ClipMaker& maker : compose()) made.push_back(maker.make());
        return made;
    }();
    return clips;
}

std::shared_ptr<const AnimationClip> clip(std::string_view name) {
    for (const auto& made : allClips())
        if (made->name() == name) return made;
    return {};
}

} // namespace velmora
