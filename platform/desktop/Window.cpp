/*
 * Opens an SDL window with an OpenGL ES 3.0 context, works out where the game's picture sits
 * inside it, and turns SDL's events into calls on Input and Engine. Opening runs in a fixed order:
 * hints and environment first, then SDL's video start, then context attributes, window, context
 * and swap interval; a failure before the swap interval ends it with a null result and a message.
 * Pointer positions pass through one conversion, which relies on the same centred viewport that
 * the picture is fitted to. Focus and minimised state are kept between event polls, because
 * pausing depends on both together.
 */
#include "platform/desktop/Window.h"

#include "platform/core/Log.h"
#include "platform/ui/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace korvel {
namespace {

/// Leaves a margin for the desktop's panels when a window does not fit.
constexpr float kScreenShare = 0.92f;
constexpr const char* kNoDisplay =
    "No display to open a window on: set DISPLAY (or WAYLAND_DISPLAY), or run under xvfb-run.";

// Maps several SDL keys onto one game key, so Enter on the keypad counts as Return. For an
// unmapped key `known` comes back false and the result is only a filler, so look at `known` first.
Key keyOf(SDL_Keycode code, bool& known) {
    known = true;
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    default: known = false; return Key::Count;
    }
}

// Shrinks both sides by one factor, so the shape is kept, and never enlarges. For 1080x1920 wanted
// on a usable area of 1920x1040, the height decides: 0.92 * 1040 / 1920 is about 0.498, which
// gives 538x956. The lower bound of 90x160 holds even where that does not fit. If SDL cannot tell
// the usable area, the wanted size stands.
glm::ivec2 fitOnDisplay(glm::ivec2 wanted) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
    const float scale = std::min({1.0f, kScreenShare * static_cast<float>(usable.w) / static_cast<float>(wanted.x),
                                  kScreenShare * static_cast<float>(usable.h) / static_cast<float>(wanted.y)});
    return glm::max(glm::ivec2(glm::vec2(wanted) * scale), glm::ivec2(90, 160));
}

} // namespace

// Owns what SDL handed out and releases it in reverse: the context before its window, and both
// before the subsystems stop. Null members are skipped, so a half-finished opening can be torn
// down too.
struct Window::Sdl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Sdl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    // The override priority wins over an SDL_VIDEODRIVER set in the environment. The reset matters
    // when an earlier window in this process was offscreen, as its hint would otherwise still
    // apply.
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // Input makes its own pointer from touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool askedOffscreen = asked && std::strcmp(asked, "offscreen") == 0;
    // A variable that is set but empty counts as not set.
    auto set = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    // Refused before SDL starts: its display libraries would print lines of their own.
    if (!options.offscreen && !askedOffscreen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error = kNoDisplay;
        return nullptr;
    }
    // With only an X display, trying Wayland first would print a line of its own.
    if (!options.offscreen && !asked && !set("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // SDL's own handlers turn an interrupt into SDL_QUIT, which has an effect only if somebody
    // polls events. Without polling, Ctrl+C would be swallowed, so the default signal behaviour is
    // kept then.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.pumped ? "0" : "1");
    // Mesa's software renderer reads this as it starts, with the display; a number given outside is kept.
    if (options.rasterThreads > 0 && SDL_GetCPUCount() > options.rasterThreads)
        setenv("LP_NUM_THREADS", std::to_string(options.rasterThreads).c_str(), 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("Cannot open a window: {}. Run it on a desktop, or under xvfb-run.", SDL_GetError());
        return nullptr;
    }
    // Made only once the subsystems have started, since its destructor stops them; from here on
    // each early return cleans up by itself.
    auto sdl = std::make_unique<Sdl>();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!options.offscreen && !askedOffscreen && driver && std::strcmp(driver, "offscreen") == 0) {
        // SDL falls back to drawing nowhere when there is no display; a window that nobody sees is a failure.
        // Asking for that driver by name is still allowed: that is how screenshots are taken with no display.
        error = kNoDisplay;
        return nullptr;
    }
    // These have to be set before the window is created, because SDL picks the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // Offscreen the requested size is taken exactly, as no display limits it.
    const glm::ivec2 size = options.offscreen ? options.size : fitOnDisplay(options.size);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    sdl->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!sdl->window) {
        error = fmt::format("Cannot open a window: {}.", SDL_GetError());
        return nullptr;
    }
    sdl->context = SDL_GL_CreateContext(sdl->window);
    if (!sdl->context) {
        error =
            fmt::format("Cannot draw: OpenGL ES 3.0 is not available ({}). Install the Mesa drivers.", SDL_GetError());
        return nullptr;
    }
    // Applies to the current context, which SDL_GL_CreateContext has just made current. Failure is
    // only logged, since drawing works without pacing.
    if (SDL_GL_SetSwapInterval(options.swapInterval) != 0)
        Log::info("The swap interval cannot be set here ({}); frames are not paced by the display.", SDL_GetError());
    if (!options.offscreen) SDL_StartTextInput();
    return std::unique_ptr<Window>(new Window(std::move(sdl), options.offscreen));
}

