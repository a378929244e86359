/*
 * Checks how a JSON catalogue of promoted games is taken in, kept as text in preferences, rotated,
 * listed and filtered by clicks, and how related records survive conversion to text and back. The
 * fixture tests pass built JSON to parserPromo or write it straight to "cf_game_promo", then
 * compare what the helper returns with what the preference keys hold. Helper, manager and
 * preferences are reached through shared access points, so tests seed or clear the state they rely
 * on before acting. The last fixture test sends damaged versions of the same texts through the
 * same calls.
 */
#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "sdk/core/MoreGameOb.h"
#include "sdk/core/PromoGameOb.h"
#include "sdk/services/ServiceLinks.h"
#include "tests/sdk/core/DeviceServicesFixture.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

namespace korvel {
namespace {

// An empty name or icon means "derive it from pkg", so this cannot produce a game whose name or
// icon is empty. The object has exactly six keys, a count that the stored-text test relies on.
std::string gameJson(const std::string& pkg, const std::string& name = "", const std::string& icon = "") {
    JsonValue game = JsonValue::object();
    game.set("pkg", pkg);
    game.set("name", name.empty() ? "Game " + pkg : name);
    game.set("appid", "id" + pkg);
    game.set("icon", icon.empty() ? "http://127.0.0.1:9/" + pkg + ".png" : icon);
    game.set("link", "");
    game.set("des", "A game");
    return game.dump();
}

// The games must already be serialized JSON, because they are joined with commas and inserted
// without escaping. Doubled braces are fmt's escape for literal ones: version 2 with no games
// gives {"ver":2,"games":[]}.
std::string catalogue(int ver, const std::vector<std::string>& games) {
    std::string joined;
    for (const auto& g : games) joined += (joined.empty() ? "" : ",") + g;
    return fmt::format(R"({{"ver":{},"games":[{}]}})", ver, joined);
}

class PromoCatalogue : public testing::DeviceServicesFixture {
protected:
    PromoCatalogue() {
        build(false);
        frame();
    }
    // Dereferences the singleton unchecked, so the constructor's build and frame must have created
    // it first.
    FIRhelper& fir() { return *FIRhelper::Instance; }
    void load(const std::vector<std::string>& pkgs, int ver = 1) {
        std::vector<std::string> games;
        for (const auto& p : pkgs) games.push_back(gameJson(p));
        fir().parserPromo(catalogue(ver, games));
    }
    // Returns "-" when no game is current, so a comparison fails with a readable value instead of
    // dereferencing null.
    std::string current() { return fir().gamePromoCurr ? fir().gamePromoCurr->pkg : "-"; }
    Prefs& store() { return Prefs::current(); }
};

// "mem_game_will_promo" names the game after the current one. With a, b and c loaded, a is current
// and b is stored; each nextGamePromo moves both on by one, so when c is current the stored name
// has wrapped round to a.
TEST_F(PromoCatalogue, GamesRotateOverTheUnclickedOnesAndAClickMovesOn) {
    load({"a.game", "b.game", "c.game"});
    EXPECT_EQ(current(), "a.game");
    EXPECT_EQ(store().getString("mem_game_will_promo", ""), "b.game");
    EXPECT_EQ(fir().nextGamePromo()->pkg, "b.game");
    EXPECT_EQ(store().getString("mem_game_will_promo", ""), "c.game");
    EXPECT_EQ(fir().nextGamePromo()->pkg, "c.game");
    EXPECT_EQ(store().getString("mem_game_will_promo", ""), "a.game");

    fir().onClickPromoGame(fir().gamePromoCurr);
    EXPECT_EQ(links.opened().back(), "market://details?id=c.game");
    EXPECT_TRUE(sentEvent("click_promo"));
    EXPECT_NE(current(), "c.game");
    // Four steps over the two games still unclicked pass the place of c more than once, so a skip
    // that worked only on the first pass would be caught.
    for (int i = 0; i < 4; ++i) EXPECT_NE(fir().nextGamePromo()->pkg, "c.game");

    // These clicks use objects freshly parsed from JSON, not the helper's current one, so a click
    // has to be recognised by the game's data and not by object identity.
    fir().onClickPromoGame(fir().getGameObFromData(*parseJson(gameJson("a.game"))));
    fir().onClickPromoGame(fir().getGameObFromData(*parseJson(gameJson("b.game"))));
    EXPECT_EQ(fir().nextGamePromo(), nullptr);
    const auto list = fir().getListGamePromo(3);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u); // every game clicked: the clicked ones, in order from the stored start
}

TEST_F(PromoCatalogue, TheListOfOtherGamesStartsWhereTheLastOneEnded) {
    load({"g0.game", "g1.game", "g2.game", "g3.game", "g4.game"});
    // Starting at index 4 of five games, three entries are taken at 4, 0 and 1. The index stored
    // afterwards is the next unused one, (4 + 3) % 5 = 2.
    store().setInt("mem_idx_promo_ed", 4);
    const auto list = fir().getListGamePromo(3);
    ASSERT_TRUE(list);
    std::vector<std::string> pkgs;
    for (const auto& g : *list) pkgs.push_back(g->pkg);
    EXPECT_EQ(pkgs, (std::vector<std::string>{"g4.game", "g0.game", "g1.game"}));
    EXPECT_EQ(store().getInt("mem_idx_promo_ed", -1), 2);
    // Replacing the stored text is enough to make both calls return null, so neither may answer
    // from the five games loaded earlier.
    store().setString("cf_game_promo", "");
    EXPECT_FALSE(fir().getListGamePromo(3));
    EXPECT_EQ(fir().nextGamePromo(), nullptr);
}

TEST_F(PromoCatalogue, OnlyTheListOfOtherGamesLeavesOutThePromotionPictures) {
    auto game = parseJson(gameJson("p.game"));
    game->set("ad_h", "http://127.0.0.1:9/h.png");
    game->set("ad_v", "http://127.0.0.1:9/v.png");
    // Writes the preference directly, without parserPromo, so both getters below have to work from
    // the stored text alone.
    store().setString("cf_game_promo", catalogue(1, {game->dump()}));
    const auto list = fir().getListGamePromo(1);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front()->pkg, "p.game");
    EXPECT_EQ(list->front()->imgH, "");
    EXPECT_EQ(list->front()->imgV, "");
    const auto current = fir().getGamePromo();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->imgH, "http://127.0.0.1:9/h.png");
    EXPECT_EQ(current->imgV, "http://127.0.0.1:9/v.png");
}

