/*
 * Turns two messages from the run animation into one-shot footstep sounds.
 */
#include "game/run/RunSound.h"

#include "game/run/AudioManager.h"

namespace velmora {

void RunSound::onCreate() {
    // The message names must match the clip's events exactly, or the step stays silent.
    onMessage("PlayWalk_1", [this](const std::string&) { PlayWalk_1(); });
    onMessage("PlayWalk_2", [this](const std::string&) { PlayWalk_2(); });
}

void RunSound::PlayWalk_1() {
    AudioManager::playOneShot("walk_1", 1);
}
void RunSound::PlayWalk_2() {
    AudioManager::playOneShot("walk_2", 1);
}

} // namespace velmora
