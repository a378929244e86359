/*
 * Checks the sound effects and the level music through the list of played clips and the music
 * source's state. Tests remember the list's length first and look only at what was added, because
 * starting a level already plays sounds.
 */
#include "tests/game/run/RunFixture.h"

#include "game/run/AudioManager.h"

#include <gmock/gmock.h>

namespace velmora::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class AudioManagerTest : public RunFixture {
protected:
    AudioManager& audio() { return *AudioManager::Instance; }
    bool musicPlays() { return audio().musicSource->isPlaying(); }
    // Gives the clips played after the first "from" ones: with 3 before and 5 now, since(3) holds
    // the last two. "from" must not exceed the present count. The local copy matters, as both
    // iterators must come from the same vector.
    std::vector<std::string> since(std::size_t from) {
        auto all = played();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }
};

TEST_F(AudioManagerTest, EffectsOverlapAndNamesMatchExactly) {
    setMap(1, {});
    startScene();
    const std::size_t before = played().size();
    audio().PlayOneShot("walk_1", 1);
    audio().PlayOneShot("walk_2", 1);
    audio().PlayOneShot("Walk_1", 1);
    audio().PlayOneShot("NoSuchClip", 1);
    EXPECT_THAT(since(before), ElementsAre("walk_1.ogg", "walk_2.ogg"));
}

TEST_F(AudioManagerTest, SoundOffPlaysNothingAndLeavesPlayingMusicAlone) {
    setMap(1, {});
    startScene();
    ASSERT_TRUE(musicPlays()) << "the level music starts with the level";
    game().m_IsTurnOnAudio = false;
    const std::size_t before = played().size();
    audio().PlayOneShot("walk_1", 1);
    audio().PlayMusic("XAXA", 1, true);
    EXPECT_TRUE(since(before).empty());
    EXPECT_TRUE(musicPlays());
    // Sound is still off here, so the pause takes effect but the resume does not undo it.
    audio().Pause();
    audio().Resume();
    EXPECT_FALSE(musicPlays()) << "with sound off a resume leaves it paused";
}

TEST_F(AudioManagerTest, ResumeContinuesOnlyMusicThatPauseStopped) {
    setMap(1, {{"DeadZone", {0, 0, 3}}, {"IsWin", {0, 0, 30}}});
    startScene();
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().isDead(); }, 3));
    EXPECT_FALSE(musicPlays()) << "a loss pauses the music";
    EXPECT_THAT(played(), Contains("AppError.ogg"));
    game().GameContinue();
    EXPECT_TRUE(musicPlays());

    // The player switched the music off (it stopped); a later loss and continue must not start it again.
    audio().Stop();
    // This pause finds nothing playing, so it must not mark the music as something for the
    // continue to resume.
    audio().Pause();
    game().GameContinue();
    EXPECT_FALSE(musicPlays());
}

} // namespace
} // namespace velmora::testing
