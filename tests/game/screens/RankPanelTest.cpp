/*
 * Drives the ranking panel as a player does, by tapping widgets, and checks the rows, the player's
 * own row, the name dialog and Refresh. A test usually sets the player's gold, starts the screens,
 * puts a list made by board() into game().rankGlobal and then opens the panel, because opening is
 * what turns that list into rows. Requests go to a HeldHttp, which keeps them until the test
 * answers, so a late or broken reply can be timed exactly. Name and id live in PlayerPrefsUtil,
 * outside the scene, and so outlast a rebuilt scene.
 */
#include "game/screens/RankPanel.h"
#include "game/screens/RankObject.h"
#include "platform/io/Http.h"
#include "platform/io/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/services/ApiManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/platform/io/HeldHttp.h"

#include <fmt/core.h>

namespace velmora::testing {
namespace {

using namespace korvel;

using korvel::testing::HeldHttp;

// Money falls by 10 from entry to entry, so the list is already sorted: board(3, 100) holds 100,
// 90 and 80 gold with the ids id0 to id2. The countries repeat after five entries.
PlayerData board(int entries, int topMoney) {
    PlayerData data;
    const char* countries[] = {"vn", "de", "jp", "br", "zz"};
    for (int i = 0; i < entries; ++i)
        data.data.push_back(
            {fmt::format("id{}", i), fmt::format("Player{}", i), countries[i % 5], topMoney - 10 * i, i + 1, 0});
    return data;
}

// Installs the held HTTP before a test builds its screens, so requests never reach a network. The
// accessors look the panel up anew on each call, which keeps them usable after a test has
// destroyed and rebuilt the scene.
class RankPanelTest : public ScreensFixture {
protected:
    RankPanelTest() {
        setMap(1, {});
        Services::install({.http = &http});
    }
    // This body runs before the member http is destroyed and before the base class destroys the
    // scene, so the services no longer point at http while the objects go down.
    ~RankPanelTest() override { Services::uninstall(); }

    RankPanel& panel() { return *ui().rankingPanel->get<RankPanel>(); }
    RankObject& own() { return *panel().user; }
    // Counts by a row's own active flag, so the number does not depend on whether the panel above
    // the rows is shown.
    std::size_t rowsShown() {
        std::size_t count = 0;
        Object& content = panel().content->object();
        for (std::size_t k = 0; k < content.childCount(); ++k) count += content.child(k).activeSelf() ? 1 : 0;
        return count;
    }
    RankObject& row(std::size_t k) { return *panel().content->object().child(k).get<RankObject>(); }
    // Takes the whole path of a player: focus the field, fill it, confirm. A failed ASSERT leaves
    // this helper but not the calling test, which goes on to its next check. Whether the name was
    // accepted is for the caller to look at.
    void typeName(std::string_view name) {
        ASSERT_TRUE(tapWidget("nametxt"));
        ASSERT_NE(InputField::focused(), nullptr);
        InputField::focused()->setText(std::string(name));
        ASSERT_TRUE(tapWidget("updateNameBtn"));
    }
    // The text sits two levels down, in the first child of the first child, so a change to that
    // hierarchy must be followed here.
    [[nodiscard]] std::string warning() { return panel().m_WarningName->child(0).child(0).get<Text>()->text(); }

