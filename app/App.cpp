#include "app/App.h"

#include "platform/clients/Reachability.h"

#include "app/SdlImageCodec.h"
#include "app/ServicesStandins.h"
#include "content/scenes/FirstScene.h"
#include "content/scenes/GameScene.h"

#include "platform/animation/Animators.h"
#include "platform/animation/Tweens.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Text.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/GlesRenderer.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlImages.h"
#include "platform/desktop/SdlTextRasterizer.h"
#include "platform/desktop/SqlitePrefsBackend.h"
#include "platform/desktop/Window.h"
#include "platform/io/Assets.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Prefs.h"
#include "platform/io/Services.h"
#include "platform/io/Settings.h"
#include "platform/java/JavaRuntime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/standins/AdmobPluginStandin.h"
#include "platform/standins/AnswerQueue.h"
#include "platform/standins/CallLog.h"
#include "platform/standins/NetworkPluginStandin.h"
#include "platform/standins/RecordingLinks.h"
#include "platform/standins/StandinAudioAds.h"
#include "platform/standins/StandinInSceneAds.h"
#include "platform/standins/StandinLevelPlay.h"
#include "platform/standins/StandinScript.h"
#include "platform/standins/UtilPluginStandin.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiOverlay.h"
#include "platform/ui/UiSystem.h"
#include "sdk/core/SdkPlatform.h"

#include <cstdio>
#include <ctime>
#include <random>

