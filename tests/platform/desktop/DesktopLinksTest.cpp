/*
 * Runs a small shell script in place of the system's opener and reads back, from a file, which
 * arguments DesktopLinks gave it. The script is a separate process, so the test waits for its
 * file; log lines are gathered in a list to check an opener that cannot start.
 */
#include "platform/desktop/DesktopLinks.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace korvel {
namespace {

namespace fs = std::filesystem;

/// A stand-in for xdg-open that writes how many arguments it got, and the first, beside itself.
class DesktopLinkOpener : public ::testing::Test {
protected:
    DesktopLinkOpener() {
        fs::create_directories(folder);
        // The script writes to argv.part and then renames it, so written never reads a
        // half-written file. The argument count comes first, then the first argument.
        std::ofstream(opener) << "#!/bin/sh\n"
                                 "out=\"$(dirname \"$0\")/argv\"\n"
                                 "printf '%s\\n%s' \"$#\" \"$1\" > \"$out.part\" && mv \"$out.part\" \"$out\"\n";
        fs::permissions(opener, fs::perms::owner_all);
        Log::setSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    ~DesktopLinkOpener() override {
        // The sink captures this fixture, so it is removed before the fixture goes.
        Log::setSink({});
        fs::remove_all(folder);
    }

    /// What the opener wrote; waits for the real process, with a deadline.
    std::string written() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(folder / "argv") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(folder / "argv");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The process id keeps runs side by side apart. Declared before opener, which is built from
    // it.
    const fs::path folder = fs::temp_directory_path() / ("velmora-links-" + std::to_string(getpid()));
    const fs::path opener = folder / "opener";
    std::vector<std::string> logged;
};

TEST_F(DesktopLinkOpener, TheAddressIsOneArgumentThatNoShellReads) {
    DesktopLinks links(opener.string());
    const std::string address = "https://example.com/a b;c'd\"$(touch pwned)`touch pwned`&f|g>h*";
    EXPECT_TRUE(links.openUrl(address));
    EXPECT_EQ(written(), "1\n" + address);
    // Looked for in both the working directory and the script's folder.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(folder / "pwned"));
}

TEST_F(DesktopLinkOpener, AMissingOpenerIsLoggedNotFatal) {
    DesktopLinks links((folder / "missing").string());
    // Returns true although nothing starts: the failure shows only in the log, already written
    // when the call returns.
    EXPECT_TRUE(links.openUrl("https://example.com"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].rfind("could not start ", 0), 0u) << logged[0];
}

} // namespace
} // namespace korvel