TEST_F(PromoCatalogue, ARemoteListReplacesTheStoredOneOnlyWithAHigherVersionOrANewGame) {
    load({"a.game", "b.game"}, 1);
    store().setString("mem_game_will_ntpromo", "b.game");
    // The cases run in order and build on each other. The first raises the version from 1 to 2,
    // which replaces the list and clears the pending name. The second has the same version but
    // adds n.game, so it replaces the list and keeps the name. The third only renames a known game
    // and the fourth is empty, so neither changes anything.
    const struct {
        int ver;
        std::vector<std::string> games;
        bool replaced;
        bool cleared;
    } cases[] = {
        {2, {gameJson("a.game", "A2"), gameJson("b.game")}, true, true},
        {2, {gameJson("a.game"), gameJson("b.game"), gameJson("n.game")}, true, false},
        {2, {gameJson("a.game", "Renamed"), gameJson("b.game")}, false, false},
        {2, {}, false, false},
    };
    for (const auto& c : cases) {
        // Seeded again in each round because a replacement by a higher version clears it, which
        // would make the next round's check meaningless.
        store().setString("mem_game_will_ntpromo", "b.game");
        const std::string before = store().getString("cf_game_promo", "");
        fir().parserPromo(catalogue(c.ver, c.games));
        const std::string after = store().getString("cf_game_promo", "");
        EXPECT_EQ(after != before, c.replaced) << c.games.size();
        EXPECT_EQ(store().getString("mem_game_will_ntpromo", "").empty(), c.cleared) << c.games.size();
    }
    // A game without a required key ends the parse.
    EXPECT_THROW(fir().parserPromo(R"({"ver":9,"games":[{"pkg":"x"}]})"), std::exception);
}

