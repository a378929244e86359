/*
 * Checks what the SDK keeps between runs: typed preferences, resource balances, level counters and
 * whole files. The tests write through one side and read through the other, either the SDK's
 * accessors or the raw keys in prefs, so key names and stored values are pinned along with the
 * results. Delayed balance changes also need an SDKManager object in the scene and game time that
 * the test advances.
 */
#include "sdk/core/FileHandler.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/core/SDKManager.h"
#include "tests/sdk/core/SdkFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <regex>

namespace korvel {
namespace {

using StoredPrefs = testing::SdkFixture;

TEST_F(StoredPrefs, AFreshInstallReadsTheDefaultsAndStoresNothing) {
    EXPECT_EQ(int(PlayerPrefsUtil::CountXnSpin), 3);
    EXPECT_EQ(int(PlayerPrefsUtil::CountXnStock), 3);
    EXPECT_EQ(int(PlayerPrefsUtil::CountTutBuilding), 1);
    EXPECT_EQ(int(PlayerPrefsUtil::PlayerTopGlobal), -1);
    EXPECT_EQ(int(PlayerPrefsUtil::IsMan), 0);
    EXPECT_EQ(int(PlayerPrefsUtil::isShowRate), 1);
    EXPECT_EQ(std::string(PlayerPrefsUtil::PlayerName), "");
    // Reading a default must not write it, or a default changed later would not reach players who
    // had already read the old one.
    EXPECT_FALSE(prefs.hasKey("count_xnspin"));
    PlayerPrefsUtil::MusicSetting = 1;
    EXPECT_EQ(prefs.getInt("MusicSetting", 0), 1);
}

// A GUID in this form has 32 lower-case hex digits and 4 hyphens, so the three letters of the name
// and 36 more make 39.
TEST_F(StoredPrefs, ThePlayerIdGetsAGuidBehindTheName) {
    PlayerPrefsUtil::PlayerId = "Ann";
    const std::string id = PlayerPrefsUtil::PlayerId;
    EXPECT_EQ(id.size(), 39u);
    EXPECT_TRUE(std::regex_match(id, std::regex("Ann[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
}

TEST_F(StoredPrefs, BalancesReadWithTheirDefault) {
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 0);
    EXPECT_FALSE(prefs.hasKey("game_res_gold"));
    // A default other than 0 is kept by the read that uses it: the next call passes 0 and still
    // gets 100.
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 100), 100);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 100);
    // A stored marker counts as no balance at all, so the caller's default comes back instead of
    // the marker.
    prefs.setInt("game_res_heart", GameRes::kAbsentMarker);
    EXPECT_EQ(GameRes::getRes(RES_type::HEART, 0), 0);
}

// An overdraft empties the balance instead of being refused: 30 - 50 answers false and stores 0.
// The delayed form reports the sum before that floor, here -20, which is why the table holds
// stored and reportedAfter apart.
TEST_F(StoredPrefs, ChangesKeepTheOverdraftRuleAndNeverWrap) {
    const struct {
        int before;
        int value;
        bool answer;
        int stored;
        int reportedAfter;
    } cases[] = {
        {30, -50, false, 0, -20},
        {30, 20, true, 50, 50},
        {30, 0, true, 30, 30},
        {30, -30, true, 0, 0},
        {INT_MAX - 5, 100, true, INT_MAX, INT_MAX}, // a large credit is capped, never negative
        {INT_MAX, INT_MAX, true, INT_MAX, INT_MAX},
        {10, INT_MIN, false, 0, INT_MIN + 10},
    };
    spawn<SDKManager>("SDKManager"); // hosts the delayed form
    for (const auto& c : cases) {
        prefs.setInt("game_res_gold", c.before);
        EXPECT_EQ(GameRes::AddRes(RES_type::GOLD, c.value, "test", true, 0, nullptr), c.answer) << c.before;
        EXPECT_EQ(prefs.getInt("game_res_gold", -1), c.stored) << c.before << " + " << c.value;

        // The immediate call has already changed the balance, so the delayed form needs the
        // starting value again.
        prefs.setInt("game_res_gold", c.before);
        std::pair<int, int> seen{-1, -1};
        // The delayed form answers true even for an overdraft; the callback is where the caller
        // learns of the shortfall.
        EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, c.value, "test", false, 0.1f, [&](int before, int after) {
            seen = {before, after};
        }));
        runFor(0.2);
        EXPECT_EQ(seen, (std::pair<int, int>{c.before, c.reportedAfter})) << c.before << " + " << c.value;
        EXPECT_EQ(prefs.getInt("game_res_gold", -1), c.stored);
    }
}

