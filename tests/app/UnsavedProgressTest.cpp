// A data folder whose preferences cannot be written: the game plays on from memory, and the player is told once.
// Named Slow: each start plays the splash.

#include "platform/desktop/SqlitePrefsBackend.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvel {
namespace {

using testing::TempDir;
using testing::TestApp;

constexpr const char* kNoticeTitle = "Progress not saved";

// Compares whole entries of the screen list, so a longer text that merely contains the words does
// not count.
bool onScreen(TestApp& app, const std::string& text) {
    const auto lines = app.driver().screen();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(SlowUnsavedProgress, AStoreThatCannotBeWrittenShowsOneNoticeAndPlayGoesOn) {
    const struct {
        const char* name;
        // Puts something in the way at the preference file's own path, and must run before the app
        // starts and opens it.
        void (*make)(const std::filesystem::path& file);
    } cases[] = {
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f); }},
        {"a dangling link",
         [](const std::filesystem::path& f) {
             // Creating a link does not create its parent folder, so that comes first. The folder
             // "gone" is never made, so a file cannot be created through the link either.
             std::filesystem::create_directories(f.parent_path());
             std::filesystem::create_symlink(f.parent_path() / "gone" / "x", f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir / "data" / SqlitePrefsBackend::kFileName);
        TestApp app(dir / "data");
        app.frames(30);
        EXPECT_TRUE(onScreen(app, kNoticeTitle));
        app.run("until m_TapToPlay\nwait 8\n");
        EXPECT_FALSE(onScreen(app, kNoticeTitle)) << "it goes by itself";
        // More taps and over 20 further seconds give the notice a chance to return within the same
        // session.
        app.run("tap m_BtnSetting\nwait 1\ntap closeButton\nwait 20\n");
        EXPECT_FALSE(onScreen(app, kNoticeTitle)) << "once a session";
    }
}

// The counterpart to the test above: after the same 30 frames a usable store must show nothing, so
// the notice is tied to the failure and not to every start.
TEST(SlowUnsavedProgress, AWritableStoreShowsNoNotice) {
    TestApp app;
    app.frames(30);
    EXPECT_FALSE(onScreen(app, kNoticeTitle));
}

} // namespace
} // namespace korvel
