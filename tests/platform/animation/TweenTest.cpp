/*
 * Builds tweens on a test engine, steps it forward by seconds or frames, and checks where the
 * target's transform has got to. The tween functions take the object to change and return
 * something on which ease, delay, loops and callbacks are chained. Making a tween moves nothing by
 * itself: values change while runFor or frame advances the engine, so each check follows a step.
 * Many tests set linear ease so that the value expected at a given second is plain arithmetic.
 */
#include "platform/animation/TransformTweens.h"
#include "platform/animation/ValueTweens.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "tests/platform/animation/TweenFixture.h"

#include <glm/gtx/norm.hpp>

namespace korvel {
namespace {

using testing::TweenFixture;

// Compares by the length of the difference, not component by component, so one matcher serves both
// the three-part positions and the four-part colour below.
MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

class Tweening : public TweenFixture {};

// The start is read when the 0.5 s delay is over, not when the tween is made. One second in, half
// of the move is done: halfway from 6 to 10 is 8, where a start read at creation would give 5.
TEST_F(Tweening, ReadsItsStartWhenTheDelayEnds) {
    int completed = 0;
    tweenMove(*target, {10, 0, 0}, 1).setDelay(0.5f).setEase(Ease::Linear).onComplete(*target, [&] { ++completed; });
    runFor(0.25);
    EXPECT_THAT(position(), Near(glm::vec3(0)));
    target->transform().setPosition({6, 0, 0}); // moved while the tween waits
    // The first 0.25 s uses up the rest of the delay, the other 0.5 s is half of the duration.
    runFor(0.25 + 0.5);
    EXPECT_THAT(position(), Near(glm::vec3(8, 0, 0)));
    runFor(0.5);
    EXPECT_THAT(position(), Near(glm::vec3(10, 0, 0)));
    EXPECT_EQ(completed, 1);
    // Time goes on past the end to show that completion is not told a second time.
    runFor(0.5);
    EXPECT_EQ(completed, 1);
}

// Quadratic ease-out is 1 - (1 - t)², so halfway in time gives 1 - 0.25 = 0.75. Linear ease would
// give 0.5.
TEST_F(Tweening, DefaultEaseIsOutQuadratic) {
    tweenMove(*target, {1, 0, 0}, 1);
    runFor(0.5);
    EXPECT_NEAR(position().x, 0.75f, 1e-3f);
}

// With no duration, all rounds fall into one update and only the resting place counts. Yoyo ends
// at the start after an even number of rounds (2 gives 0) and at the end after an odd one (3 gives
// 4); Restart ends at 4 either way. Completion is told once, not once per round.
TEST_F(Tweening, OfZeroSecondsLandsAtTheNextUpdate) {
    const struct {
        int rounds;
        LoopType type;
        float endX;
    } cases[] = {{1, LoopType::Restart, 4}, {3, LoopType::Restart, 4}, {2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 4}};
    for (const auto& [rounds, type, endX] : cases) {
        target->transform().setPosition({0, 0, 0});
        int completed = 0;
        Tween tween = tweenMove(*target, {4, 0, 0}, 0).setLoops(rounds, type).onComplete(*target, [&] { ++completed; });
        EXPECT_THAT(position(), Near(glm::vec3(0))) << "nothing happens before the update";
        frame();
        EXPECT_THAT(position(), Near(glm::vec3(endX, 0, 0))) << rounds;
        EXPECT_EQ(completed, 1) << rounds;
        EXPECT_FALSE(tween.active());
    }
}

// Depends on tweens being advanced after the components' updates within a frame. If they went
// first, the scale would still be 1 after the second frame.
TEST_F(Tweening, MadeDuringAFrameStillAppliesInThatFrame) {
    struct Starter : Component {
        void onUpdate() override {
            // The flag keeps later updates from making further tweens.
            if (!made) tweenScale(object(), 3, 0);
            made = true;
        }
        bool made = false;
    };
    target->add<Starter>();
    frames(2); // the first frame starts the component, the second makes the tween in its step
    EXPECT_THAT(target->transform().localScale(), Near(glm::vec3(3)));
}

// Killed halfway through a linear move from 0 to 10, the target stays at 5. A second kill of the
// same tween changes nothing.
TEST_F(Tweening, KilledStopsWhereItIsAndNeverCompletes) {
    bool completed = false;
    Tween tween =
        tweenMove(*target, {10, 0, 0}, 1).setEase(Ease::Linear).onComplete(*target, [&] { completed = true; });
    runFor(0.5);
    tween.kill();
    tween.kill();
    EXPECT_FALSE(tween.active());
    // Twice the time that was left, so a tween still running would have reached 10 and completed.
    runFor(1);
    EXPECT_THAT(position(), Near(glm::vec3(5, 0, 0)));
    EXPECT_FALSE(completed);
    Tween().kill(); // an empty one is harmless too
}

TEST_F(Tweening, WhoseTargetIsDestroyedEndsQuietly) {
    // A separate owner for the callback that outlives the target, so a missing completion can only
    // come from the target's end.
    auto listener = Object::create("listener");
    bool completed = false;
    Tween tween = tweenMove(*target, {10, 0, 0}, 1).onComplete(*listener, [&] { completed = true; });
    // This callback uses the target itself, so it must not be called once the target is destroyed.
    // Its tween has to leave the list too for the count to reach 0.
    tweenValue(*target, 0, 1, 1, [&](float) { target->transform().setLocalScale(glm::vec3(2)); });
    runFor(0.5);
    Object::destroy(target);
    runFor(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.active());
    EXPECT_EQ(tweens.count(), 0u);
}

// The reverse of the test before: the callback's owner goes while the target stays. Only the
// callback is dropped, and the move still arrives.
TEST_F(Tweening, CompletionWaitsForItsOwner) {
    auto listener = Object::create("listener");
    bool completed = false;
    tweenMove(*target, {1, 0, 0}, 0.5f).onComplete(*listener, [&] { completed = true; });
    Object::destroy(listener);
    runFor(1);
    EXPECT_THAT(position(), Near(glm::vec3(1, 0, 0))) << "the tween itself still runs";
    EXPECT_FALSE(completed);
}

// At 1.25 s the second round is a quarter done: Restart is at 2.5 again, Yoyo is on its way back
// at 7.5. At 2.5 s both are halfway through the third round, which runs forwards in either type,
// so both show 5.
TEST_F(Tweening, LoopsRestartOrComeBack) {
    const struct {
        LoopType type;
        float at1_25, at2_5;
    } cases[] = {{LoopType::Restart, 2.5f, 5}, {LoopType::Yoyo, 7.5f, 5}};
    for (const auto& [type, at1_25, at2_5] : cases) {
        target->transform().setPosition({0, 0, 0});
        int completed = 0;
        tweenMove(*target, {10, 0, 0}, 1).setEase(Ease::Linear).setLoops(3, type).onComplete(*target, [&] {
            ++completed;
        });
        runFor(1.25);
        EXPECT_NEAR(position().x, at1_25, 1e-3f);
        runFor(1.25);
        EXPECT_NEAR(position().x, at2_5, 1e-3f);
        EXPECT_EQ(completed, 0);
        // Brings the total to 3.25 s, just past the three rounds of one second.
        runFor(0.75);
        EXPECT_NEAR(position().x, 10, 1e-3f) << "three rounds end at the end either way";
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(Tweening, LoopingForeverNeverCompletes) {
    bool completed = false;
    // A turn of -360 ends in the orientation it began in, so the shortest way would be no turn at
    // all. Beyond360 makes it go all the way round.
    Tween spin = tweenLocalRotate(*target, {0, 0, -360}, 1, RotateMode::Beyond360)
                     .setEase(Ease::Linear)
                     .setLoops(Tween::kForever)
                     .onComplete(*target, [&] { completed = true; });
    // Ten whole rounds and a quarter of the next: -90 degrees, read back as 270.
    runFor(10.25);
    EXPECT_TRUE(spin.active());
    EXPECT_FALSE(completed);
    // A quarter of a turn the negative way.
    EXPECT_THAT(target->transform().localEulerAngles(), Near(glm::vec3(0, 0, 270)));
}

TEST_F(Tweening, RotatesTheShortestWayUnlessToldOtherwise) {
    tweenRotate(*target, {0, 270, 0}, 1).setEase(Ease::Linear);
    runFor(0.5);
    EXPECT_NEAR(target->transform().eulerAngles().y, 315, 1e-2f) << "through -45, not 135";
    runFor(0.5);
    EXPECT_NEAR(target->transform().eulerAngles().y, 270, 1e-2f);

    // Starts from the 270 that the first tween left. Halfway to 630 is 450, which reads as 90.
    tweenRotate(*target, {0, 270 + 360, 0}, 1, RotateMode::Beyond360).setEase(Ease::Linear);
    runFor(0.5);
    EXPECT_NEAR(target->transform().eulerAngles().y, 90, 1e-2f) << "half of 360 more";
}

// The offset is added to the position held when the delay ends: z is moved from 3 to 4 during the
// wait, so the end is 4 + 5 = 9 and not 8.
TEST_F(Tweening, RelativeEndsAreOffsetsFromTheStart) {
    target->transform().setPosition({1, 2, 3});
    tweenMove(*target, {0, 0, 5}, 0.5f).setRelative().setDelay(0.5f);
    runFor(0.25);
    target->transform().setPosition({1, 2, 4});
    runFor(1);
    EXPECT_THAT(position(), Near(glm::vec3(1, 2, 9)));
}

// The point lies 3 above the target, but turning by yaw alone ignores height, so forward ends
// level along x.
TEST_F(Tweening, LooksAtAPoint) {
    target->transform().setPosition({0, 0, 0});
    tweenLookAt(*target, {5, 3, 0}, 0.5f, LookAxes::YawOnly);
    runFor(0.5);
    EXPECT_THAT(target->transform().forward(), Near(glm::vec3(1, 0, 0)));
}

// Only the tween on the other object is unscaled. At scale zero it goes from 5 to 7.5 in 0.25 s
// while the scaled one waits at 5, which also shows that runFor does not count scaled time.
TEST_F(Tweening, StandsStillAtTimeScaleZeroUnlessUnscaled) {
    auto other = Object::create("other");
    tweenMove(*target, {10, 0, 0}, 1).setEase(Ease::Linear);
    tweenMove(*other, {10, 0, 0}, 1).setEase(Ease::Linear).setUnscaled();
    runFor(0.5);
    Time::setTimeScale(0);
    runFor(0.25);
    EXPECT_NEAR(position().x, 5, 1e-3f);
    EXPECT_NEAR(other->transform().position().x, 7.5f, 1e-3f);
    Time::setHeld(true);
    // The scale goes back to 1 while time is held, so the hold alone is what keeps the tween
    // still.
    Time::setTimeScale(1);
    runFor(0.25);
    EXPECT_NEAR(position().x, 5, 1e-3f) << "held time stands still as well";
    Time::setHeld(false);
    runFor(0.25);
    EXPECT_NEAR(position().x, 7.5f, 1e-3f);
}

TEST_F(Tweening, SeveralOnOneTargetEachDriveTheirOwnValue) {
    tweenMove(*target, {0, 4, 0}, 1).setEase(Ease::Linear);
    tweenScale(*target, 3, 1).setEase(Ease::Linear);
    tweenLocalRotate(*target, {0, 90, 0}, 1).setEase(Ease::Linear);
    runFor(1);
    EXPECT_THAT(position(), Near(glm::vec3(0, 4, 0)));
    EXPECT_THAT(target->transform().localScale(), Near(glm::vec3(3)));
    EXPECT_THAT(target->transform().forward(), Near(glm::vec3(1, 0, 0)));
}

// The path starts at the target's own position: lengths 1, 3 and 0 make 4. Half the time covers 2
// of them, the first leg and 1 along x, giving (1, 0, 1).
TEST_F(Tweening, PathGoesAtConstantSpeedAndTellsEachPoint) {
    std::vector<std::pair<int, glm::vec3>> reached;
    bool completed = false;
    tweenPath(*target, {{0, 0, 1}, {3, 0, 1}, {3, 0, 1}}, 2)
        .setEase(Ease::Linear)
        .onWaypoint(*target, [&](int index) { reached.emplace_back(index, position()); })
        .onComplete(*target, [&] { completed = true; });
    runFor(1);
    EXPECT_THAT(position(), Near(glm::vec3(1, 0, 1))) << "half of the length of 4";
    runFor(1);
    // Stops the test here if points are missing, because the next lines index into the list.
    ASSERT_EQ(reached.size(), 3u);
    EXPECT_EQ(reached[0].first, 0);
    EXPECT_EQ(reached[1].first, 1);
    EXPECT_EQ(reached[2].first, 2) << "a repeated point is reached as well";
    EXPECT_THAT(reached[1].second, Near(glm::vec3(3, 0, 1)));
    EXPECT_TRUE(completed);
}

TEST_F(Tweening, PathPointsAreToldAgainEachRound) {
    std::vector<int> reached;
    tweenLocalPath(*target, {{1, 0, 0}, {2, 0, 0}}, 0.5f).setLoops(2).onWaypoint(*target, [&](int index) {
        reached.push_back(index);
    });
    runFor(1.5);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 0, 1}));
}

// One jump of height 2: halfway along the line to x = 4 the arc is at its top, and it comes down
// to the line at the end.
TEST_F(Tweening, JumpsArcOverTheLine) {
    tweenJump(*target, {4, 0, 0}, 2, 1, 1).setEase(Ease::Linear);
    runFor(0.5);
    EXPECT_THAT(position(), Near(glm::vec3(2, 2, 0)));
    runFor(0.5);
    EXPECT_THAT(position(), Near(glm::vec3(4, 0, 0)));
}

TEST_F(Tweening, ShakesAndPunchesComeBackToTheStartScale) {
    auto other = Object::create("other");
    tweenShakeScale(*target, 1, 0.2f, 10, 90);
    tweenPunchScale(*other, glm::vec3(0.5f), 1, 4);
    runFor(0.1);
    EXPECT_GT(glm::distance(target->transform().localScale(), glm::vec3(1)), 1e-3f);
    EXPECT_GT(glm::distance(other->transform().localScale(), glm::vec3(1)), 1e-3f);
    runFor(0.3);
    // Each axis may be off by the strength of 0.2, so the distance over three axes is at most 0.2
    // times the root of 3.
    EXPECT_LE(glm::distance(target->transform().localScale(), glm::vec3(1)), 0.2f * std::sqrt(3.0f) + 1e-3f);
    runFor(0.6);
    EXPECT_THAT(target->transform().localScale(), Near(glm::vec3(1)));
    EXPECT_THAT(other->transform().localScale(), Near(glm::vec3(1)));
}

// The second tween is made inside the completion of the first, so it has to be possible to add a
// tween while completions are being told.
TEST_F(Tweening, ValuesAndChainsOfCompletions) {
    glm::vec4 colour(1, 1, 1, 1);
    std::vector<float> seen;
    tweenTo<glm::vec4>(
        *target, [&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, glm::vec4(0, 0, 0, 0.5f), 0.5f)
        .onComplete(*target, [&] {
            tweenValue(*target, 10, 20, 0.5f, [&](float v) { seen.push_back(v); }).setEase(Ease::Linear);
        });
    runFor(0.5);
    EXPECT_THAT(colour, Near(glm::vec4(0, 0, 0, 0.5f)));
    runFor(0.6);
    ASSERT_FALSE(seen.empty());
    // The value rises by 20 a second, so 0.5 allows a first step of up to 0.025 s.
    EXPECT_NEAR(seen.front(), 10, 0.5f) << "from the fixed start, one frame in";
    EXPECT_FLOAT_EQ(seen.back(), 20);
}

TEST_F(Tweening, KillAllEndsEveryTweenOfAnOwner) {
    tweenMove(*target, {1, 0, 0}, 1);
    tweenScale(*target, 2, 1);
    auto other = Object::create("other");
    tweenScale(*other, 2, 1);
    // Takes effect at once: the count is read without a frame in between, and only the other
    // object's tween is left.
    tweens.killAll(*target);
    EXPECT_EQ(tweens.count(), 1u);
}

// The throw comes at 0.1 s. It must neither escape from runFor nor keep the other tween from its
// remaining 0.4 s.
TEST_F(Tweening, AThrowingCallbackEndsOnlyItself) {
    auto other = Object::create("other");
    tweenMove(*target, {1, 0, 0}, 0.1f).onComplete(*target, [] { throw std::runtime_error("boom"); });
    tweenMove(*other, {1, 0, 0}, 0.5f);
    runFor(0.5);
    EXPECT_THAT(other->transform().position(), Near(glm::vec3(1, 0, 0)));
}

} // namespace
} // namespace korvel
