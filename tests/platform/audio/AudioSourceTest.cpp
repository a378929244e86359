#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

#include <fstream>

namespace korvel {
namespace {

class AudioSources : public testing::EngineFixture {
protected:
    void SetUp() override {
        std::ofstream(dir / "Jump.ogg") << "not really ogg";
        Audio::install(&device, dir.path());
    }
    void TearDown() override { Audio::uninstall(); }

    testing::TempDir dir;
    SilentAudio device;
};

TEST_F(AudioSources, ClipsAreFoundByPlainNameOnly) {
    EXPECT_TRUE(Audio::clip("Jump"));
    EXPECT_FALSE(Audio::clip("jump")); // case-sensitive
    EXPECT_FALSE(Audio::clip("../Jump"));
    EXPECT_FALSE(Audio::clip(""));
    EXPECT_EQ(Audio::clip("Jump"), Audio::clip("Jump")); // decoded once
}

TEST_F(AudioSources, PauseAndUnpauseGoOnWhereTheyWere) {
    auto& source = Object::create("music")->add<AudioSource>();
    source.setClip(Audio::clip("Jump"));
    source.setLoop(true);
    source.unPause(); // nothing to go on with
    EXPECT_FALSE(source.isPlaying());
    source.play();
    EXPECT_TRUE(source.isPlaying());
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    source.playOneShot(Audio::clip("Jump"), 0.5f);
    ASSERT_EQ(device.played().size(), 2u);
    EXPECT_TRUE(device.played()[1].oneShot);
    EXPECT_FLOAT_EQ(device.played()[1].volume, 0.5f);
}

TEST_F(AudioSources, NoDeviceIsSilentNotAnError) {
    Audio::uninstall();
    auto& source = Object::create("music")->add<AudioSource>();
    source.setClip(Audio::clip("Jump"));
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

} // namespace
} // namespace korvel
