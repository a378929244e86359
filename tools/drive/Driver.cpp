/*
 * Turns script lines, or direct calls from other players, into pointer and text input for an app
 * that runs frame by frame on a virtual clock. Input methods only queue closures in
 * m_pendingInput, and the next frame() feeds them in order, so a caller that presses without
 * running a frame has changed nothing yet. Points come in as 0 to 1 from the top left and are kept
 * as pixels counted from the bottom. Failures are thrown as DriveError, to which run() adds the
 * script line.
 */
#include "tools/drive/Driver.h"

#include "tools/drive/LayoutCheck.h"
#include "tools/drive/Pilot.h"

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/desktop/SdlImages.h"
#include "platform/render/PixelImage.h"
#include "platform/scene/Engine.h"
#include "platform/standins/OverlayAnswer.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <span>
#include <sstream>
#include <thread>

namespace velmora {
namespace {

// Looked up afresh on each call, and a missing UI becomes a DriveError that run() can pin to a
// script line.
korvel::UiSystem& ui() {
    auto* system = korvel::UiSystem::current();
    if (!system) throw DriveError("the app has no UI");
    return *system;
}

using Widgets = std::vector<korvel::Handle<korvel::Object>>;

// Empty handles in the list are skipped. When several widgets share the name the first in the list
// wins, and no match gives an empty handle.
korvel::Handle<korvel::Object> named(const Widgets& widgets, std::string_view name) {
    for (const auto& object : widgets)
        if (object && object->name() == name) return object;
    return {};
}

korvel::Handle<korvel::Object> tappable(std::string_view name) {
    return named(ui().tappableObjects(), name);
}

// A point given as "X Y" from 0 to 1, or the centre when nothing is given.
glm::vec2 readPoint(std::istringstream& words, bool required) {
    std::string x;
    std::string y;
    words >> x >> y;
    // Only press may leave the point out, so "press" alone lands at the centre while "move" alone
    // is an error.
    if (x.empty() && !required) return {0.5f, 0.5f};
    const auto px = korvel::parseFloat(x);
    const auto py = korvel::parseFloat(y);
    if (!px || !py || *px < 0 || *px > 1 || *py < 0 || *py > 1)
        throw DriveError("a point is two numbers from 0 to 1, not \"" + x + " " + y + "\"");
    return {*px, *py};
}

// A run given no seed still gets a fixed one, so it repeats like a seeded run.
Options withSeed(Options options) {
    if (!options.seed) options.seed = 1;
    return options;
}

} // namespace

// The clock is set in milliseconds, hence the factor of 1000. m_clock is declared before m_app, so
// it exists when the app is built with it and is destroyed after the app.
Driver::Driver(const Options& options, std::ostream& out, Display display)
    : m_out(out), m_paced(display == Display::DrivenWindow),
      m_clock(options.clockUnixSeconds.value_or(kDefaultClockUnixSeconds) * 1000) {
    m_app = std::make_unique<App>(withSeed(options), m_clock, display);
}

Driver::~Driver() = default;

void Driver::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // the script file.
        ++number;
        const auto text = korvel::trim(line);
        if (text.empty() || text.front() == '#') continue;
        try {
            command(text);
        } catch (const DriveError& error) {
            throw DriveError("line " + std::to_string(number) + " (" + std::string(text) + "): " + error.what());
        }
        // An app that quits ends the script quietly, and the remaining lines are not run. A
        // command that was still waiting for something, such as until, throws instead.
        if (m_app->quitRequested()) break;
    }
}

void Driver::command(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string verb;
    words >> verb;
    if (verb == "wait") {
        std::string amount;
        words >> amount;
        const auto seconds = korvel::parseDouble(amount);
        if (!seconds || *seconds < 0) throw DriveError("wait needs a number of seconds, not \"" + amount + "\"");
        wait(*seconds);
        return;
    }
    // Everything after the verb is one argument, so widget and file names may contain spaces: "tap
    // Play Now" looks for "Play Now". A verb alone leaves rest empty.
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (giveInput(verb, rest) || answer(verb, rest)) return;
    if (verb == "until" || verb == "tap") {
        if (rest.empty()) throw DriveError(verb + " needs a widget name");
        verb == "until" ? until(rest) : tap(rest);
        return;
    }
    if (verb == "autoplay") {
        autoplay();
        return;
    }
    if (verb == "record") {
        if (rest.empty()) throw DriveError("record needs a file name");
        // Opening truncates an existing file and replaces any record already open. Only pointer
        // input given after this command is written.
        m_record = std::make_unique<std::ofstream>(rest);
        if (!*m_record) throw DriveError("cannot write " + rest);
        return;
    }
    if (verb == "onwards") {
        onwards();
        return;
    }
    if (verb == "shot") {
        if (rest.empty()) throw DriveError("shot needs a file name");
        shot(rest);
        return;
    }
    throw DriveError("unknown command \"" + verb + "\"");
}

