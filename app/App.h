#pragma once
// The one place that puts the layers together: it picks the desktop or stand-in implementation of each platform
// interface, starts the engine on a clock, registers the content and opens the first scene. `velmora`,
// `velmora-drive` and the tests all run this same app.

#include "app/Options.h"
#include "platform/core/Clock.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace korvel {
class Engine;
class Links;
struct PixelImage;
class UtilPluginStandin;
} // namespace korvel

namespace velmora {

/// A start that cannot go on: the message is one line for standard error, the code is the process's exit code.
class StartupError : public std::runtime_error {
public:
    StartupError(const std::string& message, int exitCode) : std::runtime_error(message), m_exitCode(exitCode) {}
    [[nodiscard]] int exitCode() const { return m_exitCode; }

private:
    int m_exitCode;
};

enum class Display {
    Window,    // a real window; fails with a StartupError when there is no display
    Headless,  // no window: nothing is drawn unless a frame is asked for
    Offscreen, // every frame drawn into a hidden 540 x 960 surface, with input only from the caller: for measuring
    // a real window, with input only from the caller: for measuring a played run as the display shows it
    DrivenWindow
};

class App {
public:
    /// Starts the app; throws StartupError. The clock must outlive the app.
    App(const Options& options, korvel::Clock& clock, Display display);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// One frame of the engine.
    void frame();
    /// Runs frames at the frame cap until the player quits; returns the exit code.
    int run();
    /// Shows the last frame drawn now rather than when the next starts drawing: for a caller that paces frames.
    void present();

    korvel::Engine& engine();
    /// The frame as the player sees it, 540 x 960; with no window it is drawn just for this.
    korvel::PixelImage screenshot();
    /// The stand-in of the Java utility plugin, for tests and the driver to script and read.
    korvel::UtilPluginStandin& utilPlugin();
    korvel::Links& links();
    [[nodiscard]] bool quitRequested() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace velmora