TEST_F(PromoCatalogue, StoredTextKeepsQuotesBackslashesAndOtherTextAsGiven) {
    // Mixes characters that JSON must escape with multi-byte and markup text. The name is compared
    // after a plain parse of the stored text and again through the helper, so double escaping on
    // either path would show.
    const std::string name = "Run \"fast\" \\ Ünïcode 🏃 <b>&";
    fir().parserPromo(catalogue(1, {gameJson("q.game", name)}));
    const auto stored = parseJson(store().getString("cf_game_promo", ""));
    ASSERT_TRUE(stored);
    const auto& games = *stored->find("games")->asArray();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(*games[0].find("name")->asString(), name);
    EXPECT_EQ(games[0].size(), 6u); // no promotion images: no "ad_h" or "ad_v"
    EXPECT_EQ(fir().getGamePromo()->name, name);
}

TEST_F(PromoCatalogue, OldAndMisshapenClickRecordsAreDropped) {
    const std::int64_t now = ServiceLinks::realTimeMillis();
    // Records are "package,milliseconds" joined by ";". The limit is one day, 86,400,000 ms:
    // old.game is one millisecond past it, the time of bad.game is not a number, and "x" has no
    // time at all. Rewriting also loses the leading ";".
    store().setString("mem_game_promo_click",
                      fmt::format(";fresh.game,{};old.game,{};bad.game,12x;x", now - 1000, now - 86'400'001));
    fir().checkOvertimePromoClick();
    EXPECT_EQ(store().getString("mem_game_promo_click", ""), fmt::format("fresh.game,{}", now - 1000));
    const std::string kept = store().getString("mem_game_promo_click", "");
    fir().checkOvertimePromoClick();
    EXPECT_EQ(store().getString("mem_game_promo_click", ""), kept); // nothing expired: unchanged
}

TEST_F(PromoCatalogue, AClickTextWithNothingExpiredStaysAsItIs) {
    const std::int64_t now = ServiceLinks::realTimeMillis();
    // The text begins with ";", so its first part is empty: that is no record, and nothing expired.
    const std::string cases[] = {fmt::format(";com.x.bb,{}", now - 1000),
                                 fmt::format(";a.game,{};b.game,{}", now - 86'400'000, now),
                                 fmt::format(";a.game,{};;x", now)};
    // A misshapen part alone does not cause a rewrite: the third text keeps its empty part and its
    // "x", which the previous test sees dropped when another record has expired. The second text
    // puts a.game exactly 86,400,000 ms back, one millisecond younger than the record lost there.
    for (const auto& stored : cases) {
        store().setString("mem_game_promo_click", stored);
        fir().checkOvertimePromoClick();
        EXPECT_EQ(store().getString("mem_game_promo_click", ""), stored);
    }
}

TEST_F(PromoCatalogue, TheMoreGamesListIsStoredAndReadBackOnlyWhenItsIdRises) {
    auto& manager = *SDKManager::Instance;
    manager.listMoreGame.clear();
    const std::string remote =
        R"({"id":3,"games":[{"name":"Run","icon":"i","gameId":"g","playAbleAds":"a","isStatic":1,"linkStore":""}]})";
    fir().parserMoregame(remote);
    EXPECT_EQ(store().getString("my_more_game_data_mem", ""), "name:Run,icon:i,gid:g,play:0,stic:1,ads:a");
    EXPECT_EQ(store().getInt("my_more_game_id_mem", 0), 3);
    // Emptied by hand so that a refused parse can be told from an accepted one: the list stays
    // empty only if the repeated id 3 is ignored. loadMoreGame then has to refill it from the
    // stored text.
    manager.listMoreGame.clear();
    fir().parserMoregame(remote); // the same id: nothing
    EXPECT_TRUE(manager.listMoreGame.empty());
    manager.loadMoreGame();
    ASSERT_EQ(manager.listMoreGame.size(), 1u);
    EXPECT_EQ(manager.listMoreGame[0].isStatic, 1);
}