bool Driver::giveInput(const std::string& verb, const std::string& rest) {
    if (verb == "press" || verb == "move") {
        std::istringstream point(rest);
        const glm::vec2 at = readPoint(point, verb == "move");
        verb == "press" ? press(at) : move(at);
    } else if (verb == "release") {
        release();
    } else if (verb == "wheel") {
        const auto notches = korvel::parseFloat(rest);
        if (!notches) throw DriveError("wheel needs a number of notches, not \"" + rest + "\"");
        // The number is copied into the closure because it runs later, inside frame(), when the
        // locals here are gone. The other input closures copy their values for the same reason.
        m_pendingInput.push_back([n = *notches] { korvel::Input::wheel({0, n}); });
    } else if (verb == "type") {
        type(rest);
    } else {
        return false;
    }
    // Each input command gets its own frame, so press, move and release on three script lines
    // reach the app in three successive frames.
    frame();
    return true;
}

bool Driver::answer(const std::string& verb, const std::string& rest) {
    if (verb == "where") {
        if (rest.empty()) throw DriveError(verb + " needs a widget name");
        const glm::vec2 at = where(rest);
        m_out << rest << ' ' << at.x << ' ' << at.y << '\n' << std::flush;
        return true;
    }
    if (verb == "layout") {
        const auto findings = layoutFindings();
        // The findings are written and flushed before the throw, so they are on the output even
        // though the command fails.
        for (const auto& finding : findings) m_out << finding << '\n';
        m_out.flush();
        if (!findings.empty()) throw DriveError(std::to_string(findings.size()) + " layout findings");
        return true;
    }
    if (verb == "screen") {
        for (const auto& line : screen()) m_out << line << '\n';
        m_out.flush();
        return true;
    }
    return false;
}

void Driver::frame() {
    // What the script and the pilot work out between frames stands for a player's thinking, which costs the game
    // nothing: it runs in the time the last frame left to spare, and only what goes past that delays this frame.
    if (m_paced) std::this_thread::sleep_until(m_nextFrameAt);
    constexpr auto kFrameLength =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    // Measured from this frame's actual start, so its own work counts towards its length: 5 ms of
    // work leaves about 11.7 ms to sleep. After 20 ms of work the next frame starts at once, and
    // the lost time is not caught up.
    const auto due = std::chrono::steady_clock::now() + kFrameLength;
    waitForReplies();
    m_clock.advance(kFrameSeconds);
    // The driver is this run's window: it opens the input frame and feeds what the script did since the last one.
    korvel::Input::beginFrame();
    // The queue is emptied before the closures run, so input queued during this frame, by the
    // after-frame call for instance, waits for the next one.
    auto pending = std::move(m_pendingInput);
    m_pendingInput.clear();
    for (auto& feed : pending) feed();
    m_app->frame();
    if (m_afterFrame) m_afterFrame();
    // As the game's own loop does: the frame is shown as soon as it is finished, before the sleep.
    if (!m_paced) return;
    m_nextFrameAt = due;
    m_app->present();
}

// Flips y, since pixels count up from the bottom: in a 540 x 960 view, (0.5, 0.7) becomes (270,
// 288). recordInput() and where() undo the same flip.
glm::vec2 Driver::toPixels(glm::vec2 unit) const {
    const glm::vec2 view = ui().screen().pixels;
    return {unit.x * view.x, (1 - unit.y) * view.y};
}

void Driver::recordInput(std::string_view what, glm::vec2 pixels) {
    if (!m_record) return;
    const glm::vec2 view = ui().screen().pixels;
    *m_record << fmt::format("{:.3f} {} {:.4f} {:.4f}\n", korvel::Time::unscaledTime(), what, pixels.x / view.x,
                             1 - pixels.y / view.y)
              << std::flush;
}

