#pragma once
// The real app, with no window, on a virtual clock and a fresh data folder: what a test of the game runs.

#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"

#include <memory>
#include <sstream>
#include <string>

namespace korvel::testing {

class TestApp {
public:
    /// Starts the app on a new data folder, or on the given one (to test a restart).
    explicit TestApp(std::filesystem::path dataDir = {}, std::uint64_t seed = 1);
    /// Starts with these options; an empty data folder means a new one, and no seed means 1.
    explicit TestApp(velmora::Options options);
    ~TestApp();

    /// Runs a driver script, one command a line; throws velmora::DriveError.
    void run(const std::string& script);
    void frames(int count);
    void wait(double seconds) { m_driver->wait(seconds); }

    velmora::App& app() { return m_driver->app(); }
    velmora::Driver& driver() { return *m_driver; }
    VirtualClock& clock() { return m_driver->clock(); }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return m_dataDir; }
    /// What the driver printed so far.
    [[nodiscard]] std::string output() const { return m_out.str(); }

private:
    std::unique_ptr<TempDir> m_ownDir;
    std::filesystem::path m_dataDir;
    std::ostringstream m_out;
    std::unique_ptr<velmora::Driver> m_driver;
};

} // namespace korvel::testing
