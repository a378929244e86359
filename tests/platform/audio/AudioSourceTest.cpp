#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <fstream>
#include <string>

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

/// Bytes laid out as an Ogg Vorbis stream is, as far as its length goes: the identification header with its sample
/// rate on the first page, `filler` bytes of pages, and a last page whose granule position counts the samples.
std::string oggLike(std::uint32_t rate, std::uint64_t samples, std::size_t filler) {
    auto little = [](std::uint64_t value, int count) {
        std::string bytes;
        for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
        return bytes;
    };
    return "OggS" + std::string(24, '\0') + "\x01vorbis" + little(0, 4) + '\x02' + little(rate, 4) +
           std::string(filler, 'x') + std::string("OggS\0\x04", 6) + little(samples, 8) + std::string(16, '\0');
}

TEST_F(AudioSources, ALengthIsReadOffTheStreamWhateverItsSize) {
    // The long one is read from its two ends alone.
    for (const std::size_t filler : {std::size_t{100}, std::size_t{300'000}}) {
        std::ofstream(dir / "Track.ogg", std::ios::binary) << oggLike(22050, 22050 * 7 + 11025, filler);
        EXPECT_FLOAT_EQ(device.load(dir / "Track.ogg")->seconds(), 7.5f) << filler;
    }
    std::ofstream(dir / "Noise.ogg", std::ios::binary) << std::string(300'000, 'x');
    EXPECT_FLOAT_EQ(device.load(dir / "Noise.ogg")->seconds(), 1.0f);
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