void Driver::pressPixels(glm::vec2 at) {
    recordInput("press", at);
    // Remembered because release() takes no point: it lifts wherever the last press or move left
    // the pointer.
    m_pointer = at;
    m_pendingInput.push_back([at] { korvel::Input::mouseButton(0, true, at); });
}

void Driver::press(glm::vec2 at) {
    pressPixels(toPixels(at));
}

void Driver::move(glm::vec2 to) {
    const glm::vec2 at = toPixels(to);
    recordInput("move", at);
    m_pointer = at;
    m_pendingInput.push_back([at] { korvel::Input::mouseMove(at); });
}

void Driver::release() {
    const glm::vec2 at = m_pointer;
    recordInput("release", at);
    m_pendingInput.push_back([at] { korvel::Input::mouseButton(0, false, at); });
}

void Driver::type(std::string_view utf8) {
    m_pendingInput.push_back([text = std::string(utf8)] { korvel::Input::text(text); });
}

glm::vec2 Driver::centreInPixels(std::string_view name) {
    const auto target = tappable(name);
    if (!target) {
        // Tells a widget that exists but cannot be tapped from one that is not found at all, so
        // the script's author knows which to look into.
        const bool exists = static_cast<bool>(korvel::Object::find(name));
        throw DriveError("\"" + std::string(name) + "\" " + (exists ? "is hidden or covered" : "is not on screen"));
    }
    return ui().screen().toPointer(*korvel::UiSystem::centreOf(*target));
}

glm::vec2 Driver::where(std::string_view name) {
    const glm::vec2 at = centreInPixels(name);
    const glm::vec2 view = ui().screen().pixels;
    return {at.x / view.x, 1 - at.y / view.y};
}

// The frame between press and release lets the app see the button held down. Without it both would
// be fed to the same frame.
void Driver::tap(std::string_view name) {
    pressPixels(centreInPixels(name));
    frame();
    release();
    frame();
}

namespace {

/// Where the thumb rests to punch: low in the middle, clear of the HUD's counters.
constexpr glm::vec2 kHoldAt{0.5f, 0.7f};

// The finishes: the power bar's stop, the second choice, the building board and the fight.
constexpr std::string_view kStopNeedle = "StopRotate";
constexpr std::string_view kBoardDone = "DoneClick";
constexpr std::string_view kFightPanel = "battlePanel";
constexpr int kSecondChoices = 10;
/// The board's stick, low in the middle: pushed up, the runner walks straight onto the first pad until the house on
/// it stops the runner, and pays into it there.
constexpr glm::vec2 kStickAt{0.5f, 0.74f};
constexpr glm::vec2 kStickPushed{0.5f, 0.66f};
constexpr double kBoardWalkSeconds = 2.5;
/// A fighter's punch takes about half a second; tapping faster only queues the next.
constexpr double kPunchEvery = 0.25;

// Asks only whether the object is active, so it also finds panels that are not tappable
// themselves.
bool shown(std::string_view name) {
    const auto object = korvel::Object::find(name);
    return object && object->activeInHierarchy();
}

} // namespace

void Driver::onwards() {
    const std::string_view goOn[] = {korvel::kPatientAnswer, "btnGetIt", "btnContinue", "btnNoThask"};
    // Reading the widgets costs more than a frame, and a caller may be timing the frames.
    constexpr int kFramesBetweenLooks = 10;
    // 120 s at 60 frames a second is 7200 frames, or 720 looks of ten frames. A look that taps
    // runs two frames instead.
    constexpr int kLooks = static_cast<int>(kUntilSeconds / kFrameSeconds) / kFramesBetweenLooks;
    for (int look = 0; look < kLooks; ++look) {
        const std::vector<std::string> names = tappableNames();
        // Tested before the buttons, so this returns with the press to play still waiting for the
        // caller.
        if (std::find(names.begin(), names.end(), "m_TapToPlay") != names.end()) return;
        // The order of the widgets decides which button is taken, not the order of goOn.
        const auto next = std::find_first_of(names.begin(), names.end(), std::begin(goOn), std::end(goOn));
        if (next != names.end()) {
            tap(*next);
            continue;
        }
        for (int i = 0; i < kFramesBetweenLooks; ++i) frame();
    }
    throw DriveError("the next level never waited for the press to play");
}

