#pragma once
// The SDL window with its GLES 3.0 context, and the event pump that feeds Input and tells the engine of minimising
// and focus. A frame system: its input() hook pumps. Offscreen, it draws into a hidden surface with no display.

#include "platform/scene/Engine.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

namespace korvel {

struct WindowOptions {
    std::string title = "Velmora";
    /// Draws without any display (for screenshots and tests); the size is then exactly `size`.
    bool offscreen = false;
    /// Wished-for size in screen points; a visible window shrinks to fit the display, keeping the aspect.
    glm::ivec2 size{540, 960};
    /// 1: wait for the display's refresh; 0: as fast as possible. A refusal is logged and ignored.
    int swapInterval = 1;
    /// False when nothing will pump the window's events: a signal to end then ends the process as it would without
    /// a window, rather than waiting as a quit event that nobody reads.
    bool pumped = true;
    /// At most this many threads for a software renderer to rasterise on (0: its own choice, a thread a core), unless
    /// the environment names a number. It holds for the rest of the process.
    int rasterThreads = 0;
};

class Window final : public FrameSystem {
public:
    /// The canvas that the game's view keeps the shape of.
    static constexpr glm::vec2 kCanvasAspect{720, 1280};

    /// Opens the window and its context; null, with one line in `error` that names the remedy, when that fails
    /// (no display, no GLES 3.0).
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Pumps SDL's events into Input; quitting asks the engine to quit.
    void input() override;
    void swap();
    /// Called after every swap, when the frame has gone to the display: for logging when frames are shown.
    void setAfterSwap(std::function<void()> call) { m_afterSwap = std::move(call); }

    /// The drawable's size in pixels (more than the window's points on dense displays).
    [[nodiscard]] glm::ivec2 drawableSize() const;
    /// The letterboxed game view inside the drawable: x, y from the bottom left, width, height, in pixels.
    [[nodiscard]] glm::ivec4 gameViewport() const;
    [[nodiscard]] bool offscreen() const { return m_offscreen; }

private:
    struct Sdl;
    explicit Window(std::unique_ptr<Sdl> sdl, bool offscreen);
    [[nodiscard]] glm::vec2 toGamePixels(glm::vec2 windowPoint) const;

    std::unique_ptr<Sdl> m_sdl;
    std::function<void()> m_afterSwap;
    bool m_offscreen;
    bool m_minimised = false;
    bool m_focused = false;
    bool m_hadFocus = false;
};

} // namespace korvel
