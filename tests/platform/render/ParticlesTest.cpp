/*
 * Checks when a Particles effect counts as playing: from its start until emission is over and the
 * last particle has died. The engine's virtual time is run past chosen moments and the state is
 * read in between.
 */
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace korvel {
namespace {

class ParticlesTest : public testing::EngineFixture {
protected:
    void SetUp() override { engine.addSystem(renderer); }
    HeadlessRenderer renderer;
};

TEST_F(ParticlesTest, PlaysOnActivationAndStopsPlayingWhenTheLastParticleDies) {
    auto object = Object::create("Fx");
    Particles& fx = object->add<Particles>(ParticleSettings{.duration = 0.5f, .burst = 5, .lifetime = 1});
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_EQ(fx.particles().size(), 5u);
    // Emission ends at 0.5, but the burst from time 0 lives until 1.0, so 0.6 falls between the
    // two.
    runFor(0.6);
    EXPECT_FALSE(fx.isEmitting());
    EXPECT_TRUE(fx.isPlaying()); // its particles still fly
    runFor(1.0);
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(ParticlesTest, StopLetsParticlesLiveOutAndHidingClears) {
    auto object = Object::create("Fx");
    Particles& fx = object->add<Particles>(
        ParticleSettings{.looping = true, .playOnActivate = false, .burst = 3, .rate = 10, .lifetime = 0.5f});
    EXPECT_FALSE(fx.isPlaying());
    fx.play();
    runFor(2);
    EXPECT_TRUE(fx.isPlaying()); // a looping effect goes on
    fx.stop();
    EXPECT_TRUE(fx.isPlaying());
    // Longer than the 0.5 lifetime, so even a particle emitted just before the stop is dead.
    runFor(0.6);
    EXPECT_FALSE(fx.isPlaying());
    fx.play();
    object->setActive(false);
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(ParticlesTest, StandStillAtTimeScaleZero) {
    auto object = Object::create("Fx");
    Particles& fx = object->add<Particles>(ParticleSettings{.duration = 0.2f, .burst = 1, .lifetime = 0.5f});
    Time::setTimeScale(0);
    runFor(1);
    EXPECT_TRUE(fx.isPlaying());
    // The scale is static and shared, so it must go back to 1 before time can move on.
    Time::setTimeScale(1);
    runFor(1);
    EXPECT_FALSE(fx.isPlaying());
}

} // namespace
} // namespace korvel