TEST(MoreGameText, ReadsBackItsOwnFormAndRefusesShortOrNonNumericTexts) {
    MoreGameOb game{"Run", "i", "g", 0, 1, "a", ""};
    MoreGameOb back;
    ASSERT_TRUE(back.fromString(game.ToString()));
    EXPECT_EQ(back.ToString(), game.ToString());
    // The three texts fail for different reasons: six parts that are all empty, a "play" value
    // that is not a number, and only three parts. A new object is used for each, so nothing
    // carries over.
    for (const char* bad : {",,,,,", "name:R,icon:i,gid:g,play:x,stic:1,ads:a", "name:Run,icon:i"})
        EXPECT_FALSE(MoreGameOb().fromString(bad)) << bad;
    MyOpenAdsOb ad{7, "http://x", "pkg", nullptr};
    MyOpenAdsOb adBack;
    ASSERT_TRUE(adBack.fromString(ad.ToString()));
    EXPECT_EQ(adBack.ToString(), "id:7,link:http://x,gid:pkg");
    EXPECT_FALSE(MyOpenAdsOb().fromString("id:seven,link:http://x"));
    PromoGameOb promo;
    // Empty parts keep their place, so "b" is found at index 2, not 1. Indexes outside the list,
    // here -1 and 3, give an empty string.
    promo.setImg("a,,b");
    EXPECT_EQ(promo.getImg(-1), "");
    EXPECT_EQ(promo.getImg(1), "");
    EXPECT_EQ(promo.getImg(2), "b");
    EXPECT_EQ(promo.getImg(3), "");
}

/// Cuts, repeats and swaps characters of a text.
std::string mutate(std::string text, Random& random) {
    const int edits = random.range(1, 6);
    // An erase can use up the whole text, and then there is no valid position left to pick, so the
    // loop stops early.
    for (int i = 0; i < edits && !text.empty(); ++i) {
        // The position must stay below the size because one branch writes text[at], so this
        // depends on range leaving out its upper bound.
        const auto at = static_cast<std::size_t>(random.range(0, static_cast<int>(text.size())));
        switch (random.range(0, 4)) {
        case 0: text.erase(at, static_cast<std::size_t>(random.range(1, 8))); break;
        case 1: text.insert(at, 1, "\"\\,;:{}[]0x-"[random.range(0, 12)]); break;
        case 2: text[at] = static_cast<char>(random.range(0, 256)); break;
        default: text.insert(at, text.substr(at, static_cast<std::size_t>(random.range(1, 12)))); break;
        }
    }
    return text;
}

TEST_F(PromoCatalogue, MutatedCataloguesAndStoredTextsCrashNothing) {
    Random random(20261229);
    const std::string remote = catalogue(1, {gameJson("a.game"), gameJson("b.game", "B", "u1,u2"), gameJson("c.game")});
    load({"a.game", "b.game", "c.game"});
    const std::string stored = store().getString("cf_game_promo", "");
    const std::string more =
        R"({"id":5,"btMore":"http://127.0.0.1:9/more.png","games":[{"name":"Run","icon":"i","gameId":"g","playAbleAds":"a","isStatic":1,"linkStore":"l"}]})";
    const std::string moreText = "name:Run,icon:i,gid:g,play:0,stic:1,ads:a;name:Two,icon:j,gid:h,play:1,stic:0,ads:b";
    for (int round = 0; round < 400; ++round) {
        // Both stored versions go back to 0 in each round. Otherwise the more-games id 5, once
        // accepted, would make later rounds skip that parse.
        store().setInt("mem_ver_gamepromo", 0);
        store().setInt("my_more_game_id_mem", 0);
        store().setString("cf_game_promo", mutate(stored, random));
        store().setString("mem_game_will_promo", mutate("b.game", random));
        store().setString("mem_game_promo_click", mutate(";a.game,1;b.game,2", random));
        store().setString("my_more_game_data_mem", mutate(moreText, random));
        // The range deliberately goes below zero and past the three games, so the list has to cope
        // with a start index that fits no entry.
        store().setInt("mem_idx_promo_ed", random.range(-5, 10));
        fir().gamePromoCurr.reset();
        try {
            fir().parserPromo(mutate(remote, random));
        } catch (const std::exception&) {
            // The remote parse reports a bad catalogue this way.
        }
        try {
            fir().parserMoregame(mutate(more, random));
        } catch (const std::exception&) {
        }
        // From here on nothing is caught: only the two remote parses may throw, while damaged
        // stored text must be handled without an exception, or the test fails.
        fir().getGamePromo();
        fir().nextGamePromo();
        (void)fir().getGameHasIcon();
        fir().getListGamePromo(random.range(0, 6));
        fir().checkOvertimePromoClick();
        SDKManager::Instance->loadMoreGame();
        MoreGameOb().fromString(mutate(moreText, random));
        MyOpenAdsOb().fromString(mutate("id:1,link:http://x,gid:y", random));
        frame();
    }
    SUCCEED();
}

} // namespace
} // namespace korvel