namespace velmora {
namespace {

// The programs sit in build/PRESET/bin and their assets in build/PRESET/assets, whatever the working directory.
std::filesystem::path findAssets() {
    try {
        return korvel::Assets::findRoot({"../assets"});
    } catch (const std::runtime_error& error) {
        throw StartupError(error.what(), 1);
    }
}

korvel::Settings loadSettings(const korvel::Assets& assets, const Options& options) {
    const auto defaults = assets.root() / "settings.json";
    try {
        korvel::Settings settings = korvel::Settings::load(defaults, options.settingsFile);
        // A text that names one of a few answers is checked like a type: a misspelt one would quietly play another.
        const std::string consent = settings.getString("consentAnswer");
        if (!korvel::parseStandinOutcome(consent)) {
            throw StartupError(fmt::format("Settings file {}: \"consentAnswer\" must be one of {}, not \"{}\"",
                                           options.settingsFile.value_or(defaults).string(),
                                           korvel::standinOutcomeNames(), consent),
                               2);
        }
        return settings;
    } catch (const korvel::SettingsError& error) {
        throw StartupError(error.what(), 2);
    }
}

std::unique_ptr<korvel::DataFolder> openDataFolder(const Options& options) {
    try {
        return std::make_unique<korvel::DataFolder>(options.dataDir);
    } catch (const korvel::DataFolderBusy& error) {
        throw StartupError(error.what(), 1);
    } catch (const std::exception& error) {
        throw StartupError("cannot use the data folder " + options.dataDir.string() + ": " + error.what(), 1);
    }
}

// Without a window nothing leaves the app: links are only recorded.
std::unique_ptr<korvel::Links> makeLinks(Display display) {
    if (display == Display::Window) return std::make_unique<korvel::DesktopLinks>();
    return std::make_unique<korvel::RecordingLinks>();
}

/// Appends the wall-clock time of every frame shown, in seconds with microseconds, so that a script can time the
/// start and the frames on the same clock as its own; unbuffered, so that a killed process keeps its lines.
void logFrames(korvel::Window& window, const std::filesystem::path& file) {
    std::shared_ptr<std::FILE> out(std::fopen(file.c_str(), "a"), [](std::FILE* f) {
        if (f) std::fclose(f);
    });
    if (!out) throw StartupError(fmt::format("Cannot write the frame log {}.", file.string()), 2);
    std::setvbuf(out.get(), nullptr, _IONBF, 0);
    window.setAfterSwap([out] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::fprintf(out.get(), "%lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
    });
}

/// A window held to a frame cap on a software renderer finishes a frame of this size well within the cap on this many
/// rasteriser threads, and spends less CPU on it than spread over every core, where handing each part of the frame
/// between threads costs more than it gains. Uncapped, or with no window, every core still draws.
constexpr int kCappedRasterThreads = 4;

std::unique_ptr<korvel::Window> openWindow(bool offscreen, bool pumped, bool capped = false) {
    std::string error;
    auto window = korvel::Window::open(
        {.offscreen = offscreen, .pumped = pumped, .rasterThreads = capped && !offscreen ? kCappedRasterThreads : 0},
        error);
    if (!window) throw StartupError(error, 1);
    return window;
}

using Device = korvel::DeviceFacts;
const korvel::KeyField<Device, std::string> kDeviceTexts[] = {
    {"deviceModel", &Device::model},
    {"deviceGraphics", &Device::graphicsDevice},
};
const korvel::KeyField<Device, int> kDeviceInts[] = {
    {"deviceMemoryMB", &Device::memoryMB},         {"deviceProcessorCount", &Device::processorCount},
    {"deviceProcessorMHz", &Device::processorMHz}, {"deviceScreenWidth", &Device::screenWidth},
    {"deviceScreenHeight", &Device::screenHeight},
};

korvel::DeviceFacts deviceFacts(const korvel::Settings& settings) {
    korvel::DeviceFacts facts;
    korvel::readFields(facts, kDeviceTexts, [&](const auto& field) { return settings.getString(field.key); });
    korvel::readFields(facts, kDeviceInts, [&](const auto& field) { return settings.getInt(field.key); });
    facts.dpi = static_cast<float>(settings.getDouble("deviceDpi"));
    return facts;
}

/// "wifi", "mobile" or "none": how the device reaches the network.
korvel::NetworkReachability reachability(const std::string& network) {
    if (network == "none") return korvel::NetworkReachability::NotReachable;
    if (network == "mobile") return korvel::NetworkReachability::ViaCarrierDataNetwork;
    return korvel::NetworkReachability::ViaLocalAreaNetwork;
}

using Plugin = korvel::UtilPluginFacts;
const korvel::KeyField<Plugin, std::string> kPluginTexts[] = {
    {"deviceCountry", &Plugin::country},
    {"deviceLanguage", &Plugin::language},
};

korvel::UtilPluginFacts pluginFacts(const korvel::Settings& settings) {
    korvel::UtilPluginFacts facts;
    korvel::readFields(facts, kPluginTexts, [&](const auto& field) { return settings.getString(field.key); });
    facts.inVietnam = settings.getInt("deviceInVietnam");
    facts.appOpenAdFill = settings.getBool("adFill");
    return facts;
}

/// Whether a network's test ads fill: every ad's fill, unless the network's is turned off.
bool fills(const korvel::Settings& settings, std::string_view network) {
    if (!settings.getBool("adFill")) return false;
    for (const auto& off : korvel::split(settings.getString("adFillOff"), ',', korvel::SplitMode::DropEmpty))
        if (korvel::trim(off) == network) return false;
    return true;
}

korvel::NetworkPluginStandin::Options pluginOptions(const korvel::Settings& settings, std::string_view network) {
    return {.fill = fills(settings, network), .draw = true};
}

std::unique_ptr<korvel::AudioDevice> openAudio(Display display) {
    if (display == Display::Window)
        if (auto device = korvel::SdlAudio::open()) return device;
    return std::make_unique<korvel::SilentAudio>();
}

} // namespace

// The view of a run with no window, in pixels: what `shot` writes.
constexpr glm::vec2 kHeadlessView{540, 960};

// Members are made in this order and torn down in the reverse: the engine goes before the preferences, so that what
// the scene writes while it is destroyed still commits.
struct App::Parts {
    korvel::Clock& clock;
    korvel::Assets assets;
    korvel::Settings settings;
    std::unique_ptr<korvel::DataFolder> dataFolder;
    korvel::Prefs prefs;
    korvel::Engine engine;
    korvel::Tweens tweens; // before the animators: a frame moves tweens first
    korvel::Animators animators;
    korvel::PhysicsWorld physics;
    korvel::SdlTextRasterizer fonts;
    korvel::UiSystem ui{&fonts};
    korvel::SdlImageDecoder images;
    std::unique_ptr<korvel::Window> window; // none with no display: nothing is drawn but screenshots
    std::unique_ptr<korvel::Renderer> renderer;
    std::unique_ptr<korvel::UiOverlay> uiOverlay;
    // Made at the first screenshot of a run with no window, and drawn only for screenshots.
    std::unique_ptr<korvel::Window> shotWindow;
    std::unique_ptr<korvel::GlesRenderer> shotRenderer;
    korvel::CurlHttpClient http;
    ServicesStandins services;
    korvel::JavaRuntime java;
    // The plugins' stand-ins answer from a second thread in the window, as a phone's would, and on the main thread
    // with no window, so that a driven run is the same every time.
    korvel::AnswerQueue pluginAnswers;
    korvel::CallLog pluginCalls;
    korvel::AdmobPluginStandin admobPlugin;
    korvel::NetworkPluginStandin facebookPlugin, maxPlugin, myTargetPlugin, yandexPlugin;
    korvel::StandinLevelPlay levelPlay;
    std::unique_ptr<korvel::Links> links;
    std::unique_ptr<korvel::AudioDevice> audio;
    korvel::UtilPluginStandin utilPlugin;
    SdlImageCodec imageCodec;
    korvel::SdkPlatform sdk;
    korvel::StandinGadsme gadsme{engine.dispatcher()};
    korvel::StandinAdverty adverty{engine.dispatcher()};
    korvel::StandinOdeeo odeeo{engine.dispatcher()};
    korvel::StandinAudiomob audiomob{engine.dispatcher()};

