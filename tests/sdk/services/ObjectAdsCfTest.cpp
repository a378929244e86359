/*
 * Checks how the ad configuration reads its compact texts and remote JSON, what it keeps when they
 * are malformed, and that saved settings load back alike. Many settings exist twice, as a text and
 * as the lists or numbers parsed from it, and setting the text does not update the rest. Tests
 * therefore assign the text and then call its parser, as a caller must. saveAllConfig() and
 * loadFromPlayerPrefs() carry the values through the preferences, where a second object can pick
 * them up.
 */
#include "sdk/services/ObjectAdsCf.h"

#include "platform/core/Json.h"
#include "platform/io/Prefs.h"
#include "tests/sdk/services/ServicesFixture.h"

#include <gmock/gmock.h>

#include <limits>

namespace korvel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ObjectAdsCfTest : public ServicesFixture {};

TEST_F(ObjectAdsCfTest, StepTextsFillTheRotationAndFallbackLists) {
    const struct {
        const char* text;
        std::vector<int> circle;
        std::vector<int> fallback;
    } cases[] = {
        {"cir:3,8#re:0", {3, 8}, {0}},
        {"#cir:5,x,6#", {5, 6}, {99}},            // the fallback keeps what it held
        {"cir:1#cir:2#re: 4 , -5", {2}, {4, -5}}, // a second cir: replaces, blanks and signs read
        {"", {77}, {99}},                         // empty changes nothing
    };
    for (const auto& c : cases) {
        ObjectAdsCf config;
        // 77 and 99 occur in none of the texts, so finding them afterwards means that the list was
        // left alone and not filled again.
        config.fullStepShowCircle = {77};
        config.fullStepShowRe = {99};
        config.parSerStepFull(std::string(c.text));
        EXPECT_EQ(config.fullStepShowCircle, c.circle) << c.text;
        EXPECT_EQ(config.fullStepShowRe, c.fallback) << c.text;
    }
}

TEST_F(ObjectAdsCfTest, IntervalsKeepOnlyUsableEntriesAndSaveWhatSurvived) {
    ObjectAdsCf config;
    // One of the four entries survives: "5,5,3" has a start equal to its end, the next is empty,
    // and "7,3,1" runs backwards.
    config.clIntervalnumover = "1,5,2;5,5,3;;7,3,1";
    config.parserIntervalnumoverShow(config.clIntervalnumover, false);
    config.fullIntervalnumover = config.clIntervalnumover;
    ASSERT_EQ(config.clListIntervalShow.size(), 1u);
    config.saveAllConfig();
    // This text is written from the parsed list, so the dropped entries are gone. The other was
    // never parsed here and is saved as it stood.
    EXPECT_EQ(prefs().getString("cf_clNumover"), "1,5,2");
    EXPECT_EQ(prefs().getString("cf_fullNumover"), "1,5,2;5,5,3;;7,3,1");
}

TEST_F(ObjectAdsCfTest, SaveAndLoadGiveTheSameConfigurationIncludingTheBannerVersion) {
    ObjectAdsCf saved;
    saved.bnTimeStartShow = 42;
    saved.verShowBanner = 24; // was written and never read back, so the next save wrote 0 over it
    saved.stepShowGift = "cir:6#re:1";
    saved.parSerStepGift(saved.stepShowGift);
    // The first number is the type and the sixth the delta time, which gives the 3 and the 8
    // expected below.
    saved.cfFullRw = "3,4,5,6,7,8,9";
    saved.parserFullRw(saved.cfFullRw);
    saved.saveAllConfig();
    // A second object, so the values can come only from the preferences.
    ObjectAdsCf loaded;
    loaded.loadFromPlayerPrefs();
    EXPECT_EQ(loaded.bnTimeStartShow, 42);
    EXPECT_EQ(loaded.verShowBanner, 24);
    EXPECT_THAT(loaded.giftStepShowCircle, ElementsAre(6));
    EXPECT_EQ(loaded.fullRwDeltatime, 8);
    EXPECT_EQ(loaded.fullRwType, 3);
}

TEST_F(ObjectAdsCfTest, AStoredBannerStepOfNothingFallsBackToTheBuiltInOrder) {
    // A step text that names no number at all; both lists must still end up usable.
    prefs().setString("cf_step_banner", "re:");
    ObjectAdsCf config;
    config.loadFromPlayerPrefs();
    EXPECT_THAT(config.bnStepShowCircle, ElementsAre(3));
    EXPECT_THAT(config.bnStepShowRe, ElementsAre(0));
}