void Driver::autoplay() {
    if (m_app->quitRequested()) throw DriveError("the app quit before autoplay");
    const Pilot::Outcome outcome = Pilot(*this, true).play();
    // A lost level is an answer, not an error, so the script goes on to its next line.
    m_out << (outcome.won ? "won\n" : "lost\n") << std::flush;
}

// Does at most one thing a call, in the order needle, scene, board, fight. False means no frame
// was run, so a caller that loops must run one itself or the game stands still.
bool Driver::playFinish() {
    // Listing the widgets walks the whole UI, and nothing changes until a tap: one list answers every look.
    const Widgets widgets = ui().tappableObjects();
    if (named(widgets, kStopNeedle)) {
        tap(kStopNeedle);
        return true;
    }
    // The first scene that is free: a locked one would ask for an ad.
    for (int n = 1; n <= kSecondChoices; ++n) {
        const std::string name = "ChooseOpt" + std::to_string(n);
        const auto button = named(widgets, name);
        // An active second child marks a locked scene. If every scene is locked, the checks below
        // still get their turn.
        if (!button || button->childCount() < 2 || button->child(1).activeSelf()) continue;
        tap(name);
        return true;
    }
    if (named(widgets, kBoardDone)) {
        press(kStickAt);
        frame();
        // Pushing from 0.74 to 0.66 moves the stick up, as y counts from the top here. It is then
        // held for 2.5 s, which is 150 frames.
        move(kStickPushed);
        wait(kBoardWalkSeconds);
        release();
        frame();
        tap(kBoardDone);
        return true;
    }
    if (shown(kFightPanel)) {
        press(kHoldAt);
        frame();
        release();
        // The first of these 15 frames also feeds the release, so one punch takes 16 frames with
        // the press.
        wait(kPunchEvery);
        return true;
    }
    return false;
}

void Driver::until(std::string_view name) {
    const double giveUpAt = korvel::Time::unscaledTime() + kUntilSeconds;
    for (;;) {
        // One list of the widgets a frame answers both looks: for the widget, and for an overlay's answer.
        const Widgets widgets = ui().tappableObjects();
        // Comes before the time check, so a widget that appears on the very last frame still
        // counts, and one already there costs no frame.
        if (named(widgets, name)) return;
        if (korvel::Time::unscaledTime() >= giveUpAt)
            throw DriveError("\"" + std::string(name) + "\" could not be tapped within " +
                             std::to_string(static_cast<int>(kUntilSeconds)) + " s");
        if (named(widgets, korvel::kPatientAnswer))
            tap(korvel::kPatientAnswer);
        else
            frame();
        if (m_app->quitRequested()) throw DriveError("the app quit while waiting for \"" + std::string(name) + "\"");
    }
}

void Driver::shot(const std::string& file) {
    const korvel::PixelImage image = m_app->screenshot();
    if (image.empty()) throw DriveError("nothing could be drawn for the screenshot");
    std::string error;
    if (!korvel::savePng(image, file, error)) throw DriveError("cannot write " + file + ": " + error);
}

std::vector<std::string> Driver::tappableNames() {
    std::vector<std::string> names;
    for (auto& object : ui().tappableObjects())
        if (object) names.push_back(object->name());
    return names;
}

std::vector<std::string> Driver::screen() {
    std::vector<std::string> lines = tappableNames();
    for (auto& text : ui().visibleTexts()) lines.push_back(text);
    return lines;
}

void Driver::wait(double seconds) {
    // Rounds to whole frames: 0.25 s gives 15, while 0.005 s gives none, and input queued before
    // it then stays queued.
    const auto count = std::lround(seconds / kFrameSeconds);
    for (long i = 0; i < count && !m_app->quitRequested(); ++i) frame();
}

void Driver::waitForReplies() {
    auto& dispatcher = m_app->engine().dispatcher();
    // Real time, because the virtual clock stands still during this wait. When patience runs out
    // the frame goes ahead without an error, and a late reply then lands at a virtual time that
    // depends on the real delay.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(kReplyPatienceSeconds);
    while (dispatcher.externalInFlight() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace velmora
