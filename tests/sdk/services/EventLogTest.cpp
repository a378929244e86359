#include "tests/sdk/services/ServicesFixture.h"

#include "platform/core/Text.h"
#include "sdk/services/LogEventApi.h"

#include <gmock/gmock.h>

namespace korvel::testing {
namespace {

using ::testing::ElementsAre;

class EventLogTest : public ServicesFixture {
protected:
    void SetUp() override {
        startServices();
        runFor(0.2);
    }
    LogEventApi& log() { return LogEventApi::Instance(); }
    // Only "where" differs between the events of a test, which is what lets arrivedWheres() tell
    // them apart and check their order.
    void send(const char* where) { log().logLevel(1, "m", TypeDif::Easy, LevelPassStatus::Win, 3, where); }
    /// The "where" of every event the server accepted, in arrival order.
    std::vector<std::string> arrivedWheres() {
        // Bodies that are not JSON or have no "where" are passed over, so a comparison of this
        // list does not show them.
        std::vector<std::string> wheres;
        for (const auto& got : eventLog.received())
            if (auto json = parseJson(got.body); json && json->find("where"))
                wheres.push_back(*json->find("where")->asString());
        return wheres;
    }
    std::vector<std::string> fileLines() {
        // A missing file reads as empty text and empty lines are dropped, so no file and an empty
        // file both give no lines, and the line break after the last record adds none.
        return split(data->read(LogEventApi::kFileName).value_or(""), '\n', SplitMode::DropEmpty);
    }
    /// A restart: what was in memory is gone, the file is read again.
    void restart() {
        // The order matters: the old instance goes first, then log() makes the next one at once,
        // so the file is read here and not at some later call of the test.
        LogEventApi::resetInstance();
        log();
    }
};

TEST_F(EventLogTest, FailedEventsSurviveARestartAndDrainInOrderOnceTheServerIsBack) {
    // The three modes share one fixture, so each pass has to end with an empty queue and file;
    // otherwise the next pass would count more than its own three events.
    for (const auto mode :
         {StandinEventLog::Mode::Down, StandinEventLog::Mode::Failing, StandinEventLog::Mode::Rubbish}) {
        eventLog.setMode(mode);
        send("a");
        send("b");
        send("c");
        runFor(0.2);
        ASSERT_EQ(log().listQueueLog.size(), 3u);
        EXPECT_EQ(fileLines().size(), 3u);
        restart();
        // An assertion that stops the test, because front() below must not be called on an empty
        // queue.
        ASSERT_EQ(log().listQueueLog.size(), 3u);
        log().pushMemLog(); // a resend that fails keeps its place
        runFor(0.2);
        // The first send is not counted as a try: one failing resend gives 1, not 2.
        EXPECT_EQ(log().listQueueLog.front().tryCount, 1);

        eventLog.setMode(StandinEventLog::Mode::Up);
        // Forgets whatever came in before, so that the list below holds the drain alone.
        eventLog.clear();
        log().pushMemLog();
        log().pushMemLog(); // a second trigger while the head is on its way sends nothing more
        runFor(0.5);
        // Two triggers bring three records, so each accepted record sets off the next without
        // another call.
        EXPECT_THAT(arrivedWheres(), ElementsAre("a", "b", "c"));
        EXPECT_TRUE(log().listQueueLog.empty());
        EXPECT_TRUE(fileLines().empty());
    }
}

TEST_F(EventLogTest, AKillMidwayThroughTheDrainLosesNothing) {
    eventLog.setMode(StandinEventLog::Mode::Down);
    for (const char* where : {"a", "b", "c", "d"}) send(where);
    runFor(0.2);
    eventLog.setMode(StandinEventLog::Mode::Up);
    log().pushMemLog();
    frame(); // "a" answered and removed, "b" on its way
    restart();
    log().pushMemLog();
    runFor(0.5);
    auto wheres = arrivedWheres();
    // A record on its way when the app died may arrive twice; none is lost and the order holds.
    wheres.erase(std::unique(wheres.begin(), wheres.end()), wheres.end());
    EXPECT_THAT(wheres, ElementsAre("a", "b", "c", "d"));
    EXPECT_TRUE(fileLines().empty());
}

TEST_F(EventLogTest, TheSwitchStopsNewEventsButNotResends) {
    eventLog.setMode(StandinEventLog::Mode::Down);
    send("queued");
    runFor(0.2);
    prefs().setInt("mem_flag_log", 0);
    // The server is up again before "dropped" is sent, so its absence can come only from the
    // switch and not from a failed request.
    eventLog.setMode(StandinEventLog::Mode::Up);
    send("dropped");
    log().pushMemLog();
    runFor(0.5);
    EXPECT_THAT(arrivedWheres(), ElementsAre("queued"));
}

TEST_F(EventLogTest, AnAppendStartsOnItsOwnLineAndAQueuedRecordStaysInMemoryWhateverTheFile) {
    // A record is time, tries, address and body, parted by ";s;". This one has no line break at
    // its end, so an append that wrote straight on would join both records into one unreadable
    // line.
    data->write(LogEventApi::kFileName, "1798502400000;s;0;s;https://x.invalid/a;s;{\"where\":\"old\"}");
    restart();
    eventLog.setMode(StandinEventLog::Mode::Down);
    send("new");
    runFor(0.2);
    EXPECT_EQ(fileLines().size(), 2u);
    restart();
    ASSERT_EQ(log().listQueueLog.size(), 2u);
    // The new record is at the back: the queue takes the order of the lines in the file.
    EXPECT_THAT(log().listQueueLog.back().jsonData, ::testing::HasSubstr("\"new\""));
}

TEST_F(EventLogTest, BodiesThatHoldTheSeparatorOrLineBreaksStillReadBack) {
    eventLog.setMode(StandinEventLog::Mode::Down);
    send("x;s;y\nz\"q");
    runFor(0.2);
    restart();
    ASSERT_EQ(log().listQueueLog.size(), 1u);
    // Compared after parsing, so the stored body may spell the value with escapes. A raw line
    // break would end the record early, and a raw separator would give it a fifth field, which a
    // load drops.
    const auto body = parseJson(log().listQueueLog.front().jsonData);
    ASSERT_TRUE(body);
    EXPECT_EQ(*body->find("where")->asString(), "x;s;y\nz\"q");
}

TEST_F(EventLogTest, AnAddressThatWouldSplitItsLineIsNeverWrittenToTheFile) {
    // The base address is a remote setting; a line break in it must not forge a record of the retry file.
    prefs().setString("mem_url_log", "https://log.velmora.invalid/api\n1;s;0;s;https://forged.invalid/x;s;{}");
    eventLog.setMode(StandinEventLog::Mode::Down);
    send("a");
    runFor(0.2);
    // "b" now gets an address that fits on one line, while "a" stays queued with the one it was
    // made with.
    prefs().setString("mem_url_log", std::string(ServerAddresses::kEventLog));
    send("b");
    runFor(0.2);
    ASSERT_EQ(log().listQueueLog.size(), 2u);
    log().pushMemLog(); // rewrites the file before the resend
    runFor(0.2);
    for (const auto& line : fileLines()) EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("forged"))) << line;
    restart();
    // "a" was held in memory alone, so the restart loses it and "b" is all that comes back.
    ASSERT_EQ(log().listQueueLog.size(), 1u);
    EXPECT_THAT(log().listQueueLog.front().jsonData, ::testing::HasSubstr("\"b\""));
}

