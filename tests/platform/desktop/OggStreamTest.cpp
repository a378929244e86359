#include "platform/desktop/OggStream.h"
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace korvel {
namespace {

// The built clips sit in build/PRESET/assets/sound, beside the bin folder of the test program.
std::filesystem::path soundFile(const std::string& name) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path("assets") : program.parent_path().parent_path() / "assets") / "sound" /
           (name + ".ogg");
}

std::shared_ptr<const std::string> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The mixer on SDL's dummy device, and a piece decoded whole by it, as a chunk that a channel plays and loops.
class OggStreams : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
        Uint16 format = 0;
        Mix_QuerySpec(&mixer.rate, &format, &mixer.channels);
        mixer.format = format;
        chunk = Mix_LoadWAV(file.c_str());
        ASSERT_TRUE(chunk) << Mix_GetError();
        whole.assign(chunk->abuf, chunk->abuf + chunk->alen);
    }
    void TearDown() override {
        if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// `total` bytes of the stream, asked for in pieces of changing sizes, none of them a divisor of the piece.
    static std::vector<std::uint8_t> pull(OggStream& stream, std::size_t total) {
        constexpr std::size_t kFrame = 4;
        const std::size_t sizes[] = {kFrame * 1, kFrame * 511, kFrame * 1024, kFrame * 4099, kFrame * 37};
        std::vector<std::uint8_t> out(total);
        for (std::size_t at = 0, turn = 0; at < total; ++turn) {
            const std::size_t size = std::min(sizes[turn % std::size(sizes)], total - at);
            stream.fill(out.data() + at, static_cast<int>(size));
            at += size;
        }
        return out;
    }

    // The shortest clip that the device streams rather than decodes whole.
    const std::filesystem::path file = soundFile("AudioAdJingle");
    OggStream::Format mixer;
    Mix_Chunk* chunk = nullptr;
    std::vector<std::uint8_t> whole;
};

TEST_F(OggStreams, ALoopedPieceRunsOnAcrossItsEndAsTheWholePiecePlayedAgain) {
    auto stream = OggStream::open(bytesOf(file), mixer, true);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->bytesPerPass(), static_cast<std::int64_t>(whole.size()));
    const std::size_t passes = 2;
    const auto heard = pull(*stream, whole.size() * passes + whole.size() / 3);
    for (std::size_t pass = 0; pass <= passes; ++pass) {
        const std::size_t from = pass * whole.size();
        const std::size_t count = std::min(whole.size(), heard.size() - from);
        // Compared a pass at a time, so that a seam shows where it falls rather than as one long mismatch.
        EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(count),
                               heard.begin() + static_cast<std::ptrdiff_t>(from)))
            << "pass " << pass << " differs from the piece decoded whole";
    }
}

TEST_F(OggStreams, APieceThatDoesNotLoopEndsInSilence) {
    auto stream = OggStream::open(bytesOf(file), mixer, false);
    ASSERT_TRUE(stream);
    const auto heard = pull(*stream, whole.size() + 40'000);
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), heard.begin()));
    EXPECT_TRUE(std::all_of(heard.begin() + static_cast<std::ptrdiff_t>(whole.size()), heard.end(),
                            [](std::uint8_t sample) { return sample == 0; }));
}

TEST_F(OggStreams, BytesThatAreNoOggVorbisStreamOpenNothing) {
    for (const std::string& bytes : {std::string(), std::string(5000, 'x'), bytesOf(file)->substr(0, 200)})
        EXPECT_FALSE(OggStream::open(std::make_shared<const std::string>(bytes), mixer, true)) << bytes.size();
    EXPECT_FALSE(OggStream::open(nullptr, mixer, true));
}

TEST(SdlAudioStreams, MusicIsStreamedAndEffectsDecodedWithTheLengthsOfEither) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = SdlAudio::open();
    ASSERT_TRUE(device);
    const auto music = device->load(soundFile("SpaceLady"));
    const auto jingle = device->load(soundFile("AudioAdJingle"));
    const auto clap = device->load(soundFile("Clap"));
    ASSERT_TRUE(music && jingle && clap);
    EXPECT_NEAR(music->seconds(), 32.54, 0.01);
    EXPECT_NEAR(jingle->seconds(), 3.45, 0.01);
    EXPECT_NEAR(clap->seconds(), 1.31, 0.01);
    // Switching, overlapping and stopping hand each stream to its channel and drop it with the channel's end.
    const int voice = device->openVoice();
    device->play(voice, music, 0.5f, true);
    EXPECT_TRUE(device->isPlaying(voice));
    device->playOneShot(voice, jingle, 1);
    device->playOneShot(voice, clap, 1);
    device->play(voice, jingle, 1, false);
    device->pauseAll(true);
    EXPECT_FALSE(device->isPlaying(voice));
    device->pauseAll(false);
    EXPECT_TRUE(device->isPlaying(voice));
    device->stop(voice);
    device->stopOneShots(voice);
    EXPECT_FALSE(device->isPlaying(voice));
    device->play(voice, music, 1, true);
    device->closeVoice(voice);
    EXPECT_FALSE(device->isPlaying(voice));
}

} // namespace
} // namespace korvel
