#pragma once
// The menu's music, as the settings and the returns from the other modes start it.

#include <string_view>

namespace velmora {

/// Starts the menu track when the normal level is below the stored music limit (`limitDefault` when none is stored)
/// and the music setting is on. With the music switched off it stops whatever track a mode left playing, so a
/// player who chose silence gets silence back in the menu.
void playMenuMusic(int limitDefault);
/// Starts that track, looping, while the music setting is on, else stops the music as above. The modes' tracks go
/// through here too: a player who switched the music off hears none anywhere.
void playMusicUnlessOff(std::string_view track, float volume = 1);

} // namespace velmora
