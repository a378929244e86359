#include "app/App.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Log.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"

#include <filesystem>
#include <random>

namespace velmora {

struct App::Parts {
    korvel::Clock& clock;
    korvel::Engine engine;
    std::unique_ptr<korvel::AudioDevice> audio;

    Parts(const Options& options, korvel::Clock& clock)
        : clock(clock), engine(clock, options.seed.value_or(std::random_device{}())) {}
    ~Parts() { korvel::Audio::uninstall(); }
};

namespace {

// The programs sit in build/PRESET/bin and their assets in build/PRESET/assets, whatever the working directory.
std::filesystem::path assetsRoot() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("assets") : program.parent_path().parent_path() / "assets";
}

std::unique_ptr<korvel::AudioDevice> openAudio(Display display) {
    if (display == Display::Window)
        if (auto device = korvel::SdlAudio::open()) return device;
    return std::make_unique<korvel::SilentAudio>();
}

} // namespace

App::App(const Options& options, korvel::Clock& clock, Display display) {
    m_parts = std::make_unique<Parts>(options, clock);
    m_parts->audio = openAudio(display);
    korvel::Audio::install(m_parts->audio.get(), assetsRoot() / "sound");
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
