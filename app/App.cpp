#include "app/App.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"

#include <random>

namespace velmora {

struct App::Parts {
    korvel::Clock& clock;
    korvel::Engine engine;

    Parts(const Options& options, korvel::Clock& clock)
        : clock(clock), engine(clock, options.seed.value_or(std::random_device{}())) {}
};

App::App(const Options& options, korvel::Clock& clock, Display display) {
    (void)display;
    m_parts = std::make_unique<Parts>(options, clock);
}

App::~App() {
    // Static registries live as long as the app, so a test can start it again on the same data folder.
    m_parts.reset();
    korvel::Scenes::clear();
    korvel::Templates::clear();
}

void App::frame() {
    m_parts->engine.frame();
}

int App::run() {
    auto& engine = m_parts->engine;
    while (!engine.quitRequested()) {
        const double frameStart = m_parts->clock.monotonicSeconds();
        engine.frame();
        const int cap = korvel::Time::targetFrameRate();
        if (cap > 0) m_parts->clock.sleepUntil(frameStart + 1.0 / cap);
    }
    return 0;
}

korvel::Engine& App::engine() {
    return m_parts->engine;
}

bool App::quitRequested() const {
    return m_parts->engine.quitRequested();
}

} // namespace velmora
