/*
 * Wraps a driver whose printed output is kept in a string. Both constructors end in the one taking
 * options, which fills in the defaults before the driver is made, since the driver reads them
 * there.
 */
#include "tests/support/TestApp.h"

namespace korvel::testing {

namespace {

velmora::Options withData(std::filesystem::path dataDir, std::uint64_t seed) {
    velmora::Options options;
    options.dataDir = std::move(dataDir);
    options.seed = seed;
    return options;
}

} // namespace

TestApp::TestApp(std::filesystem::path dataDir, std::uint64_t seed) : TestApp(withData(std::move(dataDir), seed)) {}

TestApp::TestApp(velmora::Options options) {
    if (options.dataDir.empty()) {
        m_ownDir = std::make_unique<TempDir>();
        options.dataDir = m_ownDir->path() / "data";
    }
    if (!options.seed) options.seed = 1;
    m_dataDir = options.dataDir;
    m_driver = std::make_unique<velmora::Driver>(options, m_out);
}

TestApp::~TestApp() {
    // The driver goes first, while its output stream and the temporary folder still exist.
    m_driver.reset();
}

void TestApp::run(const std::string& script) {
    std::istringstream in(script);
    m_driver->run(in);
}

void TestApp::frames(int count) {
    for (int i = 0; i < count; ++i) m_driver->frame();
}

} // namespace korvel::testing
