#pragma once
// Plays the Facebook, MAX, myTarget and Yandex Java ad plugins on a desktop, one row each: every plugin object keeps
// its loaded ads by kind (and placement, where the plugin has them), answers its listener later through the answer
// queue, and draws its ads as test ads. A full-screen one takes all input and holds game time until it is closed.

#include "platform/core/Dispatcher.h"
#include "platform/java/JavaRuntime.h"
#include "platform/standins/AdScripts.h"
#include "platform/standins/AnswerQueue.h"
#include "platform/standins/CallLog.h"
#include "platform/standins/PluginObjects.h"
#include "platform/standins/StandinScript.h"

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace korvel {

class NetworkPluginStandin : public AdScripts {
public:
    /// What a plugin tells its listener.
    enum class Report { Loaded, LoadFail, ShowFail, Showed, Impression, Click, Dismissed, Reward, Paid };
    enum class Verb { Load, Show, ShowBanner, Hide, Clear };

    struct Kind {
        std::string_view label;
        bool banner;
        bool rewarded;
    };
    /// A plugin method: what it does to which kind, and where its placement and ad-unit id stand (-1: none).
    struct Method {
        std::string_view name;
        Verb verb;
        int kind;
        int placementArg;
        int idArg;
    };
    /// Calls the listener's method for one report, in the plugin's own argument form.
    using Voice = void (*)(JavaObject& listener, int kind, Report report, const std::string& placement,
                           const std::string& adsId);

    struct Row {
        std::string_view className;
        std::string_view network;
        std::span<const Kind> kinds;
        std::span<const Method> methods;
        Voice voice;
        /// Every show is answered, a refused one with its failure; otherwise a refused show is silent.
        bool answersRefusedShows;
    };
    static const Row& facebook();
    static const Row& max();
    static const Row& myTarget();
    static const Row& yandex();

    /// Main thread; registers the class until it is destroyed.
    NetworkPluginStandin(const Row& row, Dispatcher& mainThread, JavaRuntime& runtime, AnswerQueue& answers,
                         CallLog& log, Options options);
    ~NetworkPluginStandin();
    NetworkPluginStandin(const NetworkPluginStandin&) = delete;
    NetworkPluginStandin& operator=(const NetworkPluginStandin&) = delete;

    [[nodiscard]] std::size_t objectCount() const;
    /// Main thread: the first drawn full-screen ad is closed as its button would close it; false when none is up.
    bool closeAd(bool patiently);

    class PluginObject;

private:
    const Row& m_row;
    Dispatcher& m_mainThread;
    Tracked m_lifetime;
    AnswerQueue& m_answers;
    CallLog& m_log;
    PluginObjects<PluginObject, NetworkPluginStandin> m_objects;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace korvel
