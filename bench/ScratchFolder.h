#pragma once
// A data folder of its own for a benchmark's run of the app, gone afterwards.

#include "app/Options.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace velmora {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (mkdtemp(name.data())) m_folder = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_folder; }
    /// The app's options with its data folder in here.
    [[nodiscard]] Options options() const {
        Options options;
        options.dataDir = m_folder / "data";
        return options;
    }

private:
    std::filesystem::path m_folder;
};

} // namespace velmora
