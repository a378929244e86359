#include "app/App.h"

#include "app/SdlImageCodec.h"
#include "app/ServicesStandins.h"
#include "content/scenes/FirstScene.h"
#include "content/scenes/GameScene.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Log.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SqlitePrefsBackend.h"
#include "platform/io/Assets.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Prefs.h"
#include "platform/io/Settings.h"
#include "platform/java/JavaRuntime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/standins/AnswerQueue.h"
#include "platform/standins/RecordingLinks.h"
#include "platform/standins/StandinScript.h"
#include "platform/standins/UtilPluginStandin.h"
#include "sdk/core/SdkPlatform.h"

#include <filesystem>
#include <random>

namespace velmora {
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

korvel::Settings loadSettings(const Options& options) {
    try {
        return korvel::Settings::load(assetsRoot() / "settings.json", options.settingsFile);
    } catch (const korvel::SettingsError& error) {
        throw StartupError(error.what(), 2);
    }
}

std::unique_ptr<korvel::DataFolder> openDataFolder(const Options& options) {
    try {
        return std::make_unique<korvel::DataFolder>(options.dataDir.empty() ? korvel::DataFolder::defaultPath("velmora")
                                                                            : options.dataDir);
    } catch (const korvel::DataFolderBusy& error) {
        throw StartupError(error.what(), 1);
    }
}

korvel::DeviceFacts deviceFacts(const korvel::Settings& settings) {
    korvel::DeviceFacts facts;
    facts.model = settings.getString("deviceModel");
    facts.memoryMB = settings.getInt("deviceMemoryMB");
    facts.processorCount = settings.getInt("deviceProcessorCount");
    facts.processorMHz = settings.getInt("deviceProcessorMHz");
    facts.graphicsDevice = settings.getString("deviceGraphics");
    facts.screenWidth = settings.getInt("deviceScreenWidth");
    facts.screenHeight = settings.getInt("deviceScreenHeight");
    facts.dpi = static_cast<float>(settings.getDouble("deviceDpi"));
    return facts;
}

korvel::UtilPluginFacts pluginFacts(const korvel::Settings& settings) {
    korvel::UtilPluginFacts facts;
    facts.country = settings.getString("deviceCountry");
    facts.language = settings.getString("deviceLanguage");
    facts.inVietnam = settings.getInt("deviceInVietnam");
    facts.appOpenAdFill = settings.getBool("adFill");
    return facts;
}

} // namespace

struct App::Parts {
    korvel::Clock& clock;
    korvel::Engine engine;
    std::unique_ptr<korvel::AudioDevice> audio;
    korvel::Settings settings;
    std::unique_ptr<korvel::DataFolder> data;
    korvel::Prefs prefs;
    korvel::Assets assets;
    korvel::CurlHttpClient http;
    ServicesStandins services;
    std::unique_ptr<korvel::Links> links;
    korvel::JavaRuntime java;
    korvel::AnswerQueue answers;
    korvel::UtilPluginStandin utilPlugin;
    SdlImageCodec images;
    korvel::SdkPlatform sdk;

    Parts(const Options& options, korvel::Clock& clock, Display display)
        : clock(clock), engine(clock, options.seed.value_or(std::random_device{}())), settings(loadSettings(options)),
          data(openDataFolder(options)),
          prefs(std::make_unique<korvel::SqlitePrefsBackend>(data->pathOf(korvel::SqlitePrefsBackend::kFileName))),
          assets(assetsRoot()), http(engine.dispatcher()), services(engine, settings, http),
          links(display == Display::Window ? std::unique_ptr<korvel::Links>(std::make_unique<korvel::DesktopLinks>())
                                           : std::make_unique<korvel::RecordingLinks>()),
          java(engine.dispatcher()),
          answers(engine, display == Display::Window ? korvel::AnswerQueue::Where::Worker
                                                     : korvel::AnswerQueue::Where::MainThread),
          utilPlugin(engine, java, answers, pluginFacts(settings)) {
        engine.addSystem(prefs);
        korvel::Links::install(links.get());
        if (auto consent = korvel::parseStandinOutcome(settings.getString("consentAnswer")))
            utilPlugin.consent().setDefault(*consent);
        sdk.clock = &clock;
        sdk.data = data.get();
        sdk.http = &services.http();
        sdk.assets = &assets;
        sdk.images = &images;
        sdk.device = deviceFacts(settings);
        korvel::SdkPlatform::install(&sdk);
    }
    ~Parts() {
        korvel::Audio::uninstall();
        korvel::SdkPlatform::install(nullptr);
    }
};

App::App(const Options& options, korvel::Clock& clock, Display display) {
    m_parts = std::make_unique<Parts>(options, clock, display);
    m_parts->audio = openAudio(display);
    korvel::Audio::install(m_parts->audio.get(), assetsRoot() / "sound");
    registerFirstScene();
    registerGameScene();
    korvel::Scenes::load(0);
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

korvel::UtilPluginStandin& App::utilPlugin() {
    return m_parts->utilPlugin;
}

korvel::Links& App::links() {
    return *m_parts->links;
}

bool App::quitRequested() const {
    return m_parts->engine.quitRequested();
}

} // namespace velmora
