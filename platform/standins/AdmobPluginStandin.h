#pragma once
// Plays the AdMob Java plugin on a desktop: every object of the class keeps its own ads per (kind, placement) and
// answers its own listener later through the answer queue. Full-screen ads and banners are drawn as tidy test ads;
// a full-screen one takes all input and holds game time until it is closed.

#include "platform/core/Dispatcher.h"
#include "platform/core/Handle.h"
#include "platform/java/JavaRuntime.h"
#include "platform/scene/Object.h"
#include "platform/standins/AdScripts.h"
#include "platform/standins/AnswerQueue.h"
#include "platform/standins/CallLog.h"
#include "platform/standins/PluginObjects.h"
#include "platform/standins/StandinScript.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace korvel {

class AdmobPluginStandin : public AdScripts {
public:
    static constexpr std::string_view kClassName = "korvel.plugin.myads.adsmob.AdsAdmobMy";
    static constexpr std::int64_t kPaidMicros = 1'250'000;

    /// Main thread; registers the class until it is destroyed.
    AdmobPluginStandin(Dispatcher& mainThread, JavaRuntime& runtime, AnswerQueue& answers, CallLog& log,
                       Options options);
    ~AdmobPluginStandin();
    AdmobPluginStandin(const AdmobPluginStandin&) = delete;
    AdmobPluginStandin& operator=(const AdmobPluginStandin&) = delete;

    /// The plugin objects made so far, in order; for tests.
    [[nodiscard]] std::size_t objectCount() const;
    /// Main thread: the first drawn full-screen ad is closed as its button would close it; false when none is up.
    bool closeAd(bool patiently);

    class PluginObject;

private:
    Dispatcher& m_mainThread;
    Tracked m_lifetime; // owns the drawing work handed to the main thread
    AnswerQueue& m_answers;
    CallLog& m_log;
    PluginObjects<PluginObject, AdmobPluginStandin> m_objects;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace korvel