TEST_F(EventLogTest, StaleRecordsAreDroppedOnlyWhenTriedOftenAndOld) {
    // Both limits must be passed: 4 tries and just over kStaleMillis is dropped, 4 tries at one
    // day (86400000 ms) is kept, and so is 3 tries at ten days.
    const std::int64_t now = clock.unixMillis();
    const struct {
        int tries;
        std::int64_t age;
        bool kept;
    } cases[] = {{4, LogEventApi::kStaleMillis + 1, false}, {4, 86400000, true}, {3, 10 * 86400000LL, true}};
    std::string file;
    for (const auto& c : cases) file += std::to_string(now - c.age) + ";s;" + std::to_string(c.tries) + ";s;u;s;{}\n";
    // Three lines that must not load: one with three fields, one whose time is no number, one with
    // five fields. The last has 0 tries, so its age alone would not drop it.
    file += "three;s;0;s;u\nabc;s;0;s;u;s;{}\n1;s;0;s;u;s;{};s;extra\n";
    data->write(LogEventApi::kFileName, file);
    restart();
    std::vector<int> tries;
    for (const auto& record : log().listQueueLog) tries.push_back(record.tryCount);
    EXPECT_THAT(tries, ElementsAre(4, 3));
}

TEST_F(EventLogTest, OnlyAStatusOfExactlyOneCountsAsSuccess) {
    // The reply is matched as text: 10 and 100 begin with a 1 but are refused, and so is a blank
    // after the colon. The row with "status":12 before "status":1 shows that the search goes on
    // after a near miss.
    const std::pair<const char*, bool> replies[] = {
        {R"({"status":1})", true},
        {R"({"status":1,"m":2})", true},
        {R"({"status":10})", false},
        {R"({"status":100})", false},
        {R"({"status": 1})", false},
        {R"({"status":0})", false},
        {R"({"s":1,"status":12,"status":1})", true},
        {"", false},
    };
    for (const auto& [reply, accepted] : replies) EXPECT_EQ(eventLogAccepted(true, reply), accepted) << reply;
    // With false as the first argument even a good body does not count.
    EXPECT_FALSE(eventLogAccepted(false, R"({"status":1})"));
}

TEST_F(EventLogTest, TheAdCountRisesWithEveryAdEventEvenWhenSendingIsOff) {
    log().LogAds(AdsTypeLog::Reward, "gift_x");
    prefs().setInt("mem_flag_log", 0);
    log().LogAds(AdsTypeLog::Interstitial, "full_x");
    runFor(0.2);
    // The stored number is the one the next event will carry: the first event sends count 1 and
    // leaves 2, the second leaves 3 although it is not sent.
    EXPECT_EQ(prefs().getInt("gameResCountAds"), 3);
    ASSERT_EQ(eventLog.received().size(), 1u);
    EXPECT_EQ(eventLog.received()[0].body, R"({"level":1,"typeAd":"Reward","where":"gift_x","count":1})");
}

} // namespace
} // namespace korvel::testing
