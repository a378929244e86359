/*
 * Plays several ad plugins with one class driven by tables. A Row holds a plugin's class name,
 * network, ad kinds, method table and the voice function that words its reports. A Java call is
 * logged, looked up in the method table and turned into a load, show, hide or clear, and the
 * outcome reaches the listener later through the AnswerQueue. A loaded ad waits in m_ads until a
 * show or clear takes it out, and a drawn one stays in m_open until it is closed.
 */
#include "platform/standins/NetworkPluginStandin.h"

#include "platform/core/Time.h"
#include "platform/java/JavaInstance.h"
#include "platform/standins/ConsentHold.h"
#include "platform/standins/TestAdOverlay.h"

#include <map>

namespace korvel {

namespace {

using R = NetworkPluginStandin::Report;

constexpr std::int64_t kPaidMicros = 1'250'000;
constexpr double kPaidValue = 0.00125;

/// A plugin that names the kind by a leading code: placement and id follow it.
struct CodedNames {
    std::string_view loaded, loadFail, showFail, showed, impression, click, dismissed, paid;
};
// These strings are the listener's method names, the spelling of onImpresstion included; a
// corrected letter would call a different method.
constexpr CodedNames kCoded{"onLoaded",      "onLoadFail", "onShowFail",  "onShowed",
                            "onImpresstion", "onClick",    "onDismissed", "onPaidEvent"};

// Facebook: native full-screen 3, icon 30; plain reports carry placement and id only.
constexpr int kFbCodes[] = {3, 30};
// The kind is an index into kFbCodes, so kind 1 is reported as 30.
void facebookVoice(JavaObject& listener, int kind, R report, const std::string& placement, const std::string& id) {
    const int code = kFbCodes[kind];
    switch (report) {
    case R::Loaded: listener.call(kCoded.loaded, code, placement, id); break;
    case R::LoadFail: listener.call(kCoded.loadFail, code, placement, id, std::string("No fill.")); break;
    case R::ShowFail: listener.call(kCoded.showFail, code, placement, id, std::string("Show failed.")); break;
    case R::Showed: listener.call(kCoded.showed, code, placement, id); break;
    case R::Impression: listener.call(kCoded.impression, code, placement, id); break;
    case R::Click: listener.call(kCoded.click, code, placement, id); break;
    case R::Dismissed: listener.call(kCoded.dismissed, code, placement, id); break;
    case R::Paid:
        listener.call(kCoded.paid, code, placement, id, std::string("facebook"), 1, std::string("USD"), kPaidMicros);
        break;
    // No kind of this plugin is marked rewarded, so finish() does not send this report here.
    case R::Reward: break;
    }
}

// MAX: app-open 7, native full-screen 3; its showed report names the network before the id.
constexpr int kMaxCodes[] = {7, 3};
void maxVoice(JavaObject& listener, int kind, R report, const std::string& placement, const std::string& id) {
    const int code = kMaxCodes[kind];
    const std::string net = "AppLovin";
    switch (report) {
    case R::Loaded: listener.call(kCoded.loaded, code, placement, id, net); break;
    case R::LoadFail: listener.call(kCoded.loadFail, code, placement, id, std::string("No fill.")); break;
    case R::ShowFail: listener.call(kCoded.showFail, code, placement, id, net, std::string("Show failed.")); break;
    // Network and id are both strings, so swapping them would compile and hand the listener each
    // in the other's place.
    case R::Showed: listener.call(kCoded.showed, code, placement, net, id); break;
    case R::Impression: listener.call(kCoded.impression, code, placement, id, net); break;
    case R::Click: listener.call(kCoded.click, code, placement, id, net); break;
    case R::Dismissed: listener.call(kCoded.dismissed, code, placement, id, net); break;
    case R::Paid:
        // Reports a floating-point value where the other voices send whole micros, and names the
        // format by kind: 0 is APPOPEN, 1 is NATIVE.
        listener.call(kCoded.paid, code, placement, id, net, std::string(kind == 0 ? "APPOPEN" : "NATIVE"), placement,
                      std::string(), kPaidValue);
        break;
    case R::Reward: break;
    }
}

// myTarget and Yandex: a method per kind and report, with nothing but an error or paid values.
void namedVoice(JavaObject& listener, int kind, R report, const std::string&, const std::string&) {
    // In the order of kMyKinds, since the kind indexes both. Kind 1 with Loaded calls
    // onFullLoaded, and kind 2 with Reward calls onGiftReward.
    static constexpr std::string_view kKinds[] = {"Banner", "Full", "Gift"};
    const std::string prefix = "on" + std::string(kKinds[kind]);
    // The banner's names differ for three reports: onBannerOpen, onBannerImpression and
    // onBannerClose stand against onFullShowed, onFullImpresstion and onFullDismissed.
    const bool banner = kind == 0;
    switch (report) {
    case R::Loaded: listener.call(prefix + "Loaded"); break;
    case R::LoadFail: listener.call(prefix + "LoadFail", std::string("No fill.")); break;
    case R::ShowFail: listener.call(prefix + "FailedToShow", std::string("Show failed.")); break;
    case R::Showed: listener.call(prefix + (banner ? "Open" : "Showed")); break;
    case R::Impression: listener.call(prefix + (banner ? "Impression" : "Impresstion")); break;
    case R::Click: listener.call(prefix + "Click"); break;
    case R::Dismissed: listener.call(prefix + (banner ? "Close" : "Dismissed")); break;
    case R::Reward: listener.call(prefix + "Reward"); break;
    case R::Paid: listener.call(prefix + "PaidEvent", 1, std::string("USD"), kPaidMicros); break;
    }
}

using V = NetworkPluginStandin::Verb;

// A kind's number is its position here. kFbCodes and the method table use the same numbers, so a
// kind added or moved must change in all three.
constexpr NetworkPluginStandin::Kind kFbKinds[] = {{"Native full-screen", false, false},
                                                   {"Native icon full-screen", false, false}};
// After the verb come the kind and the argument positions of placement and id, with -1 for one the
// method does not take. loadNativeIcFull is kind 1, with its placement in argument 0 and its id in
// argument 1.
constexpr NetworkPluginStandin::Method kFbMethods[] = {
    {"loadNativeFull", V::Load, 0, 0, 1},
    {"loadNativeIcFull", V::Load, 1, 0, 1},
    {"showNativeFull", V::Show, 0, 0, -1},
    {"showNativeIcFull", V::Show, 1, 0, -1},
};

constexpr NetworkPluginStandin::Kind kMaxKinds[] = {{"App-open", false, false}, {"Native full-screen", false, false}};
constexpr NetworkPluginStandin::Method kMaxMethods[] = {
    {"loadOpenAd", V::Load, 0, 0, 1},
    {"loadNativeFull", V::Load, 1, 0, 1},
    {"showOpenAd", V::Show, 0, 0, -1},
    {"showNativeFull", V::Show, 1, 0, -1},
};

constexpr NetworkPluginStandin::Kind kMyKinds[] = {
    {"Banner", true, false}, {"Interstitial", false, false}, {"Rewarded video", false, true}};
// These methods take no placement, so each kind has a single slot in m_ads, under an empty
// placement, and a second load of a kind replaces the first.
constexpr NetworkPluginStandin::Method kMyMethods[] = {
    {"showBanner", V::ShowBanner, 0, -1, 0}, {"hideBanner", V::Hide, 0, -1, -1},     {"loadFull", V::Load, 1, -1, 0},
    {"showFull", V::Show, 1, -1, -1},        {"clearCurrFull", V::Clear, 1, -1, -1}, {"loadGift", V::Load, 2, -1, 0},
    {"showGift", V::Show, 2, -1, -1},        {"clearCurrGift", V::Clear, 2, -1, -1},
};

std::string argText(const JavaArgs& args, int index) {
    // A position of -1, an argument that was not passed and one without text all come out as empty
    // text.
    if (index < 0 || static_cast<std::size_t>(index) >= args.size()) return {};
    return args.at(static_cast<std::size_t>(index)).toString().value_or("");
}

} // namespace

const NetworkPluginStandin::Row& NetworkPluginStandin::facebook() {
    static const Row row{"korvel.plugin.myads.adsfb.AdsFbMy", "facebook", kFbKinds, kFbMethods, facebookVoice, false};
    return row;
}
const NetworkPluginStandin::Row& NetworkPluginStandin::max() {
    static const Row row{"korvel.plugin.myads.adsmax.AdsMaxMy", "applovin", kMaxKinds, kMaxMethods, maxVoice, false};
    return row;
}
const NetworkPluginStandin::Row& NetworkPluginStandin::myTarget() {
    // Differs from the yandex() row in class name and network alone. The true at the end is
    // answersRefusedShows, which makes show() report a refusal to the listener as well as return
    // false.
    static const Row row{
        "korvel.plugin.myads.mytarget.AdsMyTarget", "mytarget", kMyKinds, kMyMethods, namedVoice, true};
    return row;
}
const NetworkPluginStandin::Row& NetworkPluginStandin::yandex() {
    static const Row row{"korvel.plugin.myads.myyandex.AdsMyYandex", "yandex", kMyKinds, kMyMethods, namedVoice, true};
    return row;
}

/// One plugin object with its listener; calls come on the main thread, answers on the queue's thread.
class NetworkPluginStandin::PluginObject final : public JavaInstance,
                                                 public std::enable_shared_from_this<PluginObject> {
public:
    // The object must be owned by a shared_ptr: load() and show() reach it later through
    // weak_from_this(), which would otherwise be empty, and no banner or ad would appear.
    PluginObject(NetworkPluginStandin& owner, JavaObject listener)
        : JavaInstance(std::string(owner.m_row.className)), m_owner(owner), m_listener(std::move(listener)) {}
    // Takes overlays and banners off the screen without reporting a close to the listener.
    ~PluginObject() override { closeAll(); }

    JavaValue call(std::string_view method, const JavaArgs& args) override;
    bool closeFirst(bool patiently);

private:
    // An ad on screen. It carries its own placement and id for the closing reports, because its
    // entry in m_ads went when it was shown.
    struct Shown {
        int kind;
        std::string placement, adsId;
        Handle<Object> overlay;
        double shownAt = 0;
    };

    void answer(int kind, std::vector<Report> reports, const std::string& placement, const std::string& adsId,
                double delay = 0);
    void load(int kind, const std::string& placement, const std::string& adsId, bool banner);
    bool show(int kind, const std::string& placement);
    /// The taken ad appears and reports its show.
    void present(int kind, const std::string& placement, const std::string& adsId, StandinOutcome outcome);
    void finish(int kind, const std::string& placement, const std::string& adsId, bool watched, double delay);
    void drawBanner(int kind, const std::string& placement);
    void hide(int kind);
    void closeAll();

    NetworkPluginStandin& m_owner;
    JavaObject m_listener;
    std::mutex m_mutex; // guards the ads, which answers and calls both touch
    // Loaded ads not yet shown: kind and placement lead to the ad's id.
    std::map<std::pair<int, std::string>, std::string> m_ads;
    // At most one banner for each kind; an entry here stops drawBanner() from drawing another.
    std::map<int, Handle<Object>> m_banners; // main thread
    std::vector<Shown> m_open;               // main thread
};

void NetworkPluginStandin::PluginObject::answer(int kind, std::vector<Report> reports, const std::string& placement,
                                                const std::string& adsId, double delay) {
    std::weak_ptr<bool> alive = m_owner.m_alive;
    const Voice voice = m_owner.m_row.voice;
    JavaObject listener = m_listener;
    m_owner.m_answers.post(
        [alive, voice, listener, kind, reports, placement, adsId]() mutable {
            if (alive.expired()) return;
            // All reports of one step run in one answer, in the order given, so no other answer of
            // the queue comes between them.
            for (const Report report : reports) voice(listener, kind, report, placement, adsId);
        },
        delay);
}

JavaValue NetworkPluginStandin::PluginObject::call(std::string_view method, const JavaArgs& args) {
    // Logged before the lookup, so calls that no row handles are recorded too.
    m_owner.m_log.record(std::string(m_owner.m_row.className), std::string(method), args);
    for (const auto& row : m_owner.m_row.methods) {
        if (row.name != method) continue;
        const std::string placement = argText(args, row.placementArg);
        switch (row.verb) {
        case Verb::Load: load(row.kind, placement, argText(args, row.idArg), false); break;
        case Verb::ShowBanner: load(row.kind, placement, argText(args, row.idArg), true); break;
        // The one verb whose result the caller sees; the others return an empty value.
        case Verb::Show: return show(row.kind, placement);
        case Verb::Hide: hide(row.kind); break;
        case Verb::Clear: {
            const std::lock_guard lock(m_mutex);
            // A later show of this pair is refused until it is loaded again. An ad already on
            // screen is no longer in the map and stays up.
            m_ads.erase({row.kind, placement});
            break;
        }
        }
        return {};
    }
    // Settings, initialisation and the rest are taken as they come.
    return {};
}

void NetworkPluginStandin::PluginObject::load(int kind, const std::string& placement, const std::string& adsId,
                                              bool banner) {
    // Asked once for each load, before the fill option is looked at, so a load takes its scripted
    // outcome even when fill is off.
    const StandinOutcome outcome = m_owner.m_loads.next();
    // The listener hears nothing and no ad is kept, as with a request that gets no answer.
    if (outcome == StandinOutcome::Silence) return;
    const bool fills = outcome != StandinOutcome::Failure && m_owner.m_options.fill;
    if (!fills) return answer(kind, {Report::LoadFail}, placement, adsId);
    {
        const std::lock_guard lock(m_mutex);
        // Stored before the report is posted, so a listener that calls show as soon as it hears
        // Loaded finds the ad. A repeated load of the same pair replaces the id.
        m_ads[{kind, placement}] = adsId;
    }
    answer(kind, {Report::Loaded}, placement, adsId);
    if (!banner) return;
    std::weak_ptr<PluginObject> self = weak_from_this();
    // Drawing belongs to the main thread's dispatcher. The weak pointer makes this do nothing if
    // the plugin object has gone by then.
    m_owner.m_mainThread.post(Owner(m_owner.m_lifetime), [self, kind, placement] {
        if (const auto live = self.lock()) live->drawBanner(kind, placement);
    });
}

// Returns whether the ad was taken, not whether it appeared: false for a refusal, true even when a
// failure is reported later.
bool NetworkPluginStandin::PluginObject::show(int kind, const std::string& placement) {
    std::string adsId;
    StandinOutcome outcome{};
    const bool refusalsAnswered = m_owner.m_row.answersRefusedShows;
    {
        const std::lock_guard lock(m_mutex);
        const auto ad = m_ads.find({kind, placement});
        // With no ad loaded the show is refused without asking the script, so its next outcome is
        // kept for a show that has an ad.
        outcome = ad == m_ads.end() ? StandinOutcome::Refusal : m_owner.m_shows.next();
        if (outcome == StandinOutcome::Refusal) {
            // Posting under the lock is possible because answer() does not run the listener here.
            if (refusalsAnswered) answer(kind, {Report::ShowFail}, placement, "");
            return false;
        }
        adsId = ad->second;
        // Taken out before the outcome is acted on, so a failed show also uses up the ad and the
        // next one needs a new load.
        m_ads.erase(ad);
    }
    if (outcome == StandinOutcome::Failure) {
        answer(kind, {Report::ShowFail}, placement, adsId);
        return true;
    }
    std::weak_ptr<PluginObject> self = weak_from_this();
    // While the consent form is open this is held back, and the caller still gets true at once.
    ConsentHold::showWhenClear(m_owner.m_lifetime, [self, kind, placement, adsId, outcome] {
        if (const auto live = self.lock()) live->present(kind, placement, adsId, outcome);
    });
    return true;
}

void NetworkPluginStandin::PluginObject::present(int kind, const std::string& placement, const std::string& adsId,
                                                 StandinOutcome outcome) {
    std::vector<Report> opening{Report::Showed, Report::Impression, Report::Paid};
    // A scripted click comes last, after the ad has reported its show, impression and payment.
    if (outcome == StandinOutcome::Click) opening.push_back(Report::Click);
    answer(kind, opening, placement, adsId);
    // With nothing drawn there is nothing to close by hand, so the ad ends by itself: after
    // kRewardSeconds if watched, without delay if skipped. Even then the opening reports come
    // first, since the queue keeps the posting order of answers due at the same time.
    if (!m_owner.m_options.draw) {
        const bool watched = outcome != StandinOutcome::Skip;
        finish(kind, placement, adsId, watched, watched ? kRewardSeconds : 0);
        return;
    }
    const Kind& what = m_owner.m_row.kinds[static_cast<std::size_t>(kind)];
    std::weak_ptr<bool> alive = m_owner.m_alive;
    NetworkPluginStandin* owner = &m_owner;
    // The label falls back to the ad's id for plugins whose methods carry no placement.
    const Handle<Object> overlay = openFullScreenTestAd(
        {std::string(m_owner.m_row.network), placement.empty() ? adsId : placement, what.rewarded, kRewardSeconds},
        m_owner.m_lifetime, [owner, alive](bool patiently) {
            if (!alive.expired()) owner->closeAd(patiently);
        });
    m_open.push_back({kind, placement, adsId, overlay, Time::unscaledTime()});
}

// Ends an ad with its closing reports. A watched rewarded video sends Reward and then Dismissed; a
// skipped one, or a kind that gives no reward, sends Dismissed alone.
void NetworkPluginStandin::PluginObject::finish(int kind, const std::string& placement, const std::string& adsId,
                                                bool watched, double delay) {
    std::vector<Report> closing;
    // The reward comes before the close, as the adapters rely on.
    if (watched && m_owner.m_row.kinds[static_cast<std::size_t>(kind)].rewarded) closing.push_back(Report::Reward);
    closing.push_back(Report::Dismissed);
    answer(kind, closing, placement, adsId, delay);
}

// Closes the ad that has been open longest and returns false when this object has none open.
bool NetworkPluginStandin::PluginObject::closeFirst(bool patiently) {
    if (m_open.empty()) return false;
    // A copy, because the erase below would leave a reference to the front dangling.
    Shown shown = m_open.front();
    m_open.erase(m_open.begin());
    closeFullScreenTestAd(shown.overlay);
    // A patient close counts as watched whatever the time; otherwise the ad must have been up for
    // kRewardSeconds on the unscaled clock.
    const bool watched = patiently || Time::unscaledTime() - shown.shownAt >= kRewardSeconds;
    finish(shown.kind, shown.placement, shown.adsId, watched, 0);
    return true;
}

void NetworkPluginStandin::PluginObject::drawBanner(int kind, const std::string& placement) {
    // A banner already up for this kind stays as it is, and no further impression or payment is
    // reported. Its load has been reported all the same.
    if (!m_owner.m_options.draw || m_banners.contains(kind)) return;
    m_banners[kind] = drawTestBanner(std::string(m_owner.m_row.network), placement.empty() ? "Banner" : placement,
                                     false, m_owner.m_lifetime);
    answer(kind, {Report::Impression, Report::Paid}, placement, "");
}

void NetworkPluginStandin::PluginObject::hide(int kind) {
    const auto banner = m_banners.find(kind);
    if (banner == m_banners.end()) return;
    if (banner->second) Object::destroy(banner->second);
    // Removing the entry is what lets the next showBanner draw again.
    m_banners.erase(banner);
}

void NetworkPluginStandin::PluginObject::closeAll() {
    for (auto& shown : m_open) closeFullScreenTestAd(shown.overlay);
    for (auto& [kind, banner] : m_banners)
        if (banner) Object::destroy(banner);
}

NetworkPluginStandin::NetworkPluginStandin(const Row& row, Dispatcher& mainThread, JavaRuntime& runtime,
                                           AnswerQueue& answers, CallLog& log, Options options)
    : AdScripts(options), m_row(row), m_mainThread(mainThread), m_answers(answers), m_log(log),
      m_objects(*this, runtime, std::string(row.className), log) {}

NetworkPluginStandin::~NetworkPluginStandin() {
    // Runs before the members are destroyed, so answers and overlay callbacks that start from here
    // on find the weak pointer expired and do nothing.
    m_alive.reset();
}

std::size_t NetworkPluginStandin::objectCount() const {
    return m_objects.count();
}

bool NetworkPluginStandin::closeAd(bool patiently) {
    return m_objects.closeFirst(patiently);
}

} // namespace korvel
