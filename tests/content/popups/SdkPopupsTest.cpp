/*
 * Starts the real app on settings made for each case, drives it with scripted taps and waits, and
 * checks the popups of the SDK layer: first-run screens, consent form, update prompt, connection
 * warning, rating and own promotion. What a button did is read from the links the app tried to
 * open, the events it queued and the preferences it stored. Each run has its own folder and app,
 * so a case starts as a new player.
 */
#include "app/App.h"
#include "platform/core/Json.h"
#include "platform/io/Prefs.h"
#include "platform/scene/Templates.h"
#include "platform/standins/RecordingLinks.h"
#include "platform/ui/Canvas.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/ui/promo/MyOpenAds.h"
#include "sdk/ui/screens/Singletons.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

using namespace korvel;

/// The real app, headless, on settings laid over the defaults.
struct AppRun {
    explicit AppRun(const std::string& settingsJson) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the app is built and reads it.
        std::ofstream(dir / "settings.json") << settingsJson;
        Options options;
        options.settingsFile = dir / "settings.json";
        app = std::make_unique<korvel::testing::TestApp>(options);
    }
    void run(const std::string& script) { app->run(script); }
    bool visible(const char* name) {
        // False for an object that is missing as well as for one that is hidden; tests that need
        // it not to exist at all ask Object::find directly.
        const auto object = Object::find(name);
        return object && object->activeInHierarchy();
    }
    const std::vector<std::string>& links() { return dynamic_cast<RecordingLinks&>(app->app().links()).opened(); }
    static bool sent(std::string_view event) {
        // Held in a local so that begin and end belong to the same list.
        const auto events = FIRhelper::Instance->queuedEvents();
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == event; });
    }

    korvel::testing::TempDir dir;
    // Declared after the folder and so destroyed before it: the folder is still there while the
    // app shuts down.
    std::unique_ptr<korvel::testing::TestApp> app;
};

std::string withRemote(const std::string& remote, const std::string& extra = "") {
    // Both arguments are pasted in as raw JSON. An extra has to bring its own leading comma:
    // passing , "deviceNetwork": "wifi" places that field between adFill and remoteConfig.
    return R"({"consentAnswer": "refusal", "adFill": false)" + extra + R"(, "remoteConfig": )" + remote + "}";
}