    Parts(const Options& options, korvel::Clock& clock, Display display)
        : clock(clock), assets(findAssets()), settings(loadSettings(assets, options)),
          dataFolder(openDataFolder(options)), prefs(std::make_unique<korvel::SqlitePrefsBackend>(
                                                   dataFolder->pathOf(korvel::SqlitePrefsBackend::kFileName))),
          engine(clock, options.seed.value_or(std::random_device{}())), tweens(engine), animators(engine),
          http(engine.dispatcher()), services(engine, settings, http), java(engine.dispatcher()),
          pluginAnswers(engine, display == Display::Window ? korvel::AnswerQueue::Where::Worker
                                                           : korvel::AnswerQueue::Where::MainThread),
          admobPlugin(engine.dispatcher(), java, pluginAnswers, pluginCalls, {.fill = fills(settings, "admob")}),
          facebookPlugin(korvel::NetworkPluginStandin::facebook(), engine.dispatcher(), java, pluginAnswers,
                         pluginCalls, pluginOptions(settings, "facebook")),
          maxPlugin(korvel::NetworkPluginStandin::max(), engine.dispatcher(), java, pluginAnswers, pluginCalls,
                    pluginOptions(settings, "max")),
          myTargetPlugin(korvel::NetworkPluginStandin::myTarget(), engine.dispatcher(), java, pluginAnswers,
                         pluginCalls, pluginOptions(settings, "mytarget")),
          yandexPlugin(korvel::NetworkPluginStandin::yandex(), engine.dispatcher(), java, pluginAnswers, pluginCalls,
                       pluginOptions(settings, "yandex")),
          levelPlay(engine, {.fill = fills(settings, "levelplay"), .draw = true}), links(makeLinks(display)),
          audio(openAudio(display)), utilPlugin(engine, java, pluginAnswers, pluginFacts(settings)) {
        korvel::Input::reset();
        korvel::ImageDecoder::install(&images);
        if (display == Display::Window) {
            window = openWindow(false, true, settings.getInt("frameCap") > 0);
            engine.addSystem(*window); // first: it pumps the input of the frame
            auto drawing = std::make_unique<korvel::GlesRenderer>(*window);
            // Nothing but this renderer reads the meshes' corners in the game's own window.
            drawing->releaseMeshCorners();
            renderer = std::move(drawing);
        } else if (display == Display::Offscreen || display == Display::DrivenWindow) {
            // Not a frame system: the caller feeds the input.
            window = openWindow(display == Display::Offscreen, false, settings.getInt("frameCap") > 0);
            renderer = std::make_unique<korvel::GlesRenderer>(*window);
        } else {
            renderer = std::make_unique<korvel::HeadlessRenderer>(glm::ivec2(kHeadlessView));
        }
        if (window && !options.frameLog.empty()) logFrames(*window, options.frameLog);
        korvel::QualitySettings::setAntiAliasing(settings.getBool("antialias") ? 4 : 1);
        uiOverlay = std::make_unique<korvel::UiOverlay>(ui, *renderer);
        engine.addSystem(prefs);
        engine.addSystem(physics);
        engine.addSystem(ui);
        engine.addSystem(*uiOverlay); // after the UI has made its list, before the renderer draws it
        engine.addSystem(*renderer);
        ui.setScreen(glm::vec2(renderer->screenSize()));
        korvel::Links::install(links.get());
        korvel::Audio::install(audio.get(), assets.root() / "sound");
        korvel::Services::install(
            {.settings = &settings, .assets = &assets, .dataFolder = dataFolder.get(), .http = &services.http()});
        korvel::Time::setTargetFrameRate(settings.getInt("frameCap"));
        if (auto consent = korvel::parseStandinOutcome(settings.getString("consentAnswer")))
            utilPlugin.consent().setDefault(*consent);
        sdk.clock = &clock;
        sdk.images = &imageCodec;
        sdk.device = deviceFacts(settings);
        korvel::Reachability::set(reachability(settings.getString("deviceNetwork")));
        sdk.primaryPointerHeld = [] { return korvel::Input::getMouseButton(0); };
        korvel::SdkPlatform::install(&sdk);
        gadsme.fill = adverty.fill = settings.getBool("inSceneAdFill");
        korvel::GadsmeClient::install(&gadsme);
        korvel::AdvertyClient::install(&adverty);
        korvel::OdeeoClient::install(&odeeo);
        korvel::AudiomobClient::install(&audiomob);
        korvel::LevelPlayClient::install(&levelPlay);
    }

