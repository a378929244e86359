#pragma once
// The app's persistent data folder: preferences, the event log's queue, the download cache. Readable by its owner
// only, and held by one running copy at a time.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvel {

/// Another running copy holds the folder. what() is one line for the player, naming the folder.
class DataFolderBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Files by name inside one folder. Names are relative ("log.dat", "caches/x.png"); one that is absolute, empty or
/// climbs out with ".." throws std::invalid_argument. File-system failures throw std::system_error naming the file.
class DataFolder {
public:
    static constexpr const char* kLockName = ".lock";

    /// Creates the folder (and its parents) readable by its owner only, tightens an existing one to that, and locks
    /// it; throws DataFolderBusy while another copy holds the lock.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// $XDG_DATA_HOME/<app>, or ~/.local/share/<app> when that is unset or not absolute.
    static std::filesystem::path defaultPath(std::string_view app);

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    /// The full path of a file in the folder, after checking the name.
    [[nodiscard]] std::filesystem::path pathOf(std::string_view name) const;
    /// A sub-folder, created readable by its owner only when it is missing.
    std::filesystem::path folder(std::string_view name) const;

    [[nodiscard]] bool exists(std::string_view name) const;
    /// The whole file, or nothing when it does not exist.
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;
    /// Replaces the file's content in place: quick, but a crash can leave it half written.
    void write(std::string_view name, std::string_view data) const;
    /// Adds to the end of the file, creating it when missing.
    void append(std::string_view name, std::string_view data) const;
    /// Replaces the file so that after a crash it holds either the old or the new content, whole.
    void replace(std::string_view name, std::string_view data) const;
    /// Returns false when there was nothing to remove.
    bool remove(std::string_view name) const;

private:
    std::filesystem::path m_path;
    int m_lock = -1;
};

} // namespace korvel
