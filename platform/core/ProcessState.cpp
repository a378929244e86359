#include "platform/core/ProcessState.h"

#include <algorithm>
#include <vector>

namespace korvel {
namespace {

std::vector<ProcessState::Reset>& resets() {
    static std::vector<ProcessState::Reset> all;
    return all;
}

} // namespace

void ProcessState::atTeardown(Reset reset) {
    auto& all = resets();
    if (std::find(all.begin(), all.end(), reset) == all.end()) all.push_back(reset);
}

void ProcessState::teardown() {
    // A reset that registers again (a registry that is used while it is put back) waits for the next teardown.
    std::vector<Reset> running;
    running.swap(resets());
    for (auto each = running.rbegin(); each != running.rend(); ++each) (*each)();
}

int ProcessState::pending() {
    return static_cast<int>(resets().size());
}

} // namespace korvel
