#include "app/Options.h"
#include "platform/core/Time.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(App, StartsRunsFramesOnTheVirtualClockAndQuits) {
    testing::TestApp app;
    const auto startMillis = app.clock().unixMillis();
    app.run("wait 2\n# a comment\n\nwait 0.5\n");
    EXPECT_NEAR(Time::unscaledTime(), 2.5, 1e-6);
    EXPECT_EQ(app.clock().unixMillis() - startMillis, 2500);
    EXPECT_THROW(app.run("wait soon\n"), velmora::DriveError);
}

TEST(App, CanStartAgainAfterTearDown) {
    testing::TempDir dir;
    {
        testing::TestApp first(dir / "data");
        first.frames(3);
    }
    testing::TestApp second(dir / "data");
    second.frames(1);
    EXPECT_EQ(Time::frameCount(), 1u);
}

TEST(App, OptionsTable) {
    const struct {
        std::vector<std::string> arguments;
        bool driver;
        int exitCode;
        bool runs;
    } cases[] = {
        {{}, false, 0, true},
        {{"--help"}, false, 0, false},
        {{"--version"}, false, 0, false},
        {{"--bogus"}, false, 2, false},
        {{"--seed", "3"}, false, 2, false},
        {{"--seed", "3", "--clock", "1798502400"}, true, 0, true},
        {{"--clock", "soon"}, true, 2, false},
        {{"--data-dir"}, false, 2, false},
    };
    for (const auto& c : cases) {
        const auto parsed = velmora::parseOptions(c.arguments, c.driver);
        EXPECT_EQ(parsed.exitCode, c.exitCode) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.options.has_value(), c.runs) << ::testing::PrintToString(c.arguments);
    }
}

} // namespace
} // namespace korvel
