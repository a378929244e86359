#pragma once
// Runs the app with no window on a virtual clock, 60 frames a second, as fast as it can, from script commands.
// It touches the app only through pointer and text input, and waits for replies from outside (HTTP) before it moves
// the clock, so the same seed, clock and script give the same run. End-to-end tests use it as a library.

#include "app/App.h"
#include "platform/core/Clock.h"

#include <glm/glm.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
    /// How long `until` waits for a widget, in virtual seconds.
    static constexpr double kUntilSeconds = 120.0;
    /// How long `autoplay` plays, in virtual seconds, before it gives up.
    static constexpr double kAutoplaySeconds = 120.0;

    /// With Display::Offscreen every frame is drawn as well, as the window would draw it; with Display::DrivenWindow
    /// it is shown in a real window, and each frame is held to kFrameSeconds of the wall clock as the game's frame
    /// cap holds it, so that what a player would see of a played run can be timed.
    Driver(const Options& options, std::ostream& out, Display display = Display::Headless);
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

    /// Waits until the named widget can be tapped, pressing the overlays' patient answers meanwhile. Throws
    /// DriveError after kUntilSeconds of virtual time.
    void until(std::string_view name);
    /// Presses and releases at the widget's centre; throws DriveError when it is missing, hidden or covered.
    void tap(std::string_view name);
    /// Raw pointer input at a point of the view: x from the left, y from the top, both 0 to 1.
    void press(glm::vec2 at);
    void move(glm::vec2 to);
    void release();
    void type(std::string_view utf8);
    /// Where the widget's centre is, as a point of the view (x from the left, y from the top, both 0 to 1), so that a
    /// script can click it in a real window; throws DriveError when it cannot be tapped.
    [[nodiscard]] glm::vec2 where(std::string_view name);
    /// Writes the frame as a 540 x 960 PNG.
    void shot(const std::string& file);
    /// Plays from the menu, or on from a continue, to the win or the lose screen by pointer alone, answering
    /// overlays as `until` does, and prints "won" or "lost". Throws DriveError when neither screen comes within
    /// kAutoplaySeconds.
    void autoplay();
    /// From an end screen to the next level's press to play, by the buttons a player who goes on takes and the
    /// overlays' patient answers. Throws DriveError when the press to play does not come within kUntilSeconds.
    void onwards();
    /// The names of the widgets that can be tapped, then the visible texts, one a line.
    [[nodiscard]] std::vector<std::string> screen();
    /// The names of the widgets that can be tapped.
    [[nodiscard]] std::vector<std::string> tappableNames();

    /// Answers a finish that waits for the player (the power bar, a scene, the board, the fight); true when it did
    /// something. Players other than autoplay use it too.
    bool playFinish();

    /// Called after each frame, by whoever plays: a benchmark times the frames with it.
    void setAfterFrame(std::function<void()> call) { m_afterFrame = std::move(call); }

    App& app() { return *m_app; }
    korvel::VirtualClock& clock() { return m_clock; }

private:
    /// The commands that give the app input, each followed by a frame; false for any other.
    bool giveInput(const std::string& verb, const std::string& rest);
    /// The commands that answer on the output; false for any other.
    bool answer(const std::string& verb, const std::string& rest);
    void waitForReplies();
    [[nodiscard]] glm::vec2 toPixels(glm::vec2 unit) const;
    [[nodiscard]] glm::vec2 centreInPixels(std::string_view name);
    void pressPixels(glm::vec2 at);
    /// Writes a pointer input to the record, if one is open: "SECONDS press|move|release X Y", X and Y from 0 to 1
    /// from the view's top left, as a real window's input would be given.
    void recordInput(std::string_view what, glm::vec2 pixels);
    std::unique_ptr<std::ofstream> m_record;

    std::vector<std::function<void()>> m_pendingInput; // fed to the next frame, in order
    glm::vec2 m_pointer{0};

    std::function<void()> m_afterFrame;
    std::ostream& m_out;
    bool m_paced;
    /// When a paced frame may start: a frame's length after the last one started.
    std::chrono::steady_clock::time_point m_nextFrameAt;
    korvel::VirtualClock m_clock;
    std::unique_ptr<App> m_app;
};

} // namespace velmora