TEST_F(ObjectAdsCfTest, CopyingOntoItselfChangesNothing) {
    ObjectAdsCf config;
    auto day = std::make_shared<DayActiveCondition>();
    day->dayStart = 1;
    day->dayEnd = 5;
    config.fullDayActiveCon = {day};
    config.fullDeltatime = 1234;
    // A copy that emptied its own lists before reading the source's would lose the day range here,
    // as both are the same object.
    config.coppyFromOther(&config);
    EXPECT_EQ(config.fullDayActiveCon.size(), 1u);
    EXPECT_EQ(config.fullDeltatime, 1234);
    config.saveAllConfig();
    // Start and end day, then two settings that were left at 0.
    EXPECT_EQ(prefs().getString("cf_full_dayactive"), "1,5,0,0");
}

TEST_F(ObjectAdsCfTest, TheInterstitialCopyTakesTheInterstitialPacingAndNothingElse) {
    ObjectAdsCf source("us", "camp");
    source.fullTotalOfday = 9;
    source.fullDeltatime = 45000;
    source.stepShowFull = "cir:60#re:1";
    source.parSerStepFull(source.stepShowFull);
    source.cfFullRw = "1,2,3,4,5,6";
    source.parserFullRw(source.cfFullRw);
    // A banner setting, which this copy must leave out: the target keeps its own 1.
    source.bnSessionShow = 7;
    ObjectAdsCf target;
    target.copyCfFullFromOther(source);
    EXPECT_EQ(target.fullTotalOfday, 9);
    EXPECT_EQ(target.fullDeltatime, 45000);
    EXPECT_EQ(target.stepShowFull, "cir:60#re:1");
    EXPECT_THAT(target.fullStepShowCircle, ElementsAre(60));
    EXPECT_EQ(target.cfFullRw, "1,2,3,4,5,6");
    // The parsed value comes along with its text, so the target needs no parse of its own.
    EXPECT_EQ(target.fullRwDeltatime, 6);
    EXPECT_EQ(target.bnSessionShow, 1);
}

TEST_F(ObjectAdsCfTest, ActiveDayRangesFromTheRemoteObject) {
    // A range that runs backwards, one of "0,0" and a key without numbers give no record, while a
    // single day such as "2,2" does. One key may hold several ranges: "1,3;7,9" makes two records.
    const struct {
        const char* json;
        std::size_t records;
    } cases[] = {
        {R"({"9,3":{"dtShow":5}})", 0},
        {R"({"0,0":{"dtShow":5}})", 0},
        {R"({"2,2":{"dtShow":5}})", 1},
        {R"({"1,3;7,9":{"dtShow":5,"dCall":2},"x":{}})", 2},
    };
    for (const auto& c : cases) {
        ObjectAdsCf config;
        // An index left over from an earlier list, to show that the parse resets it.
        config.fullDayActiveIdx = 7;
        const auto json = parseJson(c.json);
        config.parserDayActive(&*json);
        EXPECT_EQ(config.fullDayActiveCon.size(), c.records) << c.json;
        // Rebuilt without a range that holds today, the old index would name an unrelated range.
        EXPECT_EQ(config.fullDayActiveIdx, -1) << c.json;
    }
}

TEST_F(ObjectAdsCfTest, AMalformedActiveDayOrSpecialValueFailsAfterWhatCameBefore) {
    ObjectAdsCf config;
    const auto days = parseJson(R"({"1,3":{"dtShow":5},"4,6":null})");
    EXPECT_THROW(config.parserDayActive(&*days), std::exception);
    // The range "4,6" is added before its null settings are read, so it counts although the parse
    // fails there. The first range is complete: 5 seconds are held as 5000 ms.
    EXPECT_EQ(config.fullDayActiveCon.size(), 2u);
    EXPECT_EQ(config.fullDayActiveCon[0]->deltaTime, 5000);

    config.specialData = R"([{"start":1,"end":2,"delta":3}])";
    // The first condition is good and the 7 after it is no object, so the failure comes halfway
    // through the array.
    const auto special = parseJson(R"({"type":1,"data":[{"start":5},7]})");
    EXPECT_THROW(config.parSerSpecial(&*special), std::exception);
    // Left whole: a half-written array would be saved and fail at the next start.
    EXPECT_EQ(config.specialData, R"([{"start":1,"end":2,"delta":3}])");
    // The measure goes back to the session count before its own value is read.
    const auto badType = parseJson(R"({"type":"often","data":[{"start":5}]})");
    EXPECT_THROW(config.parSerSpecial(&*badType), std::exception);
    EXPECT_EQ(config.specialType, 0);
}