TEST_F(StoredPrefs, ADelayedChangeWaitsForGameTimeAndReportsTheSum) {
    spawn<SDKManager>("SDKManager");
    prefs.setInt("game_res_gold", INT_MAX - 5);
    std::pair<int, int> seen{-1, -1};
    EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, 200, "", false, 1.5f, [&](int b, int a) { seen = {b, a}; }));
    // 1.4 s falls short of the 1.5 s delay, and the next 0.2 s passes it.
    runFor(1.4);
    EXPECT_EQ(seen.first, -1);
    runFor(0.2);
    EXPECT_EQ(seen, (std::pair<int, int>{INT_MAX - 5, INT_MAX}));
    EXPECT_EQ(prefs.getInt("game_res_gold", 0), INT_MAX);
}

TEST_F(StoredPrefs, LevelCountersRiseTogetherAndTheOldKeyMigrates) {
    GameRes::SetLevel(Level_type::Common, 10);
    GameRes::SetLevel(Level_type::Troll, 3);
    // Raising a single type raises the common counter with it, so Troll goes from 3 to 4 and
    // Common from 10 to 11. Raising Common itself adds one, not two.
    GameRes::IncreaseLevel(Level_type::Troll);
    EXPECT_EQ(GameRes::LevelCommon(), 11);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Troll), 4);
    GameRes::IncreaseLevel(Level_type::Common);
    EXPECT_EQ(GameRes::GetLevel(""), 12);
    EXPECT_EQ(prefs.getInt("game_res_lv_cm", 0), 12);

    GameRes::SetLevel(Level_type::Normal, 5);
    prefs.setInt("game_res_level", 12);
    GameRes::transLevelOld2New();
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 12);
    // Migration never lowers a level: the old key's 12 replaced 5, but its 3 leaves 12 standing.
    prefs.setInt("game_res_level", 3);
    GameRes::transLevelOld2New();
    EXPECT_EQ(GameRes::GetLevel("normal"), 12);
    EXPECT_EQ(GameRes::LevelCommon(), 12);
}

TEST_F(StoredPrefs, WholeFilesGoToDiskAndTheirFailuresReachTheCaller) {
    const std::string path = (dir.path() / "bytes.bin").string();
    // The explicit length keeps the zero byte and what follows it; built from the bare literal,
    // the string would end after the a.
    const std::string bytes("a\0b\xff", 4);
    FileHandler::writeBytes(path, bytes);
    EXPECT_TRUE(FileHandler::isExist(path));
    EXPECT_EQ(FileHandler::readBytes(path), bytes);
    EXPECT_TRUE(logged("korvelsdk: writeBytes path=" + path));
    FileHandler::deleteFile(path);
    EXPECT_FALSE(FileHandler::isExist(path));
    EXPECT_THROW((void)FileHandler::readBytes(path), std::system_error);
    EXPECT_THROW(FileHandler::writeBytes((dir.path() / "no" / "such.bin").string(), bytes), std::system_error);
    if (std::filesystem::exists("/dev/full")) { // opens, then refuses every byte as a full disk does
        // Opening succeeds here and the error comes only when bytes are written out, so a writer
        // that checked just the open would lose it.
        EXPECT_THROW(FileHandler::writeBytes("/dev/full", bytes), std::system_error);
    }
}

} // namespace
} // namespace korvel
