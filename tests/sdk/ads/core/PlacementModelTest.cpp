/*
 * Pins down how placement records are found, filed from text entries and updated, and when a close
 * starts a preload. Most tests work on the tables of the scripted admob adapter, so the lookup
 * rules inherited from AdsBase run without a network. A table keeps its records in filing order,
 * which decides between several loaded ones. Expiry and preloads are tested by moving the clock or
 * running frames.
 */
#include "tests/sdk/ads/core/AdsFixture.h"

namespace korvel::testing {
namespace {

class AdsPlacementModel : public AdsFixture {
protected:
    AdsPlacementModel() { build({true, false, false}); }
    void file(PlacementTable<AdPlacementFull>& table, std::initializer_list<const char*> names) {
        for (const char* name : names) table.add(name);
    }
};

TEST_F(AdsPlacementModel, LookupsFollowEachKindsRule) {
    ScriptedAdapter& a = *admob;
    file(a.dicPLOpenAd, {"openad_resume", "openad_default", "openad_x"});
    file(a.dicPLFull, {"full_default", "full_2_default", "win"});
    file(a.dicPLNtFull, {"full_win", "full_default"});
    a.dicPLBanner.add("bn_default");
    // Apart from the first case, the left column is the name of the record expected, not the name
    // looked up: "full_lose" must end at "full_default", and "full_2_lose" at "full_2_default".
    // The first case is compared by pointer, because "full_resume" leads to "openad_resume".
    const struct {
        const char* asked;
        AdPlacementBase* found;
    } cases[] = {
        {"full_resume", a.getPlOpenAd("full_resume")},
        {"openad_resume", a.getPlOpenAd("resume")},
        {"openad_default", a.getPlOpenAd("full_none")},
        {"openad_x", a.getPlOpenAd("openad_x")},
        {"full_2_default", a.getPlFull("full_2_lose", false)},
        {"full_default", a.getPlFull("full_lose", false)},
        {"win", a.getPlFull("win", false)},
        {"full_win", a.getPlNtFull("win", false)},
        {"bn_default", a.getPlBanner("bn_menu", 0)},
    };
    EXPECT_EQ(cases[0].found, a.dicPLOpenAd.find("openad_resume"));
    for (const auto& [asked, found] : std::span(cases).subspan(1)) {
        ASSERT_NE(found, nullptr) << asked;
        EXPECT_EQ(found->placement, asked);
    }
    EXPECT_EQ(a.getPlBanner("bn_menu", 1), nullptr) << "collapsible banners have their own table";
    a.dicPLFull.clear();
    // Without a default in the table there is nothing to fall back on: sharing the prefix
    // "full_2_" is not enough.
    a.dicPLFull.add("full_2_x");
    EXPECT_EQ(a.getPlFull("full_2_lose", false), nullptr);
}

TEST_F(AdsPlacementModel, AShowLookupAnswersTheLastLoadedRecordInFilingOrder) {
    auto& table = admob->dicPLFull;
    file(table, {"full_a", "full_default", "full_b", "full_c"});
    EXPECT_EQ(admob->getPlFull("full_none", true)->placement, "full_default") << "nothing loaded: the first answer";
    table.find("full_a")->isloaded = true;
    table.find("full_c")->isloaded = true;
    // Both full_a and full_c are loaded, and full_c was filed later. The next lookup passes false,
    // ignores loading and falls back to full_default.
    EXPECT_EQ(admob->getPlFull("full_none", true)->placement, "full_c");
    EXPECT_EQ(admob->getPlFull("full_none", false)->placement, "full_default");
    EXPECT_EQ(admob->getFullLoaded("full_none"), 0) << "the scripted adapter answers from its own script";
    // The qualified call gets past the adapter's override to the base class, which reads the
    // isloaded marks set above. Two records are loaded, yet the answer is 1.
    EXPECT_EQ(admob->AdsBase::getFullLoaded("full_none"), 1);
}

TEST_F(AdsPlacementModel, EntriesAreReadWholeBeforeAnyRecordIsFiled) {
    auto& table = admob->dicPLFull;
    // One reason each: no id field, a fourth field, an id of five characters, and no usable name.
    // Six characters are enough for an id, as "id-one" shows below.
    const char* ignored[] = {"full_a,-1", "full_a,-1,id1234;x,extra", "full_a,-1,12345", ";;,0,id123456"};
    for (const char* entry : ignored) addAdPlacement(table, entry, false);
    EXPECT_TRUE(table.empty());
    EXPECT_THROW(addAdPlacement(table, "full_a,x,ca-app-pub-1/2", false), PlacementEntryError);
    EXPECT_TRUE(table.empty()) << "a bad index files nothing";

    // The empty name and "ab" are dropped, which leaves two records. Of the four ids, the repeated
    // "id-one" counts once and "abc" is too short, which leaves two.
    addAdPlacement(table, "full_a;;ab;full_b,2,id-one;id-two;id-one;abc", false);
    ASSERT_EQ(table.size(), 2u);
    const auto& ids = table.find("full_b")->adECPM;
    EXPECT_EQ(ids.idxHighPriority, 2);
    ASSERT_EQ(ids.list.size(), 2u);
    EXPECT_EQ(ids.list[1].adsId, "id-two");
}

TEST_F(AdsPlacementModel, ReplacingIdsKeepsTheStateOfKeptIdsAndPutsDroppedOnesLast) {
    auto& table = admob->dicPLFull;
    addAdPlacement(table, "full_a,-1,id-one;id-two", false);
    // The reference is used after further entries are added, so an update has to change the record
    // in place and not file a new one.
    auto& record = *table.find("full_a");
    record.adECPM.list[0].isLoaded = true;
    record.adECPM.idxCurrEcpm = 1;
    addAdPlacement(table, "full_a,0,id-three;id-one", false);
    EXPECT_EQ(record.adECPM.list.size(), 3u) << "without replacing, new ids are appended";
    // Before this the ids are one, two, three. Replacing puts the entry's four and one first, then
    // the dropped two and three in their old order. id-one brings its loaded mark along, and the
    // current index goes from 1 back to 0.
    addAdPlacement(table, "full_a,1,id-four;id-one", true);
    const auto& list = record.adECPM.list;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].adsId, "id-four");
    EXPECT_FALSE(list[0].isLoaded);
    EXPECT_EQ(list[1].adsId, "id-one");
    EXPECT_TRUE(list[1].isLoaded);
    EXPECT_EQ(list[2].adsId, "id-two");
    EXPECT_EQ(list[3].adsId, "id-three");
    EXPECT_EQ(record.adECPM.idxCurrEcpm, 0);
    EXPECT_EQ(record.adECPM.idxHighPriority, 1);
}

