/*
 * Imitates the ad plugin's Java object: call looks a method name up in a table and turns it into a
 * load, show or hide for a numeric ad kind. A load that fills stores an ad under its kind and
 * placement; a full-screen show takes that ad out, while a banner show leaves it in. Scripts
 * decide the outcomes of loads and full-screen shows. Listener replies go through the answer queue
 * and run on its thread, so m_ads has a mutex, drawing is posted to the main thread and deferred
 * work holds weak pointers.
 */
#include "platform/standins/AdmobPluginStandin.h"

#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/standins/ConsentHold.h"
#include "platform/standins/TestAdOverlay.h"

#include <array>
#include <map>
#include <optional>

namespace korvel {

namespace {

/// A method of the plugin by what it does to which ad kind code.
enum class Verb { Load, ShowFull, ShowBanner, Hide };
// Several methods may share a verb and code, as hideBanner and destroyBanner do.
struct MethodRow {
    std::string_view method;
    Verb verb;
    int code;
};

// The size must match the rows: too many do not compile, and too few leave blank rows that would
// match an empty method name as a load of kind 0.
constexpr std::array<MethodRow, 34> kMethods = {{
    {"loadOpenAd", Verb::Load, 7},
    {"loadBanner", Verb::Load, 0},
    {"loadBannerCl", Verb::Load, 1},
    {"loadBannerRect", Verb::Load, 2},
    {"loadBnNt", Verb::Load, 10},
    {"loadNativeCl", Verb::Load, 6},
    {"loadRectNt", Verb::Load, 13},
    {"loadNativeFull", Verb::Load, 3},
    {"loadNativeIcFull", Verb::Load, 30},
    {"loadFull", Verb::Load, 4},
    {"loadFullRwInter", Verb::Load, 11},
    {"loadFullRwRw", Verb::Load, 12},
    {"loadGift", Verb::Load, 5},
    {"showOpenAd", Verb::ShowFull, 7},
    {"showNativeFull", Verb::ShowFull, 3},
    {"showNativeIcFull", Verb::ShowFull, 30},
    {"showFull", Verb::ShowFull, 4},
    {"showFullRwInter", Verb::ShowFull, 11},
    {"showFullRwRw", Verb::ShowFull, 12},
    {"showGift", Verb::ShowFull, 5},
    {"showBanner", Verb::ShowBanner, 0},
    {"showBannerCl", Verb::ShowBanner, 1},
    {"showBannerRect", Verb::ShowBanner, 2},
    {"showBnNt", Verb::ShowBanner, 10},
    {"showNativeCl", Verb::ShowBanner, 6},
    {"showRectNt", Verb::ShowBanner, 13},
    {"hideBanner", Verb::Hide, 0},
    {"destroyBanner", Verb::Hide, 0},
    {"hideBannerCl", Verb::Hide, 1},
    {"destroyBannerCl", Verb::Hide, 1},
    {"hideBannerRect", Verb::Hide, 2},
    {"hideBnNt", Verb::Hide, 10},
    {"hideNativeCl", Verb::Hide, 6},
    {"hideRectNt", Verb::Hide, 13},
}};

// Named because this kind is treated apart from the other banners: it gets a close callback and
// reports onShowed and onDismissed.
constexpr int kNativeCollapsible = 6;

// The kinds that report onRewarded once watched; the others only report their dismissal.
constexpr bool isRewarded(int code) {
    return code == 5 || code == 11 || code == 12;
}

} // namespace

/// One plugin object with its listener; calls come on the main thread, answers on the queue's thread.
class AdmobPluginStandin::PluginObject final : public JavaInstance, public std::enable_shared_from_this<PluginObject> {
public:
    PluginObject(AdmobPluginStandin& owner, JavaObject listener)
        : JavaInstance(std::string(kClassName)), m_owner(owner), m_listener(std::move(listener)) {}
    ~PluginObject() override { closeAll(); }

    JavaValue call(std::string_view method, const JavaArgs& args) override;
    bool closeFirst(bool patiently);

private:
    // A full-screen ad on screen. Its ids are kept here because the ad has left m_ads by the time
    // it is closed and reported.
    struct Shown {
        int code;
        std::string placement, adsId;
        Handle<Object> overlay;
        double shownAt = 0;
    };