TEST_F(ObjectAdsCfTest, SpecialConditionsWriteEscapedTextsThatReadBack) {
    ObjectAdsCf config;
    const auto special =
        parseJson(R"({"data":[{"start":1,"end":9,"delta":2,"full":"cir:\"3\"#re:0","gift":"abc"},null]})");
    config.parSerSpecial(&*special);
    ASSERT_EQ(config.listSpecialShow.size(), 2u);
    // The quotes inside the step text are escaped, without which the saved array could not be read
    // again. The null entry becomes a condition of zeros and still takes its place.
    EXPECT_EQ(config.specialData,
              R"([{"start":1,"end":9,"delta":2,"full":"cir:\"3\"#re:0"},{"start":0,"end":0,"delta":0}])");
    ObjectAdsCf reread;
    reread.parSerSpecialStep(config.specialData);
    ASSERT_EQ(reread.listSpecialShow.size(), 2u);
    EXPECT_EQ(reread.listSpecialShow[0].stepFull, "cir:\"3\"#re:0");
    // reread holds two conditions when the loop starts, so an empty list shows that a bad text
    // clears what was there. In the third text even the good first entry is given up.
    for (const char* stored : {"{\"start\":1}", "[1,2]", "[{\"start\":1},\"x\"]", "not json"}) {
        reread.parSerSpecialStep(std::string(stored));
        EXPECT_THAT(reread.listSpecialShow, IsEmpty()) << stored;
    }
}

TEST_F(ObjectAdsCfTest, SecondsBecomeMillisecondsWithoutWrapping) {
    EXPECT_EQ(secondsToMillis(30), 30000);
    // 3,000,000 s would be 3,000,000,000 ms, above the int limit of 2,147,483,647, so the result
    // stops at the limit.
    EXPECT_EQ(secondsToMillis(3'000'000), std::numeric_limits<int>::max());
    EXPECT_EQ(secondsToMillis(-3'000'000), std::numeric_limits<int>::min());
    DayActiveCondition day;
    // The last second that fits: 2147483 * 1000 = 2147483000. One second more would be 2147484000
    // and stops at the limit.
    day.fromStringData("1,5,2147483,3");
    EXPECT_EQ(day.deltaTime, 2147483000);
    day.fromStringData("1,5,2147484,3");
    EXPECT_EQ(day.deltaTime, std::numeric_limits<int>::max());
}

TEST_F(ObjectAdsCfTest, LookUpsFindTheirRanges) {
    ObjectAdsCf config;
    // The "&" at the end adds no third range.
    config.parserFullStepLevelShow(std::string("1;10;cir:3#re:0&5;20;cir:8#re:1&"));
    ASSERT_EQ(config.fullListStepLevelShow.size(), 2u);
    // Levels 5 to 10 lie in both ranges, and the one that comes first in the list is returned; 15
    // lies in the second alone.
    EXPECT_EQ(config.GetStepLevelShowfull(7)->endLevel, 10);
    EXPECT_EQ(config.GetStepLevelShowfull(1)->endLevel, 10) << "both ends belong to a step range";
    EXPECT_EQ(config.GetStepLevelShowfull(10)->endLevel, 10);
    EXPECT_EQ(config.GetStepLevelShowfull(15)->endLevel, 20);
    EXPECT_EQ(config.GetStepLevelShowfull(25), nullptr);
    // The list of days is empty, so this index points past its end and must give null and not an
    // access.
    config.fullDayActiveIdx = 2;
    EXPECT_EQ(config.getDayImpact(), nullptr);
    DayActiveCondition day{.dayStart = 1, .dayEnd = 2, .deltaTime = 500};
    // The delta is written in whole seconds, so 500 ms becomes 0. toString() also changes the
    // object: deltaTime is 0 afterwards, matching the text.
    EXPECT_EQ(day.toString(), "1,2,0,0");
    EXPECT_EQ(day.deltaTime, 0);
}

} // namespace
} // namespace korvel::testing
