/*
 * Holds one process-wide input state that the feeding calls change and the reading calls report.
 * beginFrame has to run before a frame's events: it drops the presses, releases, wheel, text and
 * finished touches of the last frame, while held buttons and keys carry over. Mouse and touches
 * feed each other: holding button 0 of the mouse makes a touch, and a finger can hold button 0 and
 * move the pointer.
 */
#include "platform/ui/Input.h"

#include "platform/core/Handle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvel {
namespace {

constexpr int kButtons = 3;

struct State {
    glm::vec2 mouse{0};
    // held lasts across frames, while pressed and released are edges of one frame. Both edges are
    // set when a button goes down and up between two beginFrame calls.
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> pressed{};
    std::array<bool, kButtons> released{};
    glm::vec2 wheel{0};
    std::vector<Touch> touches; // the mouse's first, when held; then fingers in the order they came down
    bool multiTouch = true;
    bool simulateMouse = true;
    int mouseFinger = -1; // the real finger that moves the mouse, or -1
    std::array<bool, static_cast<int>(Key::Count)> keys{};
    std::array<bool, static_cast<int>(Key::Count)> keysDown{};
    std::string typed;
};

State& state() {
    static State current;
    return current;
}

// Finished touches stay listed until beginFrame, so they are skipped here. A finger that lifts and
// lands again within a frame therefore gets a second entry.
Touch* findTouch(int fingerId) {
    for (Touch& touch : state().touches)
        if (touch.fingerId == fingerId && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
            return &touch;
    return nullptr;
}

void moveTouch(int fingerId, glm::vec2 position) {
    if (Touch* touch = findTouch(fingerId)) {
        // Deltas add up, so several moves in one frame report their whole distance.
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        // A new touch stays Began for its first frame even if it moves, so readers do not miss its
        // start.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    }
}

void setButton(int button, bool down) {
    State& s = state();
    // A repeated report of the same state raises no second edge.
    if (button < 0 || button >= kButtons || s.held[button] == down) return;
    s.held[button] = down;
    (down ? s.pressed : s.released)[button] = true;
}

} // namespace

glm::vec2 Input::mousePosition() {
    return state().mouse;
}
bool Input::getMouseButton(int button) {
    return button >= 0 && button < kButtons && state().held[button];
}
bool Input::getMouseButtonDown(int button) {
    return button >= 0 && button < kButtons && state().pressed[button];
}
bool Input::getMouseButtonUp(int button) {
    return button >= 0 && button < kButtons && state().released[button];
}
glm::vec2 Input::mouseScrollDelta() {
    return state().wheel;
}
float Input::pinchDelta() {
    // Notches compound: two give 1.1 * 1.1 - 1 = 0.21, and minus one gives about -0.09.
    return std::pow(1.0f + kPinchPerNotch, state().wheel.y) - 1.0f;
}

int Input::touchCount() {
    const auto count = static_cast<int>(state().touches.size());
    // With multi-touch off the other touches are still tracked; only the count, and with it the
    // range getTouch accepts, is cut to one.
    return state().multiTouch ? count : std::min(count, 1);
}

Touch Input::getTouch(int index) {
    if (index < 0 || index >= touchCount()) throw BadHandle("no touch at index " + std::to_string(index));
    return state().touches[static_cast<std::size_t>(index)];
}

bool Input::multiTouchEnabled() {
    return state().multiTouch;
}
void Input::setMultiTouchEnabled(bool enabled) {
    state().multiTouch = enabled;
}
bool Input::simulateMouseWithTouches() {
    return state().simulateMouse;
}
void Input::setSimulateMouseWithTouches(bool simulate) {
    state().simulateMouse = simulate;
}
bool Input::getKey(Key key) {
    return key < Key::Count && state().keys[static_cast<int>(key)];
}
bool Input::getKeyDown(Key key) {
    return key < Key::Count && state().keysDown[static_cast<int>(key)];
}
const std::string& Input::inputString() {
    return state().typed;
}

void Input::beginFrame() {
    State& s = state();
    s.pressed = {};
    s.released = {};
    s.keysDown = {};
    s.wheel = glm::vec2(0);
    s.typed.clear();
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0);
    }
}

void Input::mouseMove(glm::vec2 position) {
    State& s = state();
    s.mouse = position;
    moveTouch(kMouseFinger, position);
}

void Input::mouseButton(int button, bool down, glm::vec2 position) {
    State& s = state();
    // Moving first adds the last stretch to the touch's delta before the touch ends.
    mouseMove(position);
    const bool wasHeld = s.held[0];
    setButton(button, down);
    // A mouse press while a finger already holds button 0 changes nothing, so it makes no mouse
    // touch either.
    if (button != 0 || wasHeld == down) return;
    if (down) {
        s.touches.insert(s.touches.begin(), Touch{kMouseFinger, position, glm::vec2(0), TouchPhase::Began});
    } else if (Touch* touch = findTouch(kMouseFinger)) {
        touch->phase = TouchPhase::Ended;
    }
}

void Input::wheel(glm::vec2 notches) {
    state().wheel += notches;
}

void Input::touch(int fingerId, TouchPhase phase, glm::vec2 position) {
    State& s = state();
    if (fingerId == kMouseFinger) return; // that id belongs to the mouse
    switch (phase) {
    case TouchPhase::Began:
        if (findTouch(fingerId)) return;
        s.touches.push_back({fingerId, position, glm::vec2(0), TouchPhase::Began});
        if (s.simulateMouse && s.mouseFinger < 0 && !s.held[0]) {
            s.mouseFinger = fingerId;
            s.mouse = position;
            // Sets the button directly instead of going through mouseButton, which would add a
            // mouse touch beside the finger's own.
            setButton(0, true);
        }
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        moveTouch(fingerId, position);
        if (s.mouseFinger == fingerId) s.mouse = position;
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (Touch* touch = findTouch(fingerId)) {
            touch->deltaPosition += position - touch->position;
            touch->position = position;
            touch->phase = phase;
        }
        // Tests the stored finger, not the switch, so a finger that pressed the button still
        // releases it if simulation is turned off meanwhile.
        if (s.mouseFinger == fingerId) {
            s.mouse = position;
            s.mouseFinger = -1;
            setButton(0, false);
        }
        break;
    }
}

void Input::key(Key key, bool down) {
    State& s = state();
    if (key >= Key::Count) return;
    const auto index = static_cast<int>(key);
    // Key repeats arrive with the key already held and do not count as new presses.
    if (down && !s.keys[index]) s.keysDown[index] = true;
    s.keys[index] = down;
}

void Input::text(std::string_view utf8) {
    state().typed.append(utf8);
}

void Input::reset() {
    state() = State{};
}

} // namespace korvel
