#pragma once
// Runs the app with no window on a virtual clock, 60 frames a second, as fast as it can, from script commands.
// It touches the app only through pointer and text input, and waits for replies from outside (HTTP) before it moves
// the clock, so the same seed, clock and script give the same run. End-to-end tests use it as a library.

#include "app/App.h"
#include "platform/core/Clock.h"

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

/// A script command that failed; the message says why.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    /// 2026-12-29 00:00 UTC, when no --clock is given.
    static constexpr std::int64_t kDefaultClockUnixSeconds = 1'798'502'400;
    /// How long a frame may wait for replies from outside, in real seconds, before it moves on regardless.
    static constexpr double kReplyPatienceSeconds = 30.0;

    Driver(const Options& options, std::ostream& out);
    ~Driver();

    /// Runs each line of the script in turn; blank lines and lines starting with # are skipped.
    /// Throws DriveError naming the line that failed.
    void run(std::istream& script);
    /// Runs one command line.
    void command(std::string_view line);

    /// One frame on the virtual clock.
    void frame();
    /// Frames until that much virtual time has passed.
    void wait(double seconds);

    App& app() { return *m_app; }
    korvel::VirtualClock& clock() { return m_clock; }

private:
    void waitForReplies();

    std::ostream& m_out;
    korvel::VirtualClock m_clock;
    std::unique_ptr<App> m_app;
};

} // namespace velmora