TEST(FirstRunScreens, ShowOnceAsTheRemoteSettingAsksAndEndWithTheirButtons) {
    const struct {
        // Works as two bits: 1 asks for the language screen, 2 for the age screen, 3 for both and
        // 0 for neither.
        const char* wanted;
        bool language;
        bool age;
    } cases[] = {{"3", true, true}, {"1", true, false}, {"2", false, true}, {"0", false, false}};
    for (const auto& c : cases) {
        AppRun run(withRemote(std::string(R"({"cf_show_langage": ")") + c.wanted + R"("})"));
        int finished = 0;
        // Declared after the run and the counter, so at the end of each case the listener goes
        // first, while both still exist.
        Tracked listener;
        SDKManager::CBFinishShowLanAge().subscribe(Owner(listener), [&](int) { ++finished; });
        // Waits for whichever screen should come first; with both asked for, that is the language.
        run.run(c.language ? "until btnLang_en\n" : c.age ? "until ConfirmBtn\n" : "until m_TapToPlay\n");
        if (c.language) {
            EXPECT_TRUE(run.visible("btnLang_en")) << c.wanted;
            // The button to go on appears only after a language is picked; the script then picks a
            // second one to show that the choice can be changed.
            EXPECT_FALSE(run.visible("DoneBtn"));
            run.run("tap btnLang_en\ntap btnLang_fr\ntap DoneBtn\nwait 1\n");
            EXPECT_FALSE(run.visible("btnLang_en"));
        }
        // With both screens there is no further wait here: the age screen must have followed
        // within the second after DoneBtn.
        if (c.age) {
            EXPECT_TRUE(run.visible("ConfirmBtn")) << c.wanted;
            run.run("tap RightBtn\ntap ConfirmBtn\nwait 1\n");
            EXPECT_FALSE(run.visible("ConfirmBtn"));
        }
        // Expected for "0" too: the end is announced, and the preference below stored, even when
        // no screen was shown.
        EXPECT_GE(finished, 1) << c.wanted;
        EXPECT_FALSE(run.visible("btnLang_en"));
        EXPECT_FALSE(run.visible("ConfirmBtn"));
        EXPECT_GT(Prefs::current().getInt("mem_show_langage", 0), 0) << c.wanted; // not again at the next start
        run.run("until m_TapToPlay\n");                                           // the menu is reachable afterwards
    }
}

// A new player slow to answer the consent form: the splash ad asked for meanwhile waits for the answer, and the
// language and age screens wait for the ad, so that neither lies under the other.
TEST(FirstRunScreens, NeitherTheConsentFormNorTheFirstRunScreensLieUnderAnAd) {
    // Written without withRemote, which would refuse consent in advance and turn the ads off,
    // leaving neither the form nor the ad to wait for.
    AppRun run(R"({"remoteConfig": {"cf_show_langage": "3"}})");
    run.run("wait 6\n");
    EXPECT_TRUE(run.visible("StandinRefuse")) << "the form waits for the player";
    // Asks that the ad does not exist, not merely that it is hidden, since a hidden one could
    // still come up over the form.
    EXPECT_FALSE(Object::find("StandinTestAd"));
    run.run("tap StandinPatientAnswer\nwait 0.5\n");
    EXPECT_TRUE(Object::find("StandinTestAd")) << "the splash ad shows once the form is answered";
    EXPECT_FALSE(Object::find("btnLang_en"));
    run.run("until btnLang_en\n");
    EXPECT_FALSE(Object::find("StandinTestAd"));
    run.run("tap btnLang_en\ntap DoneBtn\nuntil ConfirmBtn\n");
    EXPECT_FALSE(Object::find("StandinTestAd"));
    run.run("tap ConfirmBtn\nuntil m_TapToPlay\n");
}

TEST(UpdatePrompt, ForcedUpdatesHaveNoCloseAndTheButtonOpensTheStoreOrTheLink) {
    const struct {
        // 2 forces the update: there is no close button and the prompt stays up after the store is
        // opened. 1 leaves the choice to the player and closes on the tap.
        int status;
        // When empty, the button falls back on the store page of the record's gameid.
        const char* link;
        bool closes;
        const char* opened;
    } cases[] = {{2, "", false, "market://details?id=com.velmora.next"},
                 {1, "https://velmora.invalid/get", true, "https://velmora.invalid/get"}};
    for (const auto& c : cases) {
        JsonValue record = JsonValue::object();
        record.set("status", c.status);
        record.set("version", 217);
        record.set("gameid", "com.velmora.next");
        record.set("link", c.link);
        JsonValue remote = JsonValue::object();
        remote.set("cf_game_update_android", record.dump());
        AppRun run(withRemote(remote.dump()));
        run.run("until btUpdate\n");
        EXPECT_EQ(run.visible("btClose"), c.status != 2);
        run.run("tap btUpdate\n");
        EXPECT_EQ(run.links().back(), c.opened);
        EXPECT_EQ(run.visible("btUpdate"), !c.closes) << c.status;
    }
}

TEST(ConnectionPopup, OfflineLateInTheInstallALevelWaitsAndThePopupCloses) {
    const struct {
        const char* network;
        // The same offline phone gets the popup at "0" and not yet at "10", so being offline is
        // not enough by itself; the wifi row shows that the setting alone is not either.
        const char* tolerated;
        bool popup;
    } cases[] = {{"none", "0", true}, {"none", "10", false}, {"wifi", "0", false}};
    for (const auto& c : cases) {
        AppRun run(withRemote(std::string(R"({"cf_count_open_checkcon": ")") + c.tolerated + R"("})",
                              std::string(R"(, "deviceNetwork": ")") + c.network + "\""));
        run.run("until m_TapToPlay\ntap m_TapToPlay\nwait 1\n");
        EXPECT_EQ(run.visible("msgtxt"), c.popup) << c.network << c.tolerated;
        if (c.popup) {
            run.run("tap btClose\nwait 1\n");
            EXPECT_FALSE(run.visible("msgtxt"));
            EXPECT_TRUE(run.visible("m_TapToPlay")); // the level did not start
        }
    }
}

TEST(RatePopup, StarsAndTheRateButtonEndThePromptForGood) {
    AppRun run(withRemote("{}"));
    run.run("until m_TapToPlay\n");
    ASSERT_TRUE(SDKManager::Instance->showRate());
    // The last star tapped counts: 5 and then 4 is sent as game_rate_4.
    run.run("tap star5\ntap star4\n");
    EXPECT_TRUE(run.visible("Full"));
    run.run("tap Rate\nwait 1\n");
    EXPECT_TRUE(AppRun::sent("game_rate_4"));
    EXPECT_FALSE(run.visible("Rate"));
    // After a rating the call reports false, so a caller can tell that no prompt was opened.
    EXPECT_FALSE(SDKManager::Instance->showRate());
}

TEST(OwnPromotion, TheFrameworkPopupOpensItsLinkAndClosesOnATap) {
    AppRun run(withRemote("{}"));
    run.run("until m_TapToPlay\n");
    auto* popup = PopupManager::CreateNewInstance<MyOpenAdsStaticCtrl>();
    ASSERT_NE(popup, nullptr);
    popup->initAds(true, "http://127.0.0.1:9/none.png", "https://velmora.invalid/promo");
    popup->Show(nullptr, nullptr, false, false);
    run.run("wait 1\n");
    // One second has passed here; the wait of three more below takes the popup beyond the delay
    // before the promotion is tapped.
    EXPECT_FALSE(run.visible("btCclose")); // the close button wakes after 3 s
    EXPECT_TRUE(run.visible("Transparent"));
    run.run("wait 3\ntap btnPlayPromo\nwait 1\n");
    EXPECT_EQ(run.links().back(), "https://velmora.invalid/promo");
    EXPECT_FALSE(run.visible("btnPlayPromo"));
    // The backdrop has to go with the popup, or it would stay over the menu.
    EXPECT_FALSE(run.visible("Transparent"));
}

} // namespace
} // namespace velmora