Window::Window(std::unique_ptr<Sdl> sdl, bool offscreen) : m_sdl(std::move(sdl)), m_offscreen(offscreen) {}

// Defaulted here, where Sdl is a complete type, as unique_ptr needs that to delete it.
Window::~Window() = default;

void Window::swap() {
    SDL_GL_SwapWindow(m_sdl->window);
    if (m_afterSwap) m_afterSwap();
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_sdl->window, &w, &h);
    return {w, h};
}

// The largest centred rectangle of the canvas's shape, in drawable pixels. With a 9:16 canvas, a
// 1920x1080 drawable is too wide: w becomes 607.5 rounded to 608, and the result is {656, 0, 608,
// 1080}. Width and height are at least 1, even for an empty drawable.
glm::ivec4 Window::gameViewport() const {
    const glm::ivec2 size = drawableSize();
    const float aspect = kCanvasAspect.x / kCanvasAspect.y;
    int w = size.x, h = size.y;
    if (static_cast<float>(w) > static_cast<float>(h) * aspect)
        w = static_cast<int>(std::lround(static_cast<float>(h) * aspect));
    else
        h = static_cast<int>(std::lround(static_cast<float>(w) / aspect));
    return {(size.x - w) / 2, (size.y - h) / 2, std::max(w, 1), std::max(h, 1)};
}

// Window units differ from pixels on a high-density display. With a 960x540 window over a
// 1920x1080 drawable and a view of {656, 0, 608, 1080}, the point (480, 135) becomes pixel (960,
// 270) and then (304, 810). Points on the bars beside the view are not clamped, so they can come
// out negative or beyond its size.
glm::vec2 Window::toGamePixels(glm::vec2 windowPoint) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_sdl->window, &ww, &wh);
    const glm::vec2 drawable(drawableSize());
    const glm::vec2 density = drawable / glm::max(glm::vec2(ww, wh), glm::vec2(1));
    const glm::ivec4 view = gameViewport();
    const glm::vec2 pixel = windowPoint * density;
    // SDL counts from the top; the game counts from the bottom of its view.
    return {pixel.x - static_cast<float>(view.x), drawable.y - pixel.y - static_cast<float>(view.y)};
}

void Window::input() {
    Input::beginFrame();
    Engine& engine = Engine::current();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: engine.requestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: m_minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED: m_minimised = false; break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                engine.setFocused(false);
                m_focused = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                engine.setFocused(true);
                m_focused = m_hadFocus = true;
                break;
            default: break;
            }
            // Minimised, or lost a focus that it had: that is the app's pause. A window that never had the focus
            // (no window manager) plays on.
            engine.setPaused(m_minimised || (m_hadFocus && !m_focused));
            break;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes up from a touch are dropped, or one finger would arrive
            // both as mouse and as touch.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::mouseMove(toGamePixels({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // Other buttons are passed on as -1, not dropped.
            const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                               : event.button.button == SDL_BUTTON_RIGHT  ? 1
                               : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
            Input::mouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                               toGamePixels({event.button.x, event.button.y}));
            break;
        }
        case SDL_MOUSEWHEEL:
            Input::wheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so they are scaled to window
            // units first: 0.5 across a 960 wide window is 480.
            int ww = 0, wh = 0;
            SDL_GetWindowSize(m_sdl->window, &ww, &wh);
            const glm::vec2 at =
                toGamePixels({event.tfinger.x * static_cast<float>(ww), event.tfinger.y * static_cast<float>(wh)});
            // The finger id is 64 bits wide; the remainder below makes it fit an int, so id 0 goes
            // on as 1 and 1'000'005 as 6.
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            // SDL's finger ids start at 0, which is the mouse's: shift them up by one.
            Input::touch(static_cast<int>(event.tfinger.fingerId % 1'000'000) + 1, phase, at);
            break;
        }
        // A held key's repeats arrive as further key-downs and are passed on like the first.
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool known = false;
            const Key key = keyOf(event.key.keysym.sym, known);
            if (known) Input::key(key, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT: Input::text(event.text.text); break;
        default: break;
        }
    }
}

} // namespace korvel
