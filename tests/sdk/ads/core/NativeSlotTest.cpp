/*
 * Checks the slots that show a promoted game: what a slot displays, which slots accept taps, and
 * which game is picked next. The fixture swaps the picture loader for one that records each URL
 * and answers 0.1 s later through the action queue, and stores the game list before the SDK
 * starts. Tests build slots with slot(), then let time run, because pictures arrive through that
 * queue. The picture source and the layer list are static, so they are set up before every test
 * and put back after it.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/ads/core/native/AdsNativeObject.h"
#include "sdk/ads/core/native/AdsNativeWrapper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "tests/sdk/ads/core/AdsFixture.h"

namespace korvel::testing {
namespace {

// The order and the gaps matter to the tests: One has both pictures, the bare 7 is not an object,
// Two has no ad_v, and Three is last with an empty icon.
constexpr const char* kGames = R"({"games":[
    {"pkg":"com.a.one","name":"One","icon":"http://x/i1.png","ad_h":"http://x/h1.png","ad_v":"http://x/v1.png"},
    7,
    {"pkg":"com.a.two","name":"Two","icon":"http://x/i2.png","ad_h":"http://x/h2.png"},
    {"pkg":"com.a.three","name":"Three","icon":"","ad_h":"http://x/h3.png","ad_v":"http://x/v3.png"}]})";

// getGame4Native takes the orientation as an int, hence the cast.
constexpr int kVertical = static_cast<int>(MyAdNativeOrient::Vertical);

class AdsNativeSlot : public AdsFixture {
protected:
    void SetUp() override {
        AdsNativeWrapper::resetLayers();
        // Captures the fixture, so TearDown has to replace it before the fixture is gone.
        AdsNativeWrapper::pictureSource = [this](const std::string& url, int, int, onLoadImageTexture cb) {
            requested.push_back(url);
            const std::uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                            255, 255, 255, 255, 255, 255, 255, 255};
            auto picture = Texture::fromPixels(2, 2, white);
            // The delay leaves room to act between a request and its answer. Picture and icon are
            // fetched one after the other, about 0.2 s together, which fits the runFor(0.5) of the
            // tests.
            AdsProcessCB::Enqueue([cb, picture] { cb(picture); }, 0.1f);
        };
        PlayerPrefsBase::Instance().setString("cf_game_promo", kGames);
        start();
    }
    void TearDown() override {
        // The source outlives the test; left in place, the lambda would write to a destroyed
        // fixture.
        AdsNativeWrapper::pictureSource = &ImageLoader::loadImageTexture;
        AdsNativeWrapper::resetLayers();
    }

    // Plain pointers into the built objects, which own the components; they are no longer valid
    // once the slot's object is destroyed.
    struct Slot {
        AdsNativeWrapper* wrapper;
        AdsNativeObject* view;
        Button* promoButton;
        Text* headline;
        Text* action;
    };

    // Builds a wrapper with its view and wires all references before the build scope ends. Slots
    // left at layer -1 stack in the order they are built, while slots given the same id, such as
    // 4, share one layer.
    Slot slot(const char* name, int layer = -1, MyAdNativeOrient orient = MyAdNativeOrient::Horizontal) {
        World::BuildScope scope;
        auto root = Object::create(name);
        auto& wrapper = root->add<AdsNativeWrapper>();
        wrapper.layerObject = layer;
        wrapper.AdOrientation = orient;
        auto viewObject = Object::create("view", root);
        auto& view = viewObject->add<AdsNativeObject>();
        auto button = Object::create("btntGame", viewObject);
        auto& promoButton = button->add<Button>();
        auto headline = Object::create("headline", viewObject);
        auto action = Object::create("action", viewObject);
        view.btntGame = &promoButton;
        view.headlineTxt = &headline->add<Text>();
        view.callActionTxt = &action->add<Text>();
        view.contentImg = &viewObject->add<Image>();
        view.iconImg = &Object::create("icon", viewObject)->add<Image>();
        wrapper.adNativeObject = &view;
        return {&wrapper, &view, &promoButton, view.headlineTxt.tryGet(), view.callActionTxt.tryGet()};
    }

    std::vector<std::string> requested;
};

TEST_F(AdsNativeSlot, ShowsAPromotedGameAndItsTapOpensTheStore) {
    const Slot s = slot("Menu");
    runFor(0.5);
    EXPECT_TRUE(s.view->object().activeSelf());
    EXPECT_EQ(s.headline->text(), "One");
    EXPECT_EQ(s.action->text(), "INSTALL");
    EXPECT_EQ(requested, (std::vector<std::string>{"http://x/h1.png", "http://x/i1.png"})) << "picture, then icon";
    EXPECT_EQ(PlayerPrefsBase::Instance().getString("mem_game_will_ntpromo", ""), "") << "the entry 7 is skipped";
    EXPECT_EQ(s.wrapper->korvelPromo, analytics->gameNtPromoCurr) << "the analytics object holds the choice";
    s.promoButton->click();
    EXPECT_EQ(events("click_promont"), 1);
    EXPECT_NE(PlayerPrefsBase::Instance().getString("mem_game_ntpromo_click", "").find(";com.a.one,"),
              std::string::npos);
}

TEST_F(AdsNativeSlot, OnlyTheTopLayerTakesTaps) {
    const Slot below = slot("Menu");
    const Slot above = slot("Popup");
    runFor(0.5);
    EXPECT_FALSE(below.view->isEnableClick);
    EXPECT_TRUE(above.view->isEnableClick);
    below.promoButton->click();
    EXPECT_EQ(events("click_promont"), 0) << "a covered slot ignores taps";
    // No frame runs before the next check, so the layer below must get its taps back within
    // setActive itself.
    above.wrapper->object().setActive(false);
    EXPECT_TRUE(below.view->isEnableClick) << "closing the popup gives taps back";
    below.promoButton->click();
    EXPECT_EQ(events("click_promont"), 1);
}

TEST_F(AdsNativeSlot, SlotsOfOneLayerIdShareIt) {
    const Slot first = slot("A", 4);
    const Slot second = slot("B", 4);
    runFor(0.5);
    EXPECT_TRUE(first.view->isEnableClick);
    EXPECT_TRUE(second.view->isEnableClick);
    // The list counts layers, not slots: two slots with id 4 make one entry, which stays while one
    // of them is active.
    EXPECT_EQ(AdsNativeWrapper::listLayerNative.size(), 1u);
    second.wrapper->object().setActive(false);
    EXPECT_TRUE(first.view->isEnableClick);
}

TEST_F(AdsNativeSlot, ARuleOfFlagZeroHidesTheView) {
    // The rule is in place before the slot is built, so the slot's first attempt already meets it
    // and requests no picture.
    ads().rules().parserConfigAdsPlacement(R"({"nt_default":{"flag":0}})");
    const Slot s = slot("Menu");
    runFor(0.5);
    EXPECT_FALSE(s.view->object().activeSelf());
    EXPECT_TRUE(requested.empty());
    // The mediation hides a view it is handed for such a placement, and never answers.
    s.view->object().setActive(true);
    int answers = 0;
    ads().showNative(
        "default", s.view, false, [&](AD_State) { ++answers; }, 1);
    runFor(0.5);
    EXPECT_FALSE(s.view->object().activeSelf());
    EXPECT_EQ(answers, 0);
}

TEST_F(AdsNativeSlot, GamesFollowTheNextPackageAndComeBackWhenAllAreTapped) {
    auto& prefs = PlayerPrefsBase::Instance();
    prefs.setString("mem_game_will_ntpromo", "com.a.three");
    EXPECT_EQ(analytics->getGame4Native(kVertical)->name, "Three");
    EXPECT_EQ(prefs.getString("mem_game_will_ntpromo", ""), "com.a.one") << "after the last, the first";
    clock.advance(11.0);
    prefs.setString("mem_game_will_ntpromo", "com.a.two");
    EXPECT_EQ(analytics->getGame4Native(kVertical)->name, "One") << "Two has no vertical picture";
    clock.advance(11.0);
    // Two is missing from the record, yet the round counts as complete: without a vertical picture
    // it can't be picked for this orientation.
    prefs.setString("mem_game_ntpromo_click", ";com.a.one,1;com.a.three,2");
    EXPECT_EQ(analytics->getGame4Native(kVertical)->name, "One");
    // The fallback "x" tells a record that was emptied from a key that no longer exists, which
    // would answer "x".
    EXPECT_EQ(prefs.getString("mem_game_ntpromo_click", "x"), "") << "every game tapped: the record starts again";
}

TEST_F(AdsNativeSlot, ALatePictureForAGoneSlotDoesNothing) {
    slot("Menu");
    frame();
    ASSERT_EQ(requested.size(), 1u) << "the picture is on its way";
    Object::destroy(Object::find("Menu"));
    // Runs past the 0.1 s answer. A living slot would request its icon then and make the count 2.
    runFor(0.5);
    EXPECT_EQ(requested.size(), 1u) << "no icon is fetched for a slot that is gone";
}

} // namespace
} // namespace korvel::testing