    HeldHttp http;
};

TEST_F(RankPanelTest, OpensWithAHundredRowsTakesATypedNameAndClosesAgain) {
    GameRes::AddRes(RES_type::GOLD, 965, "test", false, 0, nullptr); // between the fourth and the fifth
    startScreens();
    // Entries 3 and 4 hold 970 and 960 gold, so 965 puts the player at row index 4, shown as place
    // 5.
    game().rankGlobal = board(120, 1000);
    ASSERT_TRUE(tapWidget("m_BtnRank"));
    EXPECT_TRUE(shown("rankingPanel"));
    EXPECT_TRUE(shown("inputNameDialog")); // no name yet
    typeName("Ann");
    EXPECT_FALSE(shown("inputNameDialog"));
    EXPECT_EQ(std::string(PlayerPrefsUtil::PlayerName), "Ann");
    EXPECT_EQ(std::string(PlayerPrefsUtil::PlayerId).substr(0, 3), "Ann");

    // There are 121 entries with the player's own, yet the list stops at 100 rows.
    EXPECT_EQ(rowsShown(), 100u);
    // The list and the own row show the new name and place at once.
    EXPECT_EQ(row(4).nameTxt->text(), "Ann");
    EXPECT_EQ(own().indexTxt->text(), "5");
    // The trip to the country tab and back checks that name and place still hold when the world
    // tab is chosen again, not just right after typing.
    ASSERT_TRUE(tapWidget("countryBtn"));
    ASSERT_TRUE(tapWidget("worldBtn"));
    EXPECT_EQ(own().indexTxt->text(), "5");
    EXPECT_EQ(row(4).nameTxt->text(), "Ann");
    EXPECT_EQ(row(99).indexTxt->text(), "100");
    // The name went to the entry the panel had added: the player is listed once.
    int listed = 0;
    for (const auto& entry : game().rankGlobal.data) listed += entry.name == "Ann" ? 1 : 0;
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(game().rankGlobal.data.size(), 121u);

    ASSERT_TRUE(tapWidget("countryBtn"));
    EXPECT_FALSE(panel().worldBtn->object().child(0).activeSelf()); // the selected marker moved
    EXPECT_TRUE(panel().countryBtn->object().child(0).activeSelf());
    ASSERT_TRUE(tapWidget("backBtn"));
    EXPECT_FALSE(shown("rankingPanel"));
    EXPECT_TRUE(shown("Character"));

    // Destroying the scene but keeping the preferences stands for a restart of the app. The dialog
    // must now stay closed, because a name is stored.
    for (const auto& root : engine.world().roots()) Object::destroy(root);
    frame();
    startScreens();
    ui().OpenRanking();
    frame();
    EXPECT_FALSE(shown("inputNameDialog"));
    EXPECT_EQ(own().nameTxt->text(), "Ann");
}

// Before a name is typed the player's id is empty, just like the id of the entry cleared below, so
// comparing ids alone would take both for the player. With 95 gold the order becomes 100, 95, 90,
// 80: row 1 is the player and row 2 the entry without an id.
TEST_F(RankPanelTest, AnEntryWithoutAnIdIsNeverThePlayersAlsoBeforeTheyHaveOne) {
    GameRes::AddRes(RES_type::GOLD, 95, "test", false, 0, nullptr); // second, between 100 and 90
    startScreens();
    game().rankGlobal = board(3, 100);
    game().rankGlobal.data[1].userId.clear(); // 90 gold, sent without an id
    ASSERT_TRUE(tapWidget("m_BtnRank"));
    ASSERT_EQ(std::string(PlayerPrefsUtil::PlayerId), ""); // no name typed yet

    EXPECT_EQ(row(1).moneyTxt->text(), "95 $");
    EXPECT_EQ(row(2).nameTxt->text(), "Player1");
    EXPECT_EQ(row(2).moneyTxt->text(), "90 $"); // its own gold, not the player's balance
    ASSERT_EQ(game().rankGlobal.data.size(), 4u);

    typeName("Ann");
    EXPECT_EQ(row(1).nameTxt->text(), "Ann");
    EXPECT_EQ(row(2).nameTxt->text(), "Player1"); // the name went to the player's entry alone
    EXPECT_EQ(game().rankGlobal.data.size(), 4u);
}

// Covers both edges of the length rule: 0 and 12 characters are refused, 11 are accepted.
TEST_F(RankPanelTest, ANameMustHaveOneToElevenCharacters) {
    const struct {
        const char* typed;
        const char* warning;
    } cases[] = {{"", "Please enter your name"}, {"TwelveChars!", "Need to be less than 12 characters"}};
    startScreens();
    ui().OpenRanking();
    frame();
    for (const auto& c : cases) {
        typeName(c.typed);
        EXPECT_TRUE(shown("m_WarningName")) << c.typed;
        EXPECT_EQ(warning(), c.warning);
        EXPECT_TRUE(shown("inputNameDialog"));
        EXPECT_EQ(std::string(PlayerPrefsUtil::PlayerName), "");
        // The warning has to be gone after 2.1 s, which also lets the next case start with it
        // hidden.
        runFor(2.1);
        EXPECT_FALSE(shown("m_WarningName"));
    }
    // Eleven characters but twelve bytes in UTF-8, as É takes two: a check that counted bytes
    // would refuse this name.
    typeName("ÉlevenChars");
    EXPECT_EQ(std::string(PlayerPrefsUtil::PlayerName), "ÉlevenChars");
}

TEST_F(RankPanelTest, ARefreshSurvivesAServerThatIsDownOrSendsRubbish) {
    // Refresh needs an ApiManager to send its requests, so one is created ahead of the screens.
    Object::create("ApiManager")->add<ApiManager>();
    startScreens();
    PlayerPrefsUtil::PlayerName = "Ann";
    game().rankGlobal = board(30, 5000);
    ui().OpenRanking();
    frame();
    ASSERT_EQ(rowsShown(), 30u); // counted before the player's own entry joins the list
    const std::size_t countryAsk = http.held.size();
    ASSERT_TRUE(tapWidget("Refresh")); // within 180 s: the held list again, no request
    EXPECT_TRUE(panel().isLoadGlobalData);
    EXPECT_EQ(http.held.size(), countryAsk);
    EXPECT_EQ(rowsShown(), 31u); // now the rows that are there count too
    // Past the 180 s after the last reply, as if the panel had stayed open that long.
    const auto staleAgain = [&] { panel().preloadTime -= RankPanel::kFreshSeconds + 1; };
    staleAgain();
    const std::size_t before = http.held.size();
    // Four ways to fail: an error status, a body that is not JSON, JSON whose name is a number,
    // and no response at all. After each the loading panel must close and the 31 rows must stay.
    const HttpResponse replies[] = {{.status = 500, .body = "down"},
                                    {.status = 200, .body = "<html>busy</html>"},
                                    {.status = 200, .body = R"({"data":[{"name":7}]})"},
                                    {.status = 0, .body = ""}};
    for (const auto& reply : replies) {
        ASSERT_TRUE(tapWidget("Refresh"));
        EXPECT_TRUE(shown("loadingPanel"));
        // Also guarantees that the list is not empty, so size() - 1 below cannot wrap.
        ASSERT_GT(http.held.size(), before);
        http.answer(http.held.size() - 1, reply);
        runFor(3.1);
        EXPECT_FALSE(shown("loadingPanel")) << reply.body;
        EXPECT_EQ(rowsShown(), 31u) << reply.body;
        // Without this the next tap could count as fresh and show the held list instead of sending
        // a request.
        staleAgain();
    }
    // A good reply for the world tab that comes back after the country tab was chosen fills nothing.
    ASSERT_TRUE(tapWidget("Refresh"));
    ASSERT_TRUE(tapWidget("countryBtn"));
    http.answer(http.held.size() - 1, {.status = 200, .body = R"({"data":[{"userId":"x","name":"Late","money":9}]})"});
    frame();
    // Goes through all children, the inactive ones too, so a late name in a hidden row is found as
    // well.
    for (std::size_t k = 0; k < panel().content->object().childCount(); ++k) EXPECT_NE(row(k).nameTxt->text(), "Late");
    ASSERT_TRUE(tapWidget("worldBtn"));
    ASSERT_TRUE(tapWidget("backBtn"));
    EXPECT_FALSE(shown("rankingPanel"));
}

} // namespace
} // namespace velmora::testing
