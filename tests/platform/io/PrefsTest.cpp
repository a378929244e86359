/*
 * Exercises a typed key-value store against an in-memory backend. Writes are visible to reads at
 * once but reach the backend's map when a frame ends, so the tests alternate calls on the store
 * with frame() and then compare both sides. The fixture keeps a raw pointer to the backend that
 * the store owns, which lets a test make commits fail and recover. The last test runs without the
 * fixture, since one store at a time may exist.
 */
#include "platform/io/Prefs.h"
#include "platform/io/MemoryPrefsBackend.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <limits>
#include <memory>

namespace korvel {
namespace {

using testing::EngineFixture;
using testing::LogCapture;

class PrefsTest : public EngineFixture {
protected:
    PrefsTest() { engine.addSystem(prefs); }

    // Declared before prefs because prefs takes ownership of this pointer in its own initializer;
    // it is valid while prefs lives.
    MemoryPrefsBackend* backend = new MemoryPrefsBackend(std::make_shared<PrefMap>(PrefMap{{"saved", 7}}));
    Prefs prefs{std::unique_ptr<PrefsBackend>(backend)};
};

TEST_F(PrefsTest, TypesAreKeptApartAndAWriteReplacesTheType) {
    prefs.setInt("n", 5);
    EXPECT_EQ(prefs.getInt("n", -1), 5);
    // The key holds an int, and an int does not read as a float, so the fallback 2.5 comes back.
    EXPECT_EQ(prefs.getFloat("n", 2.5f), 2.5f);
    EXPECT_EQ(prefs.getString("n", "dflt"), "dflt");

    prefs.setString("n", "five");
    EXPECT_EQ(prefs.getInt("n", -1), -1);
    EXPECT_EQ(prefs.getString("n"), "five");

    prefs.setFloat("n", 0.1f);
    EXPECT_EQ(prefs.getFloat("n"), 0.1f);
    EXPECT_EQ(prefs.getString("n", "x"), "x");
    EXPECT_TRUE(prefs.hasKey("n"));

    EXPECT_EQ(prefs.getInt("absent", 3), 3);
    EXPECT_FALSE(prefs.hasKey("absent"));
    EXPECT_FALSE(prefs.hasKey("absent")) << "a read must not store its default";
    EXPECT_EQ(prefs.getInt("saved"), 7) << "values come from the backend at start";
}

// Fallback -1 marks a refused conversion. 1432.0 is whole and reads as 1432, while 2.5 has a
// fraction and 3e9 exceeds 2147483647. Text may have blanks around the digits, but "4.0" and "4x"
// are not whole integers.
TEST_F(PrefsTest, AnIntegerStoredAsAWholeRealOrAWholeTextReadsAsThatInteger) {
    const struct {
        PrefValue stored;
        std::int32_t read;
    } cases[] = {{1432.0f, 1432},
                 {-3.0f, -3},
                 {0.0f, 0},
                 {2.5f, -1},
                 {std::numeric_limits<float>::quiet_NaN(), -1},
                 {std::numeric_limits<float>::infinity(), -1},
                 {3e9f, -1},
                 {std::string("4"), 4},
                 {std::string(" -12 "), -12},
                 {std::string("4.0"), -1},
                 {std::string("4x"), -1},
                 {std::string("99999999999"), -1},
                 {std::string(), -1}};
    // The cases share one key, so each write must replace the previous value. A case storing a
    // plain int would match neither branch below and would test what the case before it left.
    for (const auto& c : cases) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, float>)
                    prefs.setFloat("n", value);
                else if constexpr (std::is_same_v<T, std::string>)
                    prefs.setString("n", value);
            },
            c.stored);
        EXPECT_EQ(prefs.getInt("n", -1), c.read) << ::testing::PrintToString(c.stored);
    }
}

