// Whatever the preference file holds, the game must reach its menu and start a run; and a run is repeatable to the
// byte. The suite is named Slow so that the thread-sanitizer run, where it would take minutes on one thread, skips it.

#include "platform/desktop/SqlitePrefsBackend.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

namespace korvel {
namespace {

using testing::TempDir;
using testing::TestApp;

// Plays a level and comes back to the menu, so that most of what a player stores has been written.
constexpr const char* kPlayOnce = "autoplay\nwait 8\n";

std::map<std::string, PrefValue> storedPrefs(const std::filesystem::path& dataDir) {
    const PrefMap all = SqlitePrefsBackend(dataDir / SqlitePrefsBackend::kFileName).loadAll();
    return {all.begin(), all.end()};
}

void overwriteAll(const std::filesystem::path& dataDir, const PrefValue& value) {
    SqlitePrefsBackend backend(dataDir / SqlitePrefsBackend::kFileName);
    PrefsBatch batch;
    for (const auto& [key, old] : backend.loadAll()) batch.changes[key] = value;
    ASSERT_TRUE(backend.commit(batch).saved);
}

TEST(SlowStoredPrefs, EveryKeyWithAWrongTypeOrAnExtremeValueStillReachesTheMenuAndStartsARun) {
    TempDir dir;
    {
        TestApp first(dir / "data");
        first.run(kPlayOnce);
    }
    ASSERT_GT(storedPrefs(dir / "data").size(), 10u);

    const struct {
        const char* name;
        PrefValue value;
    } cases[] = {
        {"rubbish text", std::string("{not: \"json\"")},
        {"empty text", std::string()},
        {"a long text", std::string(100'000, '9')},
        {"largest int", std::numeric_limits<std::int32_t>::max()},
        {"smallest int", std::numeric_limits<std::int32_t>::min()},
        {"minus one", -1},
        {"huge real", std::numeric_limits<float>::max()},
        {"not a number", std::numeric_limits<float>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir copy;
        std::filesystem::copy(dir / "data", copy / "data", std::filesystem::copy_options::recursive);
        overwriteAll(copy / "data", c.value);
        TestApp again(copy / "data");
        EXPECT_NO_THROW(again.run("until m_TapToPlay\ntap m_TapToPlay\nwait 4\n"));
    }
}

TEST(SlowStoredPrefs, TheSameSeedClockAndScriptStoreTheSamePreferences) {
    TempDir dir;
    for (const char* name : {"a", "b"}) {
        TestApp app(dir / name, 7);
        app.run(kPlayOnce);
    }
    const auto first = storedPrefs(dir / "a");
    const auto second = storedPrefs(dir / "b");
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [key, value] : first) {
        const auto other = second.find(key);
        if (other == second.end())
            ADD_FAILURE() << key << " was stored only in the first run";
        else if (other->second != value)
            ADD_FAILURE() << key << " differs between the runs";
    }
}

} // namespace
} // namespace korvel
