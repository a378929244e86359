/*
 * Checks which addresses Links agrees to open, with RecordingLinks noting them where a real opener
 * would start something. The fixture catches log lines, so a refusal can be matched with its
 * single line. The last test covers the installed opener that Links::current() returns, which is
 * bound to the lifetime of the object installed.
 */
#include "platform/core/Log.h"
#include "platform/standins/RecordingLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel {
namespace {

class LinkOpener : public ::testing::Test {
protected:
    LinkOpener() {
        // line is only a view, so its text is copied into logged. The sink holds this and must not
        // outlive the fixture.
        Log::setSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // Runs before the members are destroyed, so no later log line can reach a vector that is gone.
    ~LinkOpener() override { Log::setSink({}); }

    RecordingLinks links;
    std::vector<std::string> logged;
};

TEST_F(LinkOpener, OpensWebAndStoreAddressesAsTheyAre) {
    const std::vector<std::string> addresses = {
        "https://example.com/",
        "http://example.com/path?q=1#top",
        "HTTPS://Example.com",
        "market://details?id=com.example.game",
        "https://example.com/a b;c'd\"e$(touch x)`id`&f|g>h",
    };
    for (const auto& address : addresses) EXPECT_TRUE(links.openUrl(address)) << address;
    // The list must match character for character: the quotes, spaces and shell signs in the last
    // address are passed on without quoting or change.
    EXPECT_EQ(links.opened(), addresses);
    EXPECT_TRUE(logged.empty());
}

TEST_F(LinkOpener, RefusesEverythingElseWithOneLineEach) {
    const char* refused[] = {
        "file:///etc/passwd",
        "javascript:alert(document.cookie)",
        "; rm -rf ~",
        "$(rm -rf ~)",
        "intent://scan/#Intent;scheme=zxing;end",
        "content://contacts/people/1",
        "ftp://example.com/file",
        "example.com",
        "",
        "https:",
        "https:/example.com",
        "https:///etc/passwd",
        " https://example.com",
        "-https://example.com",
        "https://example.com/\n--help",
        "market:details?id=x",
    };
    for (const char* address : refused) EXPECT_FALSE(links.openUrl(address)) << address;
    EXPECT_TRUE(links.opened().empty());
    // An ASSERT, because the lines below index into logged and would read past its end if lines
    // were missing.
    ASSERT_EQ(logged.size(), std::size(refused));
    EXPECT_EQ(logged[0], "refused to open \"file:///etc/passwd\": only http, https and market addresses are opened");
    // Entry 14 contains a line break, which is logged as "?" so that one refusal remains one line.
    EXPECT_EQ(logged[14],
              "refused to open \"https://example.com/?--help\": only http, https and market addresses are opened");
}

TEST_F(LinkOpener, TheAppsOpenerIsReachedThroughCurrent) {
    EXPECT_THROW(Links::current(), std::logic_error);
    Links::install(&links);
    EXPECT_TRUE(Links::current().openUrl("market://details?id=a"));
    EXPECT_EQ(links.opened().size(), 1u);
    {
        RecordingLinks shortLived;
        // Replaces links as the current opener. When shortLived goes, links does not come back,
        // although it still exists, so current() throws again.
        Links::install(&shortLived);
    }
    EXPECT_THROW(Links::current(), std::logic_error); // an opener that goes uninstalls itself
}

} // namespace
} // namespace korvel
