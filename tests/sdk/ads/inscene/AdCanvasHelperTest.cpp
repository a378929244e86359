#include "app/SdlImageCodec.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiScreen.h"
#include "sdk/ads/inscene/AdBillboard.h"
#include "sdk/core/AutoPerformanceOptimizer.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/GameAdsHelperBridge.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/services/FIRParserOtherConfig.h"
#include "sdk/services/ServiceLinks.h"
#include "tests/sdk/ads/inscene/InSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel::testing {
namespace {

using velmora::BillboardClient;

class AdCanvas : public InSceneFixture {};

AdCanvasType kindOf(const BaseAdCanvasObject* ad) {
    return ad->adCanvasHelper->TypeAdCanvas;
}

// Types without a registered provider drop out of the list: without Adverty, 0,1,0 becomes 0,0.
// Text that is no number is passed over, and a list with no number at all means every registered
// provider in order. A number that matches nobody, such as 7, is different: it leaves the rotation
// empty and requests get null.
TEST_F(AdCanvas, RotationFollowsTheListOfRegisteredProviders) {
    const struct {
        const char* list;
        bool adverty;
        std::vector<std::int32_t> rotation;
    } cases[] = {
        {"0,1,0", true, {0, 1, 0}}, {"0,1,0", false, {0, 0}}, {",,", true, {0, 1}}, {"7", true, {}},
        {"1,x,0", true, {1, 0}},
    };
    for (const auto& c : cases) {
        auto& g = provider<GadsmeHelper>("G", BillboardClient::Gadsme, false);
        std::vector<BaseAdCanvas*> list{&g};
        if (c.adverty) list.push_back(&provider<AdvertyHelper>("A", BillboardClient::Adverty, false));
        auto& m = manager(list);
        m.initListAdcanvas(c.list);
        EXPECT_EQ(m.ListTypeAdUse, c.rotation) << c.list;
        if (c.rotation.empty()) {
            EXPECT_EQ(gen(AdCanvasSize::Size6x5, {0, 0, 0}), nullptr) << c.list;
        }
        // Requests reach the manager through static calls, so this row's manager has to be gone
        // before the next row makes one.
        Object::destroy(Handle<Object>(&g.object()));
        Object::destroy(Handle<Object>(&m.object()));
        frames(1);
    }
}

TEST_F(AdCanvas, GapsAndRepeatsInTheSceneAreSkippedAndTheFirstWins) {
    auto& g = provider<GadsmeHelper>("G", BillboardClient::Gadsme);
    // A second template of one size, and a surface with neither face nor placement component.
    g.AdsPrefabs.emplace_back(
        Object::instantiate("AdCanvas/Gadsme6x5", Handle<Object>(&g.object()))->get<BaseAdCanvasObject>());
    auto& template6x5 = dynamic_cast<AdBillboard&>(*g.AdsPrefabs[0]);
    const Handle<Object> bare = Object::create("Bare", Handle<Object>(&template6x5.object()));
    GadsmeInfo bareInfo;
    bareInfo.mesh = &bare->add<MeshRenderer>();
    template6x5.listAdInfo.push_back(bareInfo);
    auto& repeat = provider<GadsmeHelper>("G2", BillboardClient::Gadsme, false);
    auto& a = provider<AdvertyHelper>("A", BillboardClient::Adverty, false);

    const Handle<Object> holder = Object::create("AdCanvasHelper", root);
    holder->setActive(false);
    auto& m = holder->add<AdCanvasHelper>();
    // Slot 0 is empty, slot 2 repeats the type of slot 1, and slot 3 is the second type, so four
    // slots come down to two usable providers.
    m.listAdRes = {Handle<BaseAdCanvas>(), Handle<BaseAdCanvas>(&g), Handle<BaseAdCanvas>(&repeat),
                   Handle<BaseAdCanvas>(&a)};
    holder->setActive(true);
    frames(2);

    EXPECT_TRUE(logged("korvelsdk: adcv provider slot 0 is empty, skipped"));
    EXPECT_TRUE(logged("korvelsdk: adcv provider type 0 repeated, the first one kept"));
    ASSERT_EQ(m.listAdUse.size(), 2u);
    EXPECT_EQ(m.listAdUse.at(0).tryGet(), &g);
    m.initListAdcanvas("");
    EXPECT_EQ(m.ListTypeAdUse, (std::vector<std::int32_t>{0, 1})) << "the skipped repeat takes no turn";

    EXPECT_TRUE(logged("korvelsdk: adcv gadsme second template of size 0, skipped"));
    EXPECT_EQ(g.pool.total(AdCanvasSize::Size6x5), 1u);
    EXPECT_TRUE(logged("korvelsdk: adcv billboard Gadsme6x5 surface 1 has no face renderer on its parent, skipped"));
    EXPECT_TRUE(logged("korvelsdk: adcv billboard Gadsme6x5 surface 1 has no placement component, skipped"));
    // Pins the request to Gadsme, because the Adverty provider here was made without templates.
    m.initListAdcanvas("0");
    auto* ad = gen(AdCanvasSize::Size6x5, {0, 0, 20});
    ASSERT_NE(ad, nullptr);
    frames(2);
    EXPECT_TRUE(ad->isLoaded()) << "the sound surface is filled";
}

// The list may be rebuilt while a download runs, and the callback takes a reference to its list
// entry. Calling it after a rebuild would hand over an entry that no longer exists, so the answer
// must be dropped.
TEST_F(AdCanvas, AHouseAdPictureThatArrivesAfterTheListWasRebuiltIsDropped) {
    velmora::SdlImageCodec codec;
    sdk.images = &codec;
    const auto png = codec.encodePng(PixelImage{2, 2, std::vector<std::uint8_t>(16, 0x7f)});
    ASSERT_TRUE(png);
    scriptedHttp.setHandler([&](const HttpRequest&) { return HttpResponse{.status = 200, .body = *png}; });
    spawn<DownLoadUtil>("DownLoadUtil");
    spawn<ImageLoader>("ImageLoader");
    auto& m = bothLive();
    for (const bool rebuilt : {false, true}) {
        prefs.setString("adcanvas_v1_6x5", rebuilt ? "https://house.example/b.png" : "https://house.example/a.png");
        m.configDefault();
        int calls = 0;
        ASSERT_NE(m.getTTDefault(nullptr, AdCanvasSize::Size6x5, [&](TTAdCanvas&, const TexturePtr&) { ++calls; }),
                  nullptr);
        if (rebuilt) m.configDefault();
        runFor(1);
        EXPECT_EQ(calls, rebuilt ? 0 : 1) << (rebuilt ? "the entry it was for is gone" : "the picture arrives");
    }
}

// The rotation in use without a setting is 0,1,0, so six requests run through it twice: G, A, G
// and again G, A, G. The wrap puts two G side by side.
TEST_F(AdCanvas, RequestsTakeTurnsBetweenTheProvidersAndEveryBillboardIsFilled) {
    bothLive();
    std::vector<AdCanvasType> kinds;
    std::vector<BaseAdCanvasObject*> placed;
    for (int i = 0; i < 6; ++i) {
        auto* ad = gen(AdCanvasSize::Size300x600, {float(i) * 8, 0, 20});
        ASSERT_NE(ad, nullptr);
        kinds.push_back(kindOf(ad));
        placed.push_back(ad);
    }
    const auto G = AdCanvasType::GadsMe;
    const auto A = AdCanvasType::AdVerty;
    EXPECT_EQ(kinds, (std::vector<AdCanvasType>{G, A, G, G, A, G}));
    frames(2);
    for (auto* ad : placed) {
        auto& board = dynamic_cast<AdBillboard&>(*ad);
        EXPECT_TRUE(board.isLoaded()) << "the client filled it";
        EXPECT_TRUE(board.listAdInfo[0].mesh->material().mainTexture()) << "with a Test ad picture";
    }
}

TEST_F(AdCanvas, BillboardsThatShowTheSamePictureShareOneTexture) {
    auto& g = provider<GadsmeHelper>("G", BillboardClient::Gadsme);
    manager({&g});
    const auto pictureOf = [](BaseAdCanvasObject* ad) {
        return dynamic_cast<AdBillboard&>(*ad).listAdInfo[0].mesh->material().mainTexture();
    };
    auto* tall = gen(AdCanvasSize::Size300x600, {0, 0, 20});
    auto* tallToo = gen(AdCanvasSize::Size300x600, {8, 0, 20});
    auto* wide = gen(AdCanvasSize::Size960x540, {16, 0, 20});
    frames(2);
    ASSERT_TRUE(pictureOf(tall));
    EXPECT_EQ(pictureOf(tall), pictureOf(tallToo)) << "painted once for both";
    EXPECT_NE(pictureOf(tall), pictureOf(wide));
    EXPECT_NE(pictureOf(tall)->width(), pictureOf(wide)->width()) << "each in its board's proportions";
}

// Both refusals come before the rotation moves, so idxListUse is still 0 and a refused request
// costs no provider its turn.
TEST_F(AdCanvas, RequestsAreRefusedWhenSwitchedOffOrOnALowEndDevice) {
    auto& m = bothLive();
    prefs.setInt("cf_adcanvas_enable", 0);
    EXPECT_EQ(gen(AdCanvasSize::Size6x5, {0, 0, 0}), nullptr) << "off even before the rotation is rebuilt";
    prefs.setInt("cf_adcanvas_enable", 1);

    sdk.device.memoryMB = 1024;
    sdk.device.processorCount = 2;
    spawn<AutoPerformanceOptimizer>("AutoPerformanceOptimizer");
    frames(2);
    ASSERT_TRUE(AutoPerformanceOptimizer::Instance->devicesIsLowEnd());
    EXPECT_EQ(gen(AdCanvasSize::Size6x5, {0, 0, 0}), nullptr);
    EXPECT_EQ(m.idxListUse, 0) << "no index moves";
}

// The pattern is stored before the manager starts, since it is read there. With the single entry 1
// a 6x5 request turns into a video one; the 960x540 request ignores the pattern.
TEST_F(AdCanvas, TheVideoPatternSwapsSixByFiveForVideoOnStrongDevices) {
    prefs.setString("cf_adcanvas_video", "1");
    bothLive();
    EXPECT_EQ(gen(AdCanvasSize::Size6x5, {0, 0, 0})->adType, AdCanvasSize::Size4x3Video);
    EXPECT_EQ(gen(AdCanvasSize::Size960x540, {5, 0, 0})->adType, AdCanvasSize::Size960x540);
}

// Entry 0 of the pattern asks for the plain board and entry 1 for the video one, so four requests
// give board, null, board, null. A missing video template does not fall back to the plain 6x5, and
// callers must expect null.
TEST_F(AdCanvas, WithoutAVideoTemplateEverySecondSixByFiveRequestIsEmpty) {
    auto& g = provider<GadsmeHelper>("G", BillboardClient::Gadsme);
    // Only the 6x5 template: the video slot of the pattern "0,1" finds nothing.
    g.AdsPrefabs.resize(1);
    manager({&g});
    std::vector<bool> got;
    for (int i = 0; i < 4; ++i) got.push_back(gen(AdCanvasSize::Size6x5, {float(i) * 8, 0, 0}) != nullptr);
    EXPECT_EQ(got, (std::vector<bool>{true, false, true, false}));
}

// Facing uses the level direction only: from (0,-4,0) to (10,0,0) that is (1,0,0), with the height
// left out. Following adds the target's rise over the reference 0 to the board's own height, so a
// rise of 3 takes it from -4 to -1.
TEST_F(AdCanvas, ABillboardFacesAndFollowsItsTarget) {
    bothLive();
    const Handle<Object> runner = Object::create("Runner");
    runner->transform().setPosition({10, 0, 0});
    auto* ad = gen(AdCanvasSize::Size6x5, {0, -4, 0}, runner.tryGet());
    ASSERT_NE(ad, nullptr);
    ad->setFollowY(true, 0);
    frames(1);
    const glm::vec3 facing = ad->transform().forward();
    EXPECT_NEAR(facing.x, 1, 1e-4) << "it turns to the runner";
    EXPECT_NEAR(facing.y, 0, 1e-4) << "upright";

    runner->transform().setPosition({10, 0.9f, 0});
    frames(10);
    EXPECT_FLOAT_EQ(ad->transform().position().y, -4) << "within a unit of the reference it stays";
    runner->transform().setPosition({10, 3, 0});
    runFor(0.2);
    EXPECT_NEAR(ad->transform().position().y, -4 + 7.5f * 0.2f, 0.15f) << "at most 7.5 units a second";
    runFor(1);
    EXPECT_NEAR(ad->transform().position().y, -1, 1e-3) << "and the whole 3 units in the end";

    runner->transform().setPosition({0, 10, 0});
    const glm::quat before = ad->transform().rotation();
    frames(1);
    EXPECT_EQ(ad->transform().rotation(), before) << "straight above, it keeps its rotation";
}

// The cap counts boards in use for a size: 15 are served and the next request gets null. FreeAll
// switches the boards off and keeps them, so the second build finds 15 to reuse and total stays at
// 15.
TEST_F(AdCanvas, PoolsCapInUseAndTakeEverythingBackWithoutGrowth) {
    auto& g = provider<GadsmeHelper>("G", BillboardClient::Gadsme);
    manager({&g});
    std::vector<BaseAdCanvasObject*> first;
    for (int i = 0; i < 15; ++i) first.push_back(gen(AdCanvasSize::Size960x540, {float(i) * 8, 0, 0}));
    EXPECT_EQ(std::count(first.begin(), first.end(), nullptr), 0);
    EXPECT_EQ(gen(AdCanvasSize::Size960x540, {0, 0, 50}), nullptr) << "a sixteenth is refused";
    frames(2);
    AdCanvasHelper::FreeAll();
    EXPECT_EQ(g.pool.inUse(AdCanvasSize::Size960x540), 0u);
    for (auto* ad : first) EXPECT_FALSE(ad->object().activeSelf());
    for (int i = 0; i < 15; ++i) gen(AdCanvasSize::Size960x540, {float(i) * 8, 0, 0});
    EXPECT_EQ(g.pool.total(AdCanvasSize::Size960x540), 15u) << "the next build reuses them";
}

// The client fills nothing, and content is announced by hand for b only. Both boards then lie
// free, and a was made first, so getting b back shows that a loaded board goes before an older
// empty one. Freeing must not clear the loaded state.
TEST_F(AdCanvas, AFreedBillboardWithContentIsReusedFirst) {
    gadsme.fill = false;
    auto& g = provider<GadsmeHelper>("G", BillboardClient::Gadsme);
    manager({&g});
    auto* a = gen(AdCanvasSize::Size960x540, {0, 0, 0});
    auto* b = gen(AdCanvasSize::Size960x540, {8, 0, 0});
    frames(2);
    dynamic_cast<AdBillboard&>(*b).contentArrived(dynamic_cast<AdBillboard&>(*b).listAdInfo[0].mesh->object());
    AdCanvasHelper::FreeAll();
    ASSERT_NE(a, b);
    EXPECT_TRUE(b->isLoaded());
    EXPECT_FALSE(a->isLoaded());
    EXPECT_EQ(gen(AdCanvasSize::Size960x540, {0, 0, 0}), b);
}

// The press and the release are given in separate frames, and the distance between them decides:
// up to 10 pixels is a tap, 11 is not. The pixel is the projected centre of the surface, so the
// ray back through it has to hit the board.
TEST_F(AdCanvas, ATapIsARayFromTheCameraThroughThePixel) {
    spawn<GameHelper>("GameHelper");
    manager({&provider<GadsmeHelper>("G", BillboardClient::Gadsme)});
    AdCanvasHelper::InitClick(true, 70, "");
    const glm::vec2 screen = UiScreen::current().pixels;
    const struct {
        float slop;
        bool tap;
    } cases[] = {{0, true}, {10, true}, {11, false}};
    int taps = 0;
    for (const auto& c : cases) {
        AdCanvasHelper::FreeAll();
        auto* ad = gen(AdCanvasSize::Size960x540, {0, -4, 0}, &camera->object());
        frames(2);
        auto& board = dynamic_cast<AdBillboard&>(*ad);
        const glm::vec3 centre = board.listAdInfo[0].mesh->transform().position();
        const glm::vec2 pixel = glm::vec2(camera->worldToScreenPoint(centre, screen));
        Input::beginFrame();
        Input::mouseButton(0, true, pixel);
        frame();
        Input::beginFrame();
        Input::mouseButton(0, false, pixel + glm::vec2(c.slop, 0));
        frame();
        Input::beginFrame();
        if (c.tap) ++taps;
        EXPECT_EQ(gadsme.interactions, taps) << c.slop;
        if (c.tap) {
            EXPECT_FALSE(GameHelper::Instance->isAlowShowAppOpenAd) << "open ads are held back";
        }
        runFor(3.6);
        EXPECT_TRUE(GameHelper::Instance->isAlowShowAppOpenAd) << "and allowed again 3.5 s later";
    }
    // Input state is static and would carry over into the next test.
    Input::reset();
}

// A consent text that is too short is ignored and leaves the client's value as it was; the longer
// one goes to the providers and into prefs. Adverty takes consent at its launch, which happened
// when the manager started, so its launch data stay without it.
TEST_F(AdCanvas, ConsentReachesEveryProvider) {
    auto& g = provider<GadsmeHelper>("G", BillboardClient::Gadsme, false);
    auto& b = Object::create("B", root)->add<BidstackHelper>();
    auto& a = provider<AdvertyHelper>("A", BillboardClient::Adverty, false);
    manager({&g, &a, &b});
    GameAdsHelperBridge::CBRequestGDPR().raise(1, "short");
    EXPECT_EQ(gadsme.consent, "");
    GameAdsHelperBridge::CBRequestGDPR().raise(1, "CPconsent123");
    EXPECT_EQ(gadsme.consent, "CPconsent123");
    EXPECT_EQ(prefs.getString("mem_iab_tcv2", ""), "CPconsent123") << "kept for the next start of the clients";
    EXPECT_TRUE(logged("korvelsdk: adcv Bidstack onCMPOK=CPconsent123"));
    EXPECT_FALSE(adverty.launch.consented) << "started before consent, the client got none";
}

// The consent has to be in prefs before the manager starts, because the client's launch data are
// put together then. The camera components go to the object that the fixture tagged MainCamera.
TEST_F(AdCanvas, TheSecondClientStartsConsentedOnlyWithAStoredConsent) {
    prefs.setString("mem_iab_tcv2", "CPstoredconsent");
    auto& a = provider<AdvertyHelper>("A", BillboardClient::Adverty);
    manager({&a});
    EXPECT_TRUE(adverty.started);
    EXPECT_TRUE(adverty.launch.consented);
    EXPECT_EQ(adverty.launch.consent, "CPstoredconsent");
    EXPECT_TRUE(camera->object().get<AdvertyLooper>()) << "its camera components sit on the main camera";
}

// A dormant provider takes its place in the rotation but answers null, and the request moves on:
// with 3,0 Google gives nothing and Gadsme serves. With 3 alone there is nobody to move on to.
TEST_F(AdCanvas, DormantProvidersRegisterAndServeNothing) {
    auto& g = provider<GadsmeHelper>("G", BillboardClient::Gadsme);
    auto& google = Object::create("Google", root)->add<GoogleHelper>();
    google.TypeAdCanvas = AdCanvasType::Google;
    auto& m = manager({&g, &google});
    EXPECT_EQ(m.listAdUse.size(), 2u);
    m.initListAdcanvas("3,0");
    auto* first = gen(AdCanvasSize::Size6x5, {0, 0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(kindOf(first), AdCanvasType::GadsMe) << "the dormant one gives null and the next pass serves";
    m.initListAdcanvas("3");
    EXPECT_EQ(gen(AdCanvasSize::Size6x5, {0, 0, 0}), nullptr);

    // A hash separates groups and a semicolon the ids within one. Empty parts are kept, so x##y
    // makes three groups, the middle one with a single empty id.
    const struct {
        const char* text;
        std::vector<std::vector<std::string>> groups;
    } lists[] = {{"a;b#c", {{"a", "b"}, {"c"}}}, {"x##y", {{"x"}, {""}, {"y"}}}, {"", {{""}}}};
    for (const auto& l : lists) {
        ServiceLinks::googleInitListIds(l.text);
        std::vector<std::vector<std::string>> got;
        for (const auto& group : google.listIds) got.push_back(group.ids);
        EXPECT_EQ(got, l.groups) << l.text;
    }
}

// The call leaves cbAdCv behind for the board's load result. 0 means the load failed: the manager
// then asks for another board and reports it together with the old one; 1 asks for nothing. The
// first board is still in use, so the fresh one must be a different object.
TEST_F(AdCanvas, TheRetryingSelectionStartsOverFromABadIndexAndAsksAgainOnAFailedLoad) {
    auto& m = bothLive();
    m.initListAdcanvas("0");
    std::vector<std::pair<BaseAdCanvasObject*, BaseAdCanvasObject*>> reports;
    auto* first = m._genAdCircle(AdCanvasSize::Size960x540, "ingame", {0, 0, 0}, false, {0, 0, 0}, nullptr, 1, false,
                                 -5, -1, 3, [&](int status, BaseAdCanvasObject* fresh, BaseAdCanvasObject* old) {
                                     EXPECT_EQ(status, 0);
                                     reports.emplace_back(fresh, old);
                                 });
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(m.cbAdCv);
    m.cbAdCv(1);
    EXPECT_TRUE(reports.empty()) << "a load that did not fail asks for nothing";
    m.cbAdCv(0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].first, nullptr);
    EXPECT_NE(reports[0].first, first);
    EXPECT_EQ(reports[0].second, first);
}

TEST_F(AdCanvas, RemoteListsAndHouseAdsTakeEffect) {
    auto& m = bothLive();
    EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 0) << "without house ads a billboard waits for its content";
    ServiceLinks::adCanvasInitList("1");
    EXPECT_EQ(m.ListTypeAdUse, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(kindOf(gen(AdCanvasSize::Size6x5, {0, 0, 0})), AdCanvasType::AdVerty);

    // The list has two entries, so the stored index 1 is kept, while 2 lies past the end and -3
    // before the start; both go back to 0.
    const struct {
        int storedIdx;
        int idx;
    } indices[] = {{1, 1}, {2, 0}, {-3, 0}};
    for (const auto& i : indices) {
        // A hash separates entries, a semicolon the pictures from the store link, and commas the
        // pictures. The second entry has no link.
        prefs.setString("adcanvas_v1_6x5", "a.png,b.png;https://store.example/app#c.png");
        prefs.setInt("adcanvas_6x5_idx", i.storedIdx);
        ServiceLinks::adCanvasConfigDefault();
        const auto& list = m.dicDefault.at(AdCanvasSize::Size6x5);
        ASSERT_EQ(list.list.size(), 2u);
        EXPECT_EQ(list.list[0].urlImgs, (std::vector<std::string>{"a.png", "b.png"}));
        EXPECT_EQ(list.list[0].urlStore, "https://store.example/app");
        EXPECT_EQ(list.idx, i.idx) << i.storedIdx;
        EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 1) << "with house ads a billboard shows at once";
    }
}

// The remote JSON is rewritten into the compact stored form and the live manager is rebuilt from
// it at once. Six é are 6 characters in 12 bytes and stay as a link; five are 5 characters in 10
// bytes and go, though a byte count would have kept them.
TEST_F(AdCanvas, TheRemoteHouseAdListAndRotationReachTheLiveManager) {
    auto& m = bothLive();
    const std::map<std::string, std::string, std::less<>> remote = {
        // Links of 5 characters are left out; a character is not a byte.
        {"adcanvas_df_v1_android", R"({"6x5":[{"img":"a.png,b.png","link":"https://x.example/app"},)"
                                   R"({"img":"c.png","link":"éééééé"},{"img":"d.png","link":"ééééé"}]})"},
        {"adcanvas_cf_list_show_and", "1,0"},
        {"adcanvas_cf_listvideo_and", "1"},
    };
    applyScalarSettings(
        [&](std::string_view key) {
            auto found = remote.find(key);
            return found == remote.end() ? std::string() : found->second;
        },
        false);
    EXPECT_EQ(prefs.getString("adcanvas_v1_6x5", ""), "a.png,b.png;https://x.example/app#c.png;éééééé#d.png");
    ASSERT_EQ(m.dicDefault.at(AdCanvasSize::Size6x5).list.size(), 3u) << "the list is rebuilt at once";
    EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 1);
    EXPECT_EQ(m.ListTypeAdUse, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(prefs.getString("cf_adcanvas_video", ""), "1") << "stored for the next start";
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

TEST_F(AdCanvas, TheOpenAdGuardFollowsItsBitAndTheTripToTheLink) {
    spawn<GameHelper>("GameHelper");
    auto& g = provider<GadsmeHelper>("G", BillboardClient::Gadsme, false);
    manager({&g});
    const struct {
        int clickBits;
        double leaveAfter; // below 0: the app is not left
        double heldFor;    // how long open ads stay held back after the tap
    } cases[] = {{255, -1, 3.5}, {255, 1, 5 + 0.35}, {16, -1, 0}};
    for (const auto& c : cases) {
        prefs.setInt("cf_adcanvas_click", c.clickBits);
        g.onclickGadsme();
        if (c.leaveAfter >= 0) {
            runFor(c.leaveAfter);
            engine.setPaused(true);
            runFor(4); // away past the 3.5 s
            engine.setPaused(false);
            runFor(0.3);
            EXPECT_FALSE(GameHelper::Instance->isAlowShowAppOpenAd) << "held until 0.35 s after the return";
            runFor(0.1);
        } else {
            runFor(c.heldFor - 0.1);
            EXPECT_EQ(GameHelper::Instance->isAlowShowAppOpenAd, c.heldFor == 0) << c.clickBits;
            runFor(0.2);
        }
        EXPECT_TRUE(GameHelper::Instance->isAlowShowAppOpenAd) << c.clickBits << " " << c.leaveAfter;
    }
}

} // namespace
} // namespace korvel::testing