    ~Parts() {
        korvel::LevelPlayClient::install(nullptr);
        korvel::GadsmeClient::install(nullptr);
        korvel::AdvertyClient::install(nullptr);
        korvel::OdeeoClient::install(nullptr);
        korvel::AudiomobClient::install(nullptr);
        korvel::SdkPlatform::install(nullptr);
        korvel::Services::uninstall();
        korvel::Audio::uninstall();
        korvel::ImageDecoder::install(nullptr);
        korvel::Input::reset();
        korvel::Reachability::set(korvel::NetworkReachability::ViaLocalAreaNetwork);
    }
};

App::App(const Options& options, korvel::Clock& clock, Display display)
    : m_parts(std::make_unique<Parts>(options, clock, display)) {
    m_parts->sdk.captureScreen = [this] { return screenshot(); };
    registerFirstScene();
    registerGameScene();
    korvel::Scenes::load(0);
}

App::~App() {
    m_parts.reset();
    // What lives as long as the process goes back as a fresh process holds it, so a test can start the app again on
    // the same data folder.
    korvel::ProcessState::teardown();
}

void App::frame() {
    m_parts->engine.frame();
}

void App::present() {
    m_parts->renderer->present();
}

int App::run() {
    auto& engine = m_parts->engine;
    while (!engine.quitRequested()) {
        const double frameStart = m_parts->clock.monotonicSeconds();
        engine.frame();
        const int cap = korvel::Time::targetFrameRate();
        if (cap <= 0) continue;
        // Shown as soon as it is finished, a late frame too: left for the next frame's draw, it would wait out the
        // whole next update as well, so that one long frame showed as a longer one. Uncapped, the next update runs
        // while the renderer's threads finish this frame.
        m_parts->renderer->present();
        m_parts->clock.sleepUntil(frameStart + 1.0 / cap);
    }
    return 0;
}

korvel::Engine& App::engine() {
    return m_parts->engine;
}

korvel::PixelImage App::screenshot() {
    auto& parts = *m_parts;
    korvel::Renderer* target = parts.renderer.get();
    if (!parts.window) {
        if (!parts.shotRenderer) {
            parts.shotWindow = openWindow(true, false);
            parts.shotRenderer = std::make_unique<korvel::GlesRenderer>(*parts.shotWindow, false);
        }
        target = parts.shotRenderer.get();
        parts.uiOverlay->fill(*target);
    }
    const glm::ivec2 size(kHeadlessView);
    auto image = target->capture(size.x, size.y);
    if (target == parts.shotRenderer.get()) target->clearOverlays();
    return image;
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
