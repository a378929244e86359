/*
 * Implements the AdsBase calls with a Script per kind of ad, and logs them in calls as method
 * name, space, placement. A load that fills raises loaded to at least 1; a show that starts sets
 * it back to 0 and keeps its callback in shows until finish() delivers the states. Queued answers
 * hold a Handle to the adapter, so one that is destroyed before its frame is neither touched nor
 * reported for.
 */
#pragma once
// An ad network for tests: loads answer on the next frame through the action queue (fill or failure as scripted),
// shows start when an ad is loaded, and the test ends each show by calling the kept callback, as a network would.

#include "sdk/ads/core/AdsBase.h"
#include "sdk/core/AdsProcessCB.h"

#include <map>
#include <string>
#include <vector>

namespace korvel::testing {

class ScriptedAdapter : public AdsBase {
public:
    enum class Slot { Full, Gift, NativeFull, NativeIcFull, RwInter, RwRw, OpenAd, Banner, BnNt, Collapse, NtCl };

    // Created with these defaults when a slot is first used: loads fill and answer, but a
    // full-screen show is refused until something is loaded.
    struct Script {
        bool fill = true;        // a load answers AD_LOAD_OK
        bool answerLoads = true; // false: loads never answer
        bool refuseShow = false; // a show of a loaded ad answers false
        bool showAtOnce = false; // banner kinds: show answers true without a load
        // Above 0 means an ad is ready. Tests use 1 for a plain ad and 2 for a high-priority one.
        int loaded = 0;          // what the loaded query answers
    };

    struct OpenShow {
        int id = 0; // unique over the test run
        Slot slot;
        std::string placement;
        AdCallBack cb;
    };

    explicit ScriptedAdapter(std::string name, int type) : m_name(std::move(name)) { adsType = type; }

    std::map<Slot, Script> scripts;
    // In order of arrival. A refused full-screen show leaves no entry, while banner shows are
    // logged whatever they answer.
    std::vector<std::string> calls;
    std::vector<OpenShow> shows;
    bool throwOnInit = false;

    Script& script(Slot slot) { return scripts[slot]; }
    // Makes an ad ready at once, with no log entry and no callback, unlike the load methods below.
    void load(Slot slot, int value = 1) { scripts[slot].loaded = value; }
    // Compares whole entries, so "showFull full_win" does not count "showFull2 full_win".
    [[nodiscard]] int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    [[nodiscard]] std::string getname() const override { return m_name; }
    void AdsAwake() override { isEnable(true); }
    void InitAds() override {
        // Logged before the throw, so a failed start can still be counted.
        calls.push_back("InitAds");
        if (throwOnInit) throw std::runtime_error("plugin missing");
    }

    void loadFull(const std::string& pl, AdCallBack cb) override { answerLoad(Slot::Full, "loadFull " + pl, cb); }
    void loadGift(const std::string& pl, AdCallBack cb) override { answerLoad(Slot::Gift, "loadGift " + pl, cb); }
    void loadNativeFull(const std::string& pl, AdCallBack cb) override {
        answerLoad(Slot::NativeFull, "loadNativeFull " + pl, cb);
    }
    void loadNativeIcFull(const std::string& pl, AdCallBack cb) override {
        answerLoad(Slot::NativeIcFull, "loadNativeIcFull " + pl, cb);
    }
    void loadFullRwInter(const std::string& pl, AdCallBack cb) override {
        answerLoad(Slot::RwInter, "loadFullRwInter " + pl, cb);
    }
    void loadFullRwRw(const std::string& pl, AdCallBack cb) override {
        answerLoad(Slot::RwRw, "loadFullRwRw " + pl, cb);
    }
    void loadOpenAd(const std::string& pl, AdCallBack cb) override { answerLoad(Slot::OpenAd, "loadOpenAd " + pl, cb); }
    void loadBanner(const std::string& pl, AdCallBack cb) override { answerLoad(Slot::Banner, "loadBanner " + pl, cb); }
    void loadBnNt(const std::string& pl, AdCallBack cb) override { answerLoad(Slot::BnNt, "loadBnNt " + pl, cb); }

    // These queries ignore the placement: a slot has one state for all its placements. The lookup
    // by records is reached through AdsBase::getFullLoaded.
    int getFullLoaded(const std::string&) override { return scripts[Slot::Full].loaded; }
    int getGiftLoaded(const std::string&) override { return scripts[Slot::Gift].loaded; }
    int getNativeFullLoaded(const std::string&) override { return scripts[Slot::NativeFull].loaded; }
    int getNativeIcFullLoaded(const std::string&) override { return scripts[Slot::NativeIcFull].loaded; }
    int getFullRwInterLoaded(const std::string&) override { return scripts[Slot::RwInter].loaded; }
    int getFullRwRwLoaded(const std::string&) override { return scripts[Slot::RwRw].loaded; }
    int getOpenAdLoaded(const std::string&) override { return scripts[Slot::OpenAd].loaded; }