// The default is the value before the first count: a missing key with default -1 gives 0, and the
// stored 7 gives 8. At the largest int the count stays put instead of overflowing.
TEST_F(PrefsTest, CountersStartFromTheirDefaultAndStopAtTheLargestInt) {
    EXPECT_EQ(prefs.countUp("sessions"), 1);
    EXPECT_EQ(prefs.countUp("days", -1), 0);
    EXPECT_EQ(prefs.countUp("saved"), 8);
    prefs.setInt("tampered", std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(prefs.countUp("tampered"), std::numeric_limits<std::int32_t>::max());
    prefs.setString("text", "12");
    EXPECT_EQ(prefs.countUp("text", 4), 13) << "a whole text counts on from its integer";
    prefs.setString("word", "many");
    EXPECT_EQ(prefs.countUp("word", 4), 5) << "any other text counts as absent";
}

// Two writes to "a" and one to "b" make a single commit, in which the later value of "a" wins.
TEST_F(PrefsTest, WritesOfAFrameCommitOnceAtItsEnd) {
    prefs.setInt("a", 1);
    prefs.setInt("a", 2);
    prefs.setString("b", "x");
    EXPECT_EQ(backend->commits(), 0) << "nothing is written before the frame ends";
    EXPECT_FALSE(backend->stored().contains("a"));

    frame();
    EXPECT_EQ(backend->commits(), 1);
    EXPECT_EQ(std::get<std::int32_t>(backend->stored().at("a")), 2);
    EXPECT_EQ(std::get<std::string>(backend->stored().at("b")), "x");

    frames(3);
    EXPECT_EQ(backend->commits(), 1) << "a frame without writes commits nothing";
}

// Order decides the result: deleteAll wipes "old", already committed, along with "gone" and the
// fixture's "saved", but not "kept", which is written after it. Reads see the deletes before the
// frame ends.
TEST_F(PrefsTest, DeletesTakeTheirPlaceAmongTheFramesWrites) {
    prefs.setInt("old", 1);
    frame();

    prefs.setInt("gone", 1);
    prefs.deleteAll();
    prefs.setInt("kept", 2);
    prefs.setInt("dropped", 3);
    prefs.deleteKey("dropped");
    EXPECT_FALSE(prefs.hasKey("old"));
    EXPECT_FALSE(prefs.hasKey("dropped"));
    frame();

    const PrefMap expected{{"kept", 2}};
    EXPECT_EQ(backend->stored(), expected);
}

TEST_F(PrefsTest, AFailingDiskIsLoggedOnceKeepsTheWritesAndCommitsThemOnceMended) {
    LogCapture log;
    backend->failWith("disk full");
    for (int i = 1; i <= 100; ++i) {
        prefs.setInt("saved", 100 + i);
        frame();
    }
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    // This has to be an ASSERT, as the next line indexes the first entry.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines()[0].text.find("disk full"), std::string::npos) << log.lines()[0].text;
    EXPECT_EQ(std::get<std::int32_t>(backend->stored().at("saved")), 7) << "what was saved stays as it was";
    EXPECT_EQ(prefs.getInt("saved"), 200) << "the game reads its own writes meanwhile";
    // The division counts whole retry intervals in 100 frames and the 1 covers the first attempt;
    // an interval of 30 would allow 3 + 1 = 4 refusals.
    EXPECT_LE(backend->refusals(), 100 / Prefs::kRetryFrames + 1) << "retries are spaced out";

    backend->recover();
    // The next retry can be a full interval away, so recovery is given that many frames.
    frames(Prefs::kRetryFrames);
    EXPECT_FALSE(prefs.hasPending());
    EXPECT_EQ(std::get<std::int32_t>(backend->stored().at("saved")), 200);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_EQ(log.count(LogLevel::Info), 1) << "recovery is told once";
}

// Each outage lasts two retry intervals and then one interval of recovery, so the second is a new
// failure and not the first one continuing. The flag stays set after the saves succeed again.
TEST_F(PrefsTest, OnlyTheFirstFailedSaveOfTheStoresLifeIsRaised) {
    const Handle<Object> listener = Object::create("Listener");
    int raised = 0;
    prefs.firstFailedSave().subscribe(Owner(*listener), [&] { ++raised; });
    EXPECT_FALSE(prefs.hasFailedToSave());
    for (int outage = 0; outage < 2; ++outage) {
        backend->failWith("disk full");
        prefs.setInt("saved", outage);
        frames(2 * Prefs::kRetryFrames);
        backend->recover();
        frames(Prefs::kRetryFrames);
    }
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(prefs.hasFailedToSave());
}

TEST_F(PrefsTest, IsReachedThroughTheRunningStoreAndOnlyOneRuns) {
    Prefs::current().setInt("k", 1);
    EXPECT_EQ(prefs.getInt("k"), 1);
    EXPECT_THROW(Prefs(std::make_unique<MemoryPrefsBackend>()), std::logic_error);
    EXPECT_TRUE(Prefs::exists()) << "the refused second store leaves the first in place";
}

TEST(PrefsLifetime, WritesPendingAtTeardownAreCommittedAndTheStoreCanStartAgain) {
    // The shared map stands for the disk: it outlives both stores, so the second can read what the
    // first committed.
    const auto disk = std::make_shared<PrefMap>();
    {
        Prefs prefs(std::make_unique<MemoryPrefsBackend>(disk));
        // The smallest positive float is a strict round-trip check, as any rounding or flush to
        // zero would change it. No frame runs here, so the commit has to come from the destructor
        // at the end of this scope.
        prefs.setFloat("f", std::numeric_limits<float>::denorm_min());
    }
    EXPECT_FALSE(Prefs::exists());
    EXPECT_THROW(Prefs::current(), std::logic_error);
    Prefs again(std::make_unique<MemoryPrefsBackend>(disk));
    EXPECT_EQ(again.getFloat("f"), std::numeric_limits<float>::denorm_min());
}

} // namespace
} // namespace korvel