TEST_F(AdsPlacementModel, TheShowingMarkExpiresAfterElevenSeconds) {
    AdPlacementFull record;
    record.setShowing(true);
    clock.advance(10.999);
    EXPECT_TRUE(record.getShowing());
    clock.advance(0.001);
    EXPECT_FALSE(record.getShowing());
    // Asking after the expiry also clears the stored mark.
    EXPECT_FALSE(record.isShowing);
}

TEST_F(AdsPlacementModel, ClosesPreloadAgainTwoSecondsLater) {
    runFor(9.0);
    ads().setIsFullLoadWhenClose(true);
    ads().full().setLevelCurr4Full(3); // read when the preload runs
    // Removes what start-up logged, so that the empty check below sees nothing but loads caused by
    // the closes.
    admob->calls.clear();
    admob->onFullClose("full_splash");
    admob->onFullClose("full_win");
    admob->onGiftClose("gift_default");
    // 1.9 s is just short of the delay; the 0.3 s below bring it to 2.2 s, past it.
    runFor(1.9);
    EXPECT_TRUE(admob->calls.empty());
    runFor(0.3);
    EXPECT_EQ(admob->count("loadFull full_default"), 1) << "a splash close preloads the default";
    EXPECT_EQ(admob->count("loadFull full_win"), 1);
    EXPECT_EQ(admob->count("loadGift gift_default"), 0) << "rewarded reloads are off";
}

TEST(AdCfPlacement, ACopyDropsOnlyTheAdType) {
    // The ten values all differ, so a value copied into the wrong field would show.
    AdCfPlacement rule{0, 3, 7, 9, 2, 1, 55, 4, 6, 8};
    const auto copy = AdCfPlacement::copiedFrom(rule);
    EXPECT_EQ(copy.typeAd, 0);
    EXPECT_EQ(copy.maxShow, 7);
    EXPECT_EQ(copy.timeShow, 55);
}

} // namespace
} // namespace korvel::testing