    bool showFull(const std::string& pl, float, bool isShow2, AdCallBack cb) override {
        // First and second interstitials share the Full slot and its ad; the log prefix tells them
        // apart.
        return startShow(Slot::Full, std::string(isShow2 ? "showFull2 " : "showFull ") + pl, cb);
    }
    bool showGift(const std::string& pl, float, AdCallBack cb) override {
        return startShow(Slot::Gift, "showGift " + pl, cb);
    }
    bool showNativeFull(const std::string& pl, float, int, bool, bool, int, bool, AdCallBack cb) override {
        return startShow(Slot::NativeFull, "showNativeFull " + pl, cb);
    }
    bool showNativeIcFull(const std::string& pl, float, int, bool, bool, int, bool, AdCallBack cb) override {
        return startShow(Slot::NativeIcFull, "showNativeIcFull " + pl, cb);
    }
    bool showFullRwInter(const std::string& pl, float, bool, AdCallBack cb) override {
        return startShow(Slot::RwInter, "showFullRwInter " + pl, cb);
    }
    bool showFullRwRw(const std::string& pl, float, bool, AdCallBack cb) override {
        return startShow(Slot::RwRw, "showFullRwRw " + pl, cb);
    }
    bool showOpenAd(const std::string& pl, float, bool, bool, AdCallBack cb) override {
        return startShow(Slot::OpenAd, "showOpenAd " + pl, cb);
    }
    bool showBanner(const std::string& pl, int, int, int, AdCallBack cb, float, bool) override {
        return bannerShow(Slot::Banner, "showBanner " + pl, cb);
    }
    bool showBnNt(const std::string& pl, int, int, int, AdCallBack cb, float) override {
        return bannerShow(Slot::BnNt, "showBnNt " + pl, cb);
    }
    bool showCollapseBanner(const std::string& pl, int, int, int, float, AdCallBack cb) override {
        return bannerShow(Slot::Collapse, "showCollapseBanner " + pl, cb);
    }
    // Does not use the callback: the return value is the whole answer, and nothing is queued.
    bool showNtCl(const std::string& pl, int, int, float, bool, AdCallBack) override {
        calls.push_back("showNtCl " + pl);
        return scripts[Slot::NtCl].showAtOnce;
    }
    void hideBanner() override { calls.push_back("hideBanner"); }
    void hideBnNt() override { calls.push_back("hideBnNt"); }
    void hideNtCl() override { calls.push_back("hideNtCl"); }
    void hideCollapseBanner() override { calls.push_back("hideCollapseBanner"); }

    /// Reports the network's states for the oldest open show, in order; a closing state ends that show.
    void finish(const std::vector<AD_State>& states) {
        if (shows.empty()) return;
        // A copy, because the erase below destroys the element, and a callback that starts another
        // show may make the vector move its storage.
        auto show = shows.front();
        bool closed = false;
        // The whole list is searched before anything is delivered, so the show is already gone
        // from shows when its callbacks run, wherever the closing state stands. Without one, as
        // with {AD_SHOW}, the show stays open for a later finish().
        for (const auto state : states) closed = closed || isClosingState(state);
        if (closed) shows.erase(shows.begin());
        for (const auto state : states) callBack(show.cb, state);
    }

    // One counter for all adapters; it is raised before use, so the first id is 1.
    static int& nextShowId() {
        static int id = 0;
        return id;
    }

private:
    void answerLoad(Slot slot, std::string call, AdCallBack cb) {
        calls.push_back(std::move(call));
        // Copied when the load is asked for: a change of fill before the answer's frame affects
        // later loads, not this one.
        const Script script = scripts[slot];
        // The call is logged but its callback is never run, like a network that stays silent.
        if (!script.answerLoads) return;
        Handle<ScriptedAdapter> self(this);
        AdsProcessCB::Enqueue([self, slot, cb, fill = script.fill] {
            auto* live = self.tryGet();
            if (!live) return;
            // Keeps a higher value set by a test: 2 stays 2, and 0 becomes 1. A failed load leaves
            // the value as it is.
            if (fill) live->scripts[slot].loaded = std::max(live->scripts[slot].loaded, 1);
            callBack(cb, fill ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
        });
    }

    bool startShow(Slot slot, std::string call, AdCallBack cb) {
        auto& script = scripts[slot];
        // A refusal is told by the return value alone: no log entry, no callback, and the ad stays
        // loaded.
        if (script.loaded <= 0 || script.refuseShow) return false;
        calls.push_back(call);
        // An ad serves one show; script is a reference, so this changes the stored state.
        script.loaded = 0;
        shows.push_back({++nextShowId(), slot, call, cb});
        return true;
    }

    // True means the banner is up at once and no callback follows. False means the answer comes
    // through the queue as a load state, OK or failed by fill. Unlike startShow, it neither reads
    // nor changes loaded, and it opens no entry in shows, so finish() does not reach banners.
    bool bannerShow(Slot slot, std::string call, AdCallBack cb) {
        calls.push_back(std::move(call));
        const auto& script = scripts[slot];
        if (script.showAtOnce) return true;
        Handle<ScriptedAdapter> self(this);
        AdsProcessCB::Enqueue([self, cb, fill = script.fill] {
            if (self.valid()) callBack(cb, fill ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
        });
        return false;
    }

    std::string m_name;
};

} // namespace korvel::testing