    void answer(std::function<void(JavaObject&)> body, double delay = 0);
    void load(int code, const std::string& placement, const std::string& adsId);
    bool showFull(int code, const std::string& placement);
    /// The taken ad appears and reports its show.
    void present(int code, const std::string& placement, const std::string& adsId, StandinOutcome outcome);
    void finish(int code, const std::string& placement, const std::string& adsId, bool watched);
    void drawBanner(int code, const std::string& placement);
    void loadedBanner(int code, const std::string& placement);
    void hide(int code);
    Handle<Object> drawFull(int code, const std::string& placement);
    void closeAll();

    AdmobPluginStandin& m_owner;
    JavaObject m_listener;
    std::mutex m_mutex; // guards the ads, which answers and calls both touch
    // Ads ids by kind and placement. Loading the same pair again replaces the entry, so at most
    // one ad waits for each.
    std::map<std::pair<int, std::string>, std::string> m_ads;
    std::map<int, std::string> m_wanted;     // banner kinds asked to show, by placement; main thread
    std::map<int, Handle<Object>> m_banners; // main thread
    // In the order shown; closeFirst takes the front.
    std::vector<Shown> m_open;               // main thread
};

void AdmobPluginStandin::PluginObject::answer(std::function<void(JavaObject&)> body, double delay) {
    std::weak_ptr<bool> alive = m_owner.m_alive;
    JavaObject listener = m_listener;
    m_owner.m_answers.post(
        [alive, listener, body = std::move(body)]() mutable {
            if (alive.expired()) return;
            body(listener);
        },
        delay);
}

JavaValue AdmobPluginStandin::PluginObject::call(std::string_view method, const JavaArgs& args) {
    // Recorded before the lookup, so methods missing from the table are logged too.
    m_owner.m_log.record(std::string(kClassName), std::string(method), args);
    for (const auto& row : kMethods) {
        if (row.method != method) continue;
        const std::string placement = args.empty() ? std::string() : args.at(0).toString().value_or("");
        switch (row.verb) {
        case Verb::Load: load(row.code, placement, args.size() > 1 ? args.at(1).toString().value_or("") : ""); break;
        case Verb::ShowFull: return showFull(row.code, placement);
        case Verb::ShowBanner: {
            // The wish is stored even with no ad loaded, and loadedBanner fulfils it later. There
            // is one per kind, so the latest placement wins.
            m_wanted[row.code] = placement;
            bool has = false;
            {
                const std::lock_guard lock(m_mutex);
                // The lock must end with this block: drawBanner takes the same mutex, which is not
                // recursive.
                has = m_ads.contains({row.code, placement});
            }
            if (has) drawBanner(row.code, placement);
            // Tells whether an ad was loaded, not whether it was drawn; with drawing off it can
            // still be true.
            return has;
        }
        case Verb::Hide: hide(row.code); break;
        }
        return {};
    }
    // Settings and the rest are taken as they come.
    return {};
}

void AdmobPluginStandin::PluginObject::load(int code, const std::string& placement, const std::string& adsId) {
    const StandinOutcome outcome = m_owner.m_loads.next();
    // The listener gets no answer at all, neither onLoaded nor onLoadFail.
    if (outcome == StandinOutcome::Silence) return;
    // Both must agree: a scripted Failure fails even with fill on, and with fill off even a
    // scripted Fill fails.
    const bool fills = outcome != StandinOutcome::Failure && m_owner.m_options.fill;
    std::weak_ptr<PluginObject> self = weak_from_this();
    answer([self, code, placement, adsId, fills](JavaObject& listener) {
        if (fills) {
            if (const auto object = self.lock()) {
                const std::lock_guard lock(object->m_mutex);
                // Stored before onLoaded is sent, so a listener that reacts by showing the ad
                // finds it. The lock is released before that call.
                object->m_ads[{code, placement}] = adsId;
            }
            listener.call("onLoaded", code, placement, adsId, std::string("admob"));
            // These codes are the kinds with a show row under ShowBanner. The work is posted
            // because m_wanted and m_banners belong to the main thread.
            if (const auto object = self.lock();
                object && code != 7 && (code <= 2 || code == 6 || code == 10 || code == 13))
                object->m_owner.m_mainThread.post(Owner(object->m_owner.m_lifetime), [self, code, placement] {
                    if (const auto live = self.lock()) live->loadedBanner(code, placement);
                });
        } else {
            listener.call("onLoadFail", code, placement, adsId, std::string("No fill."));
        }
    });
}

void AdmobPluginStandin::PluginObject::loadedBanner(int code, const std::string& placement) {
    // A banner that was asked to show before it loaded appears once it has.
    const auto wanted = m_wanted.find(code);
    // The wish must name this placement: if kind 0 was last asked for at "home", a load for "shop"
    // draws nothing.
    if (wanted == m_wanted.end() || wanted->second != placement || !m_owner.m_options.draw) return;
    drawBanner(code, placement);
}

// True means the request was accepted, not that the ad appeared: a scripted Failure also returns
// true and reports onShowFail later.
bool AdmobPluginStandin::PluginObject::showFull(int code, const std::string& placement) {
    std::string adsId;
    StandinOutcome outcome{};
    {
        const std::lock_guard lock(m_mutex);
        const auto ad = m_ads.find({code, placement});
        if (ad == m_ads.end()) return false;
        // Drawn from the script only once an ad is found, so a show with nothing loaded does not
        // use up an outcome.
        outcome = m_owner.m_shows.next();
        // Returns before the erase, so a refused ad stays loaded and can be shown later. A failed
        // one is used up.
        if (outcome == StandinOutcome::Refusal) return false;
        adsId = ad->second;
        m_ads.erase(ad);
    }
    if (outcome == StandinOutcome::Failure) {
        answer([code, placement, adsId](JavaObject& listener) {
            listener.call("onShowFail", code, placement, adsId, std::string("admob"), std::string("Show failed."));
        });
        return true;
    }
    std::weak_ptr<PluginObject> self = weak_from_this();
    // The ad is already out of m_ads here, so the callback carries all that present needs.
    ConsentHold::showWhenClear(m_owner.m_lifetime, [self, code, placement, adsId, outcome] {
        if (const auto live = self.lock()) live->present(code, placement, adsId, outcome);
    });
    return true;
}

void AdmobPluginStandin::PluginObject::present(int code, const std::string& placement, const std::string& adsId,
                                               StandinOutcome outcome) {
    answer([code, placement, adsId, outcome](JavaObject& listener) {
        listener.call("onShowed", code, placement, adsId, std::string("admob"));
        listener.call("onImpresstion", code, placement, adsId, std::string("admob"));
        listener.call("onPaidEvent", code, placement, adsId, std::string("admob"), 1, std::string("USD"), kPaidMicros);
        if (outcome == StandinOutcome::Click) listener.call("onClick", code, placement, adsId, std::string("admob"));
    });
    if (!m_owner.m_options.draw) {
        // With nothing drawn the script plays the player. For kind 5, Skip sends only onDismissed
        // with no delay, while Fill or Click sends onRewarded and then onDismissed after 2
        // seconds.
        const bool watched = outcome != StandinOutcome::Skip;
        answer(
            [code, placement, adsId, watched](JavaObject& listener) {
                if (watched && isRewarded(code))
                    listener.call("onRewarded", code, placement, adsId, std::string("admob"));
                listener.call("onDismissed", code, placement, adsId, std::string("admob"));
            },
            watched ? kRewardSeconds : 0);
        return;
    }
    // With drawing on, nothing more is sent until closeFirst; how the ad is closed then decides
    // the reward.
    m_open.push_back({code, placement, adsId, drawFull(code, placement), Time::unscaledTime()});
}

void AdmobPluginStandin::PluginObject::finish(int code, const std::string& placement, const std::string& adsId,
                                              bool watched) {
    // The reward goes out before the dismissal, within one task, so no other answer comes between
    // them.
    answer([code, placement, adsId, watched](JavaObject& listener) {
        if (watched && isRewarded(code)) listener.call("onRewarded", code, placement, adsId, std::string("admob"));
        listener.call("onDismissed", code, placement, adsId, std::string("admob"));
    });
}

bool AdmobPluginStandin::PluginObject::closeFirst(bool patiently) {
    if (m_open.empty()) return false;
    Shown shown = m_open.front();
    // Taken off the list before the overlay is closed, so a nested close cannot report the same ad
    // twice.
    m_open.erase(m_open.begin());
    closeFullScreenTestAd(shown.overlay);
    // An ad shown at 10.0 counts as watched from 12.0; closed at 11.5 it does not, unless
    // patiently is set. Unscaled time is used because game time is held while the ad is up.
    const bool watched = patiently || Time::unscaledTime() - shown.shownAt >= kRewardSeconds;
    finish(shown.code, shown.placement, shown.adsId, watched);
    return true;
}

Handle<Object> AdmobPluginStandin::PluginObject::drawFull(int code, const std::string& placement) {
    std::weak_ptr<bool> alive = m_owner.m_alive;
    AdmobPluginStandin* owner = &m_owner;
    // The close button goes through the owner's closeAd rather than straight to this object. The
    // raw owner pointer is used only while alive has not expired.
    return openFullScreenTestAd({"admob", placement, isRewarded(code), kRewardSeconds}, m_owner.m_lifetime,
                                [owner, alive](bool patiently) {
                                    if (!alive.expired()) owner->closeAd(patiently);
                                });
}

void AdmobPluginStandin::PluginObject::drawBanner(int code, const std::string& placement) {
    // One banner per kind: while one is registered, a show for another placement does not replace
    // it.
    if (!m_owner.m_options.draw || m_banners.contains(code)) return;
    std::function<void()> onClose;
    if (code == kNativeCollapsible) {
        // The native collapsible can always be closed here, whatever its close-button flag says.
        std::weak_ptr<PluginObject> self = weak_from_this();
        onClose = [self, placement] {
            const auto object = self.lock();
            if (!object) return;
            // Also forgets the wish to show, so a later load does not bring back a banner the
            // player closed.
            object->hide(kNativeCollapsible);
            object->answer([placement](JavaObject& listener) {
                listener.call("onDismissed", kNativeCollapsible, placement, std::string(), std::string("admob"));
            });
        };
    }
    const Handle<Object> root = drawTestBanner("admob", placement, false, m_owner.m_lifetime, std::move(onClose));
    m_banners[code] = root;
    // A banner on screen makes an impression that pays; the native collapsible also reports that it showed.
    std::string adsId;
    {
        const std::lock_guard lock(m_mutex);
        // The ad is only read, not taken, so a hidden banner can be shown again without a new
        // load. If it is gone, adsId stays empty.
        if (const auto ad = m_ads.find({code, placement}); ad != m_ads.end()) adsId = ad->second;
    }
    answer([code, placement, adsId](JavaObject& listener) {
        if (code == kNativeCollapsible) listener.call("onShowed", code, placement, adsId, std::string("admob"));
        listener.call("onImpresstion", code, placement, adsId, std::string("admob"));
        // A banner pays a tenth of a full-screen ad: 1,250,000 / 10 = 125,000 micros.
        listener.call("onPaidEvent", code, placement, adsId, std::string("admob"), 1, std::string("USD"),
                      std::int64_t{kPaidMicros / 10});
    });
}

void AdmobPluginStandin::PluginObject::hide(int code) {
    // Dropped even when no banner is up, so a load still under way will not draw one after the
    // hide.
    m_wanted.erase(code);
    const auto banner = m_banners.find(code);
    if (banner == m_banners.end()) return;
    // The handle may be empty if the banner was destroyed elsewhere. The entry is erased either
    // way, or drawBanner would refuse this kind from then on.
    if (banner->second) Object::destroy(banner->second);
    m_banners.erase(banner);
}

// Called from the destructor: it removes the drawings but reports no reward or dismissal to the
// listener.
void AdmobPluginStandin::PluginObject::closeAll() {
    for (auto& shown : m_open) closeFullScreenTestAd(shown.overlay);
    for (auto& [code, banner] : m_banners)
        if (banner) Object::destroy(banner);
}

AdmobPluginStandin::AdmobPluginStandin(Dispatcher& mainThread, JavaRuntime& runtime, AnswerQueue& answers, CallLog& log,
                                       Options options)
    : AdScripts(options), m_mainThread(mainThread), m_answers(answers), m_log(log),
      m_objects(*this, runtime, std::string(kClassName), log) {}

AdmobPluginStandin::~AdmobPluginStandin() {
    // Expires the weak pointers first, so answers still queued and overlay callbacks do nothing
    // from here on.
    m_alive.reset();
    // Lets game time run again in case an ad was still up and holding it.
    Time::setHeld(false);
}

std::size_t AdmobPluginStandin::objectCount() const {
    return m_objects.count();
}

bool AdmobPluginStandin::closeAd(bool patiently) {
    return m_objects.closeFirst(patiently);
}

} // namespace korvel
