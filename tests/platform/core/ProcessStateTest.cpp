#include "platform/core/ProcessState.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

std::string g_ran;

void resetA() {
    g_ran += 'a';
}
void resetB() {
    g_ran += 'b';
}
void resetC() {
    g_ran += 'c';
    ProcessState::atTeardown(&resetA); // used again while the process is put back
}

TEST(ProcessStateTest, TeardownRunsEachResetOnceLastRegisteredFirstAndEmptiesTheList) {
    ProcessState::teardown(); // whatever earlier tests left registered
    g_ran.clear();
    ProcessState::atTeardown(&resetA);
    ProcessState::atTeardown(&resetB);
    ProcessState::atTeardown(&resetA); // keeps its first place
    ProcessState::atTeardown(&resetC);
    EXPECT_EQ(ProcessState::pending(), 3);

    ProcessState::teardown();
    EXPECT_EQ(g_ran, "cba");
    // Only what registered during the teardown waits for the next one.
    EXPECT_EQ(ProcessState::pending(), 1);
    ProcessState::teardown();
    EXPECT_EQ(g_ran, "cbaa");
    ProcessState::teardown();
    EXPECT_EQ(g_ran, "cbaa");
    EXPECT_EQ(ProcessState::pending(), 0);
}

} // namespace
} // namespace korvel
