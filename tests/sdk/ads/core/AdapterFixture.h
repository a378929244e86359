#pragma once
// The ground the ad adapters' tests share: a virtual clock, memory preferences, the Java runtime with its answer
// queue and call log, the AdMob plugin's stand-in, and the first scene's ad root once a test builds it. Ads are not
// drawn: shows play out as scripted.

#include "platform/io/MemoryPrefsBackend.h"
#include "platform/io/Prefs.h"
#include "platform/java/JavaRuntime.h"
#include "platform/standins/AdmobPluginStandin.h"
#include "platform/standins/AnswerQueue.h"
#include "platform/standins/CallLog.h"
#include "sdk/ads/admob/AdmobSceneObjects.h"
#include "sdk/core/SdkPlatform.h"
#include "tests/sdk/ads/core/AdsRoot.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <memory>

namespace korvel::testing {

class AdapterFixture : public EngineFixture {
protected:
    explicit AdapterFixture(AnswerQueue::Where where) : answers(engine, where) {
        engine.addSystem(prefs);
        platform.clock = &clock;
        SdkPlatform::install(&platform);
    }
    ~AdapterFixture() override { SdkPlatform::install(nullptr); }

    /// Makes the ad root that `ads()` and `analytics` then speak of; call inside a build scope.
    Handle<Object> createRoot() {
        const AdsRoot root = AdsRoot::create();
        m_root = root.object;
        analytics = root.analytics;
        m_helper = root.helper;
        return root.object;
    }
    /// The root of the last build, empty before the first.
    [[nodiscard]] Handle<Object> root() const { return m_root; }

    AdsHelper& ads() { return *m_helper; }
    [[nodiscard]] int events(std::string_view name) const { return queuedCount(*analytics, name); }

    /// With answers on a worker: frames until the worker has run what was due, for that long.
    void pump(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frame();
            ASSERT_TRUE(answers.waitForWorker(std::chrono::seconds(2)));
        }
    }

    using Recorder = AdStateRecorder;

    Prefs prefs{std::make_unique<MemoryPrefsBackend>()};
    SdkPlatform platform;
    JavaRuntime java{engine.dispatcher()};
    AnswerQueue answers;
    CallLog calls;
    AdmobPluginStandin admobPlugin{engine.dispatcher(), java, answers, calls, {.fill = true, .draw = false}};
    FIRhelper* analytics = nullptr;

private:
    AdsHelper* m_helper = nullptr;
    Handle<Object> m_root;
};

} // namespace korvel::testing
