#include "tests/support/TestApp.h"

namespace korvel::testing {

TestApp::TestApp(std::filesystem::path dataDir, std::uint64_t seed) {
    if (dataDir.empty()) {
        m_ownDir = std::make_unique<TempDir>();
        dataDir = m_ownDir->path() / "data";
    }
    m_dataDir = dataDir;
    velmora::Options options;
    options.dataDir = m_dataDir;
    options.seed = seed;
    m_driver = std::make_unique<velmora::Driver>(options, m_out);
}

TestApp::~TestApp() {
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
