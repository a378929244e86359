/*
 * Fills single leaderboard rows through Initialized() and checks rank, name, money, level and flag
 * as displayed. The same row serves the win screen and another list, and the last argument selects
 * between their rules. Rows are built on their own with row(), without the screens around them, so
 * a test that needs flag sprites has to provide a GameManager itself.
 */
#include "game/screens/RankObject.h"
#include "content/screens/ScreenParts.h"
#include "game/run/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/services/PlayerData.h"
#include "tests/support/EngineFixture.h"

namespace velmora {
namespace {

using namespace korvel;

class RankRow : public korvel::testing::EngineFixture {
protected:
    // Each call builds another row, so nothing left by an earlier case can affect the next.
    static RankObject& row() {
        Handle<Object> made = Object::create("Row");
        screens::buildRankRow(*made);
        return *made->get<RankObject>();
    }
    // Gives the text as drawn, while text() returns the string as it was set, colour tags
    // included.
    static std::string shown(const Handle<Text>& text) { return text->shownText(); }
};

TEST_F(RankRow, RanksReadAsTheScreenWantsThem) {
    const struct {
        int rank;
        bool winScreen;
        const char* text;
        // The win screen writes ranks in full behind a #, the other list shortens them, so 1500
        // becomes #1500 or 1.5k. With rank 3 that list still sets the number but switches its text
        // off. Ranks -1 and 0 both count as unranked.
        bool rankShown;
    } cases[] = {{-1, true, "#15423", true}, {-1, false, "?", true},      {0, true, "#15423", true},
                 {0, false, "?", true},      {3, true, "#3", true},       {3, false, "3", false},
                 {4, false, "4", true},      {1500, false, "1.5k", true}, {1500, true, "#1500", true}};
    for (const auto& c : cases) {
        RankObject& r = row();
        r.Initialized(c.rank, "Ann", "de", 10, 2, nullptr, c.winScreen);
        EXPECT_EQ(r.indexTxt->text(), c.text) << c.rank;
        EXPECT_EQ(r.indexTxt->enabled(), c.rankShown) << c.rank << " " << c.winScreen;
    }
}

TEST_F(RankRow, PodiumRowsArePlainAndTheRestInTheRowColour) {
    RankObject& podium = row();
    podium.Initialized(3, "Ann", "de", 1'250'000, 7, nullptr, true);
    EXPECT_EQ(podium.moneyTxt->text(), "1.2m $");
    EXPECT_EQ(podium.levelTxt->text(), "LV: 7");
    const Color plain = podium.nameTxt->color();

    RankObject& rest = row();
    rest.Initialized(4, "Ann", "de", 1'250'000, 7, nullptr, true);
    EXPECT_EQ(rest.moneyTxt->text(), "<color=#385E98>1.2m $</color>");
    EXPECT_EQ(rest.levelTxt->text(), "<color=#385E98>LV: 7</color>");
    // Money and level get their colour through tags, but the name gets it from the text's own
    // colour, because tags in a name are not interpreted.
    EXPECT_NE(rest.nameTxt->color(), plain);
    EXPECT_EQ(shown(rest.nameTxt), "Ann");
}

TEST_F(RankRow, APlayerWithNoRankYetIsShownPlainLikeThePodium) {
    const Color plain = row().nameTxt->color();
    for (const bool winScreen : {true, false}) {
        // Without a rule of its own, a missing rank could fall among the coloured rows, so both
        // unranked values are tried on both screens.
        for (const int rank : {RankObject::kNoRank, 0}) {
            RankObject& r = row();
            r.Initialized(rank, "Ann", "de", 1'250'000, 7, nullptr, winScreen);
            EXPECT_EQ(r.moneyTxt->text(), "1.2m $") << rank << " " << winScreen;
            EXPECT_EQ(r.levelTxt->text(), "LV: 7") << rank << " " << winScreen;
            EXPECT_EQ(r.nameTxt->color(), plain) << rank << " " << winScreen;
        }
    }
}

TEST_F(RankRow, LongNamesAreCutByCharactersAndAnEmptyOneIsYouOnTheWinScreen) {
    const struct {
        const char* name;
        bool winScreen;
        // Eleven characters fit; from twelve on, the first nine and three dots remain. The umlaut
        // name has 12 letters but 24 bytes in UTF-8, so counting bytes would cut it in the middle
        // of a letter. An empty name becomes YOU only on the win screen.
        const char* shownName;
    } cases[] = {{"Elevenchars", true, "Elevenchars"},
                 {"Twelve chars", true, "Twelve ch..."},
                 {"ÄÖÜäöüßÄÖÜäö", false, "ÄÖÜäöüßÄÖ..."},
                 {"", true, "YOU"},
                 {"", false, ""}};
    for (const auto& c : cases) {
        RankObject& r = row();
        r.Initialized(7, c.name, "us", 0, 1, nullptr, c.winScreen);
        EXPECT_EQ(shown(r.nameTxt), c.shownName) << c.name;
    }
}

TEST_F(RankRow, AnotherPlayersNameIsDrawnLiterallyEvenWithMarkupInIt) {
    const std::string name = "<color=#FF0000>x</color>";
    // One podium rank and one coloured rank, since the two are styled differently and neither may
    // start reading tags. The name is cut like any other, which leaves the nine characters
    // <color=#F and the dots.
    for (int rank : {2, 40}) {
        RankObject& r = row();
        r.Initialized(rank, name, "us", 0, 1, nullptr, false);
        EXPECT_EQ(shown(r.nameTxt), "<color=#F...") << rank;
        EXPECT_FALSE(r.nameTxt->supportRichText());
    }
}

TEST_F(RankRow, ARowWithoutAnyFlagShowsNoBlankPicture) {
    RankObject& r = row();
    // No GameManager is made here, so there is no sprite for this country and none to fall back
    // on. The image must then be switched off.
    r.Initialized(5, "Ann", "zz", 0, 1, nullptr, true);
    EXPECT_FALSE(r.flag->enabled());
}

TEST_F(RankRow, AnEntryWithoutANameOrCountryShowsAnEmptyNameAndTheUsFlag) {
    auto us = std::make_shared<Sprite>();
    auto de = std::make_shared<Sprite>(); // sorts before "us", so no first-of-the-list stands in for the fallback
    Object::create("GameManager")->add<GameManager>().listSprites = {{"us", us}, {"de", de}};
    // The first entry has a null name and the second none at all, and both lack a country. Both
    // must decode to an empty name and end with the us flag.
    const auto reply = PlayerData::decode(R"({"data":[{"userId":"u","name":null,"top":8},{"userId":"v","top":9}]})");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->data.size(), 2u);
    for (const Infor& entry : reply->data) {
        RankObject& r = row();
        r.Initialized(entry.top, entry.name, entry.country, entry.money, entry.level, nullptr, false);
        EXPECT_EQ(shown(r.nameTxt), "") << entry.userId;
        EXPECT_EQ(r.flag->sprite(), us) << entry.userId;
        EXPECT_TRUE(r.flag->enabled()) << entry.userId;
    }
    // The instance is static and outlives this test, so it is cleared for those that run after it
    // in the same process.
    GameManager::Instance = {};
}

} // namespace
} // namespace velmora
