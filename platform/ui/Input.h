#pragma once
// The pointer, touches, wheel, keys and typed text of the current frame. The window feeds it (and the driver, through
// the same feeding calls); the game and the UI read it. Positions are pixels of the game's view from its bottom
// left, y up. Main thread only.
//
// The mouse is the primary pointer and also touch 0 while a button is held. Real touches take finger ids from 1,
// and the first of them also moves the mouse pointer unless simulateMouseWithTouches is off; that switch never
// silences the real mouse.

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace korvel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Escape, Return, Backspace, Left, Right, Up, Down, Space, Count };

class Input {
public:
    /// The finger id of the touch that the mouse makes.
    static constexpr int kMouseFinger = 0;
    /// Wheel notches as a pinch: each notch scales by this much.
    static constexpr float kPinchPerNotch = 0.1f;

    // Reading.
    static glm::vec2 mousePosition();
    /// Button 0 is the primary one (left, or the simulating touch), 1 the right, 2 the middle.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    /// Wheel notches this frame; +y away from the user.
    static glm::vec2 mouseScrollDelta();
    /// How much a pinch grew this frame, as a factor minus 1 (the wheel stands in for two fingers).
    static float pinchDelta();
    static int touchCount();
    /// Throws BadHandle when the index is out of range.
    static Touch getTouch(int index);
    static bool multiTouchEnabled();
    /// Off, only the first touch is reported.
    static void setMultiTouchEnabled(bool enabled);
    static bool simulateMouseWithTouches();
    static void setSimulateMouseWithTouches(bool simulate);
    static bool getKey(Key key);
    static bool getKeyDown(Key key);
    /// What was typed this frame, UTF-8.
    static const std::string& inputString();

    // Feeding: the window or the driver calls these.
    /// Opens a frame: clears this frame's presses, releases, wheel and text; ended touches go, the rest turn
    /// stationary.
    static void beginFrame();
    static void mouseMove(glm::vec2 position);
    static void mouseButton(int button, bool down, glm::vec2 position);
    static void wheel(glm::vec2 notches);
    /// A real finger: id from 1 up.
    static void touch(int fingerId, TouchPhase phase, glm::vec2 position);
    static void key(Key key, bool down);
    static void text(std::string_view utf8);

    /// Releases everything and restores the switches, as at start.
    static void reset();
};

} // namespace korvel
