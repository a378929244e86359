#include "tools/drive/Driver.h"

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/scene/Engine.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

namespace velmora {
namespace {

Options withSeed(Options options) {
    if (!options.seed) options.seed = 1;
    return options;
}

} // namespace

Driver::Driver(const Options& options, std::ostream& out)
    : m_out(out), m_clock(options.clockUnixSeconds.value_or(kDefaultClockUnixSeconds) * 1000) {
    m_app = std::make_unique<App>(withSeed(options), m_clock, Display::Headless);
}

Driver::~Driver() = default;

void Driver::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        const auto text = korvel::trim(line);
        if (text.empty() || text.front() == '#') continue;
        try {
            command(text);
        } catch (const DriveError& error) {
            throw DriveError("line " + std::to_string(number) + " (" + std::string(text) + "): " + error.what());
        }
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
    throw DriveError("unknown command \"" + verb + "\"");
}

void Driver::frame() {
    waitForReplies();
    m_clock.advance(kFrameSeconds);
    m_app->frame();
}

void Driver::wait(double seconds) {
    const auto count = static_cast<long>(seconds / kFrameSeconds + 0.5);
    for (long i = 0; i < count && !m_app->quitRequested(); ++i) frame();
}

void Driver::waitForReplies() {
    auto& dispatcher = m_app->engine().dispatcher();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(kReplyPatienceSeconds);
    while (dispatcher.externalInFlight() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace velmora
