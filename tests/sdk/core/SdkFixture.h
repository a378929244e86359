#pragma once
// The SDK on a bare engine: memory preferences, a data folder, the Java runtime with the utility plugin's stand-in
// answering on the main thread, a recording link opener, and the log read back.

#include "platform/io/Assets.h"
#include "platform/io/DataFolder.h"
#include "platform/io/MemoryPrefsBackend.h"
#include "platform/io/Prefs.h"
#include "platform/io/Services.h"
#include "platform/io/Settings.h"
#include "platform/java/JavaRuntime.h"
#include "platform/scene/Object.h"
#include "platform/standins/AnswerQueue.h"
#include "platform/standins/RecordingLinks.h"
#include "platform/standins/ScriptedHttpClient.h"
#include "platform/standins/UtilPluginStandin.h"
#include "sdk/core/SdkPlatform.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace korvel::testing {

class SdkFixture : public EngineFixture {
protected:
    SdkFixture() {
        engine.addSystem(prefs);
        Links::install(&links);
        sdk.clock = &clock;
        SdkPlatform::install(&sdk);
        installServices();
    }
    ~SdkFixture() override {
        Services::uninstall();
        SdkPlatform::install(nullptr);
        Links::install(nullptr);
    }

    /// The app's services as this fixture has them; again after one of them changed.
    void installServices() {
        Services::install({.settings = &settings, .assets = &assets, .dataFolder = &data, .http = http});
    }

    /// A root object with one component.
    template <class T>
    T& spawn(std::string name) {
        return Object::create(std::move(name))->add<T>();
    }
    [[nodiscard]] bool logged(std::string_view text) const {
        return std::any_of(log.lines().begin(), log.lines().end(),
                           [&](const LogCapture::Line& line) { return line.text == text; });
    }
    [[nodiscard]] int loggedCount(std::string_view text) const {
        return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                              [&](const LogCapture::Line& line) { return line.text == text; }));
    }

    LogCapture log;
    TempDir dir;
    DataFolder data{dir.path() / "data"};
    std::shared_ptr<PrefMap> stored = std::make_shared<PrefMap>();
    Prefs prefs{std::make_unique<MemoryPrefsBackend>(stored)};
    JavaRuntime java{engine.dispatcher()};
    AnswerQueue answers{engine, AnswerQueue::Where::MainThread};
    UtilPluginStandin plugin{engine, java, answers, UtilPluginFacts{}};
    RecordingLinks links;
    Settings settings = Settings::parse("{}", "test settings");
    Assets assets{dir.path() / "assets"};
    ScriptedHttpClient scriptedHttp{engine.dispatcher()}; // every request fails unless a test says otherwise
    HttpClient* http = &scriptedHttp;
    SdkPlatform sdk;
};

} // namespace korvel::testing
