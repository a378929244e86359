#pragma once
// Preferences in one SQLite file: table prefs(key TEXT PRIMARY KEY, value) whose storage class is the value's type.

#include "platform/io/PrefsBackend.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace korvel {

/// Keeps preferences on disk so that a killed process loses no committed frame. A file found damaged at start is moved
/// aside and a fresh one started with whatever rows could still be read from it; a file that cannot be written is read
/// as it is, and writing is tried again at each commit.
class SqlitePrefsBackend final : public PrefsBackend {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    struct Options {
        /// The SQLite VFS to use; empty for the system's. Tests put a disk that fails on demand here.
        std::string vfs;
    };

    explicit SqlitePrefsBackend(std::filesystem::path file, Options options = {});
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    PrefMap loadAll() override;
    PrefsCommit commit(const PrefsBatch& batch) override;

private:
    class Connection;

    void openForWriting();
    /// Opens for writing after checking the file. When a damaged one was moved aside for a fresh one, answers the
    /// rows that could still be read from it, which the fresh one now holds. Throws when the file cannot be written,
    /// or is damaged and cannot be moved.
    std::optional<PrefMap> openChecked();
    PrefMap loadReadOnly();
    /// Returns false, after logging why, when the damaged file has to stay where it is. The line says how many
    /// rows could be rescued.
    bool moveAside(const std::string& problem, std::size_t rescuedRows);

    /// Applies the batch in one transaction.
    PrefsCommit write(const PrefsBatch& batch);

    std::filesystem::path m_file;
    Options m_options;
    std::unique_ptr<Connection> m_db;
    /// Rows read from a damaged file that the fresh one does not hold yet.
    PrefsBatch m_rescued;
};

} // namespace korvel
