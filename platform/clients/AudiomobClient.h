#pragma once
// The second audio advertising client: a skippable audio ad with a medium-rectangle companion banner. Its single
// instance may be absent. Main thread only; events are raised on the main thread.

#include "platform/core/Event.h"

#include <string>
#include <string_view>

namespace korvel {

enum class AudiomobPlaybackStatus { Started, Paused, Resumed, Skipped, Stopped, Canceled, Finished };
enum class AudiomobFailure { PlaybackFailed, RequestFailed, NoFill };

std::string_view audiomobStatusName(AudiomobPlaybackStatus status);
std::string_view audiomobFailureName(AudiomobFailure failure);

class AudiomobClient {
public:
    virtual ~AudiomobClient() = default;

    Event<int, AudiomobPlaybackStatus> playbackStatusChanged; // ad sequence, status
    Event<std::string, AudiomobFailure> adFailed;             // ad-unit id, reason

    virtual void playSkippableRectangle() = 0;

    /// The client's single instance; null when absent.
    static AudiomobClient* current();
    static void install(AudiomobClient* client);
};

} // namespace korvel
