#pragma once
// How long a sound file plays, read without decoding it.

#include <filesystem>

namespace korvel {

/// The length of an Ogg Vorbis file: the last page's granule position (samples) over the stream's sample rate.
/// Any other file counts as one second, which is all a silent device needs to answer isPlaying.
float oggSeconds(const std::filesystem::path& file);

} // namespace korvel
