#include "platform/desktop/SqlitePrefsBackend.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace korvel {
namespace {

/// A failed SQLite call, with the primary result code that tells a damaged file from an unwritable one.
/// What the system said of the last failed file operation on `db`, in words, for a failure of that kind; empty for
/// the others. SQLite's own message ("unable to open database file") says where it failed, this says why.
std::string systemReason(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool fileTrouble = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
                             primary == SQLITE_PERM || primary == SQLITE_FULL;
    const int error = db && fileTrouble ? sqlite3_system_errno(db) : 0;
    return error ? fmt::format(" ({})", std::strerror(error)) : std::string();
}

struct SqliteError : std::runtime_error {
    SqliteError(int code, const std::string& what) : std::runtime_error(what), code(code) {}
    int code;
    [[nodiscard]] bool damaged() const {
        const int primary = code & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }
};

std::string uriOf(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri;
}

constexpr const char* kCheckHeading = "*** in database main ***\n";

/// Every store SQLite writes begins so, and is at least one page of the smallest size long.
constexpr std::string_view kStoreHeader{"SQLite format 3\0", 16};
constexpr std::uintmax_t kSmallestStore = 512;

/// SQLite takes a file too short for its header as a new, empty store and writes over it; such a file was something
/// else, or a store cut short, and is damaged like any other that is not a store.
bool storeOrEmpty(const std::filesystem::path& file) {
    std::error_code failed;
    const auto size = std::filesystem::file_size(file, failed);
    if (failed || size == 0) return true; // absent, or not a plain file: opening it says what is wrong
    std::string start(kStoreHeader.size(), '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in) return true; // unreadable: opening it says so, and it is no reason to move it
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    return size >= kSmallestStore && start == kStoreHeader;
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

} // namespace

/// One open database, closed when destroyed. Every failure throws SqliteError.
class SqlitePrefsBackend::Connection {
public:
    Connection(const std::string& name, int flags, const std::string& vfs) {
        const int rc = sqlite3_open_v2(name.c_str(), &m_db, flags, vfs.empty() ? nullptr : vfs.c_str());
        if (rc != SQLITE_OK) {
            const std::string message = (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc)) + systemReason(m_db, rc);
            sqlite3_close(m_db);
            throw SqliteError(rc, message);
        }
        sqlite3_extended_result_codes(m_db, 1);
    }
    ~Connection() {
        m_upsert.reset();
        m_remove.reset();
        sqlite3_close(m_db);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[nodiscard]] bool readOnly() const { return sqlite3_db_readonly(m_db, "main") == 1; }

    void exec(const char* sql) { check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    /// Steps a statement to its end, then resets it for the next use.
    void run(sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (rc != SQLITE_DONE) check(rc);
    }

    void check(int rc) {
        if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw SqliteError(rc, sqlite3_errmsg(m_db) + systemReason(m_db, rc));
    }

    sqlite3_stmt* upsert() {
        if (!m_upsert) m_upsert = prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
        return m_upsert.get();
    }
    sqlite3_stmt* remove() {
        if (!m_remove) m_remove = prepare("DELETE FROM prefs WHERE key = ?1");
        return m_remove.get();
    }

    /// Reads every row, or at most limit rows; a row whose value fits none of the three types is left out.
    PrefMap readAll(int limit = -1) { return read(limit, Damage::Throws); }

    /// The rows of a damaged file that can still be read: those met before the read fails, perhaps none.
    PrefMap readWhatCan() {
        try {
            return read(-1, Damage::EndsTheRead);
        } catch (const SqliteError&) {
            return {};
        }
    }

    /// Damage in a page that a plain read does not touch would otherwise show up only at some later commit.
    void checkIntact() {
        readAll(0); // A table of another shape.
        const Statement statement = prepare("PRAGMA quick_check");
        check(sqlite3_step(statement.get()));
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        if (answer && std::string_view(answer) == "ok") return;
        std::string problem = answer ? answer : "the integrity check gave no answer";
        // The answer is a heading and a line per fault; the first fault says enough in one line.
        if (problem.starts_with(kCheckHeading)) problem.erase(0, std::string_view(kCheckHeading).size());
        problem.erase(std::min(problem.find('\n'), problem.size()));
        throw SqliteError(SQLITE_CORRUPT, problem);
    }

private:
    enum class Damage { Throws, EndsTheRead };

    PrefMap read(int limit, Damage damage) {
        PrefMap values;
        sqlite3_stmt* raw = nullptr;
        const std::string select = fmt::format("SELECT key, value FROM prefs LIMIT {}", limit);
        if (const int rc = sqlite3_prepare_v2(m_db, select.c_str(), -1, &raw, nullptr); rc != SQLITE_OK) {
            // A table of another shape is as unusable as a damaged one; a file that cannot be opened is not.
            const bool otherShape = (rc & 0xff) == SQLITE_ERROR;
            throw SqliteError(otherShape ? SQLITE_CORRUPT : rc,
                              fmt::format("its prefs table cannot be read: {}", sqlite3_errmsg(m_db)));
        }
        const Statement rows(raw, &sqlite3_finalize);
        int rc;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
            std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
            if (auto value = readValue(rows.get(), 1)) values.insert_or_assign(std::move(key), std::move(*value));
        }
        if (damage == Damage::EndsTheRead) return values;
        check(rc);
        return values;
    }

    static std::optional<PrefValue> readValue(sqlite3_stmt* statement, int column) {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(statement, column);
            if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return PrefValue(static_cast<std::int32_t>(value));
        }
        case SQLITE_FLOAT: return PrefValue(static_cast<float>(sqlite3_column_double(statement, column)));
        // SQLite turns a NaN into NULL when it is bound; NULL is only ever written that way.
        case SQLITE_NULL: return PrefValue(std::numeric_limits<float>::quiet_NaN());
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(statement, column));
            return PrefValue(
                std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
        }
        }
    }

    sqlite3* m_db = nullptr;
    Statement m_upsert{nullptr, &sqlite3_finalize};
    Statement m_remove{nullptr, &sqlite3_finalize};
};

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path file, Options options)
    : m_file(std::move(file)), m_options(std::move(options)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() = default;

void SqlitePrefsBackend::openForWriting() {
    auto db = std::make_unique<Connection>(m_file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, m_options.vfs);
    if (db->readOnly()) throw SqliteError(SQLITE_READONLY, "the file can only be read");
    // The write-ahead log hands each commit to the system before the commit returns, so a killed process keeps every
    // committed frame; NORMAL skips the fsync per commit, which only a power cut could make matter.
    db->exec("PRAGMA journal_mode=WAL");
    db->exec("PRAGMA synchronous=NORMAL");
    db->exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    m_db = std::move(db);
}

std::optional<PrefMap> SqlitePrefsBackend::openChecked() {
    PrefMap rescued;
    try {
        if (!storeOrEmpty(m_file)) throw SqliteError(SQLITE_NOTADB, "it is not a preferences store");
        openForWriting();
        m_db->checkIntact();
        return std::nullopt;
    } catch (const SqliteError& error) {
        // One bad page need not cost the player the rest: what can still be read goes into the fresh file.
        if (m_db && error.damaged()) rescued = m_db->readWhatCan();
        m_db.reset();
        if (!error.damaged() || !moveAside(error.what(), rescued.size())) throw;
    }
    for (const auto& [key, value] : rescued) m_rescued.changes.emplace(key, value);
    // The first commit makes the fresh file; should that fail, the rescued rows go with every later commit until one
    // is saved, as they are no longer anywhere else but in the file set aside.
    if (m_rescued.empty())
        openForWriting();
    else
        commit({});
    return rescued;
}

PrefMap SqlitePrefsBackend::loadAll() {
    try {
        auto rescued = openChecked();
        return rescued ? std::move(*rescued) : m_db->readAll();
    } catch (const SqliteError& error) {
        m_db.reset();
        // A damaged file that stays where it is was logged; the commits say why they fail.
        return error.damaged() ? PrefMap{} : loadReadOnly();
    }
}

PrefMap SqlitePrefsBackend::loadReadOnly() {
    // A read-only folder may still hold a write-ahead log with the last frames, which mode=ro reads; only where even
    // that cannot be opened is the main file read alone.
    std::string reason = "no reason given";
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        try {
            Connection db(uriOf(m_file) + query, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, m_options.vfs);
            return db.readAll();
        } catch (const SqliteError& error) {
            reason = error.what();
            if ((error.code & 0xff) == SQLITE_CANTOPEN && !std::filesystem::exists(m_file)) return {};
            if (error.damaged()) {
                Log::error("Preferences file {} is damaged ({}) and cannot be moved aside; starting with empty "
                           "preferences.",
                           m_file.string(), error.what());
                return {};
            }
        }
    }
    Log::error("Preferences file {} cannot be read ({}); starting with empty preferences.", m_file.string(), reason);
    return {};
}

bool SqlitePrefsBackend::moveAside(const std::string& problem, std::size_t rescuedRows) {
    namespace fs = std::filesystem;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = m_file;
        aside += fmt::format(".damaged-{}", n);
        if (!fs::exists(aside)) break;
    }
    std::error_code failed;
    fs::rename(m_file, aside, failed);
    if (failed) {
        Log::error("Preferences file {} is damaged ({}) and cannot be moved aside ({}); starting with empty "
                   "preferences, which are not saved until it can be.",
                   m_file.string(), problem, failed.message());
        return false;
    }
    // The log belongs to the damaged file; the shared-memory index is rebuilt from whatever file comes next.
    fs::rename(m_file.string() + "-wal", aside.string() + "-wal", failed);
    fs::remove(m_file.string() + "-shm", failed);
    if (rescuedRows == 0)
        Log::error("Preferences file {} is damaged ({}); moved it to {} and started with empty preferences.",
                   m_file.string(), problem, aside.string());
    else
        Log::error("Preferences file {} is damaged ({}); moved it to {} and started with the {} preferences that "
                   "could still be read.",
                   m_file.string(), problem, aside.string(), rescuedRows);
    return true;
}

PrefsCommit SqlitePrefsBackend::commit(const PrefsBatch& batch) {
    if (m_rescued.empty()) return write(batch);
    // The rows rescued from a damaged file come first, and the game's own writes over them.
    PrefsBatch merged = batch.clearAll ? PrefsBatch{} : m_rescued;
    merged.clearAll = batch.clearAll;
    for (const auto& [key, value] : batch.changes) merged.changes.insert_or_assign(key, value);
    PrefsCommit result = write(merged);
    if (result.saved) m_rescued = {};
    return result;
}

PrefsCommit SqlitePrefsBackend::write(const PrefsBatch& batch) {
    try {
        if (!m_db) {
            // A file found damaged only now stays where it is until the next start: moving it aside here would
            // leave a fresh file with only this frame's writes, and the rest of what the game holds unsaved.
            openForWriting();
            m_db->checkIntact();
        }
        m_db->exec("BEGIN IMMEDIATE");
        if (batch.clearAll) m_db->exec("DELETE FROM prefs");
        for (const auto& [key, value] : batch.changes) {
            sqlite3_stmt* statement = value ? m_db->upsert() : m_db->remove();
            m_db->check(sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC));
            if (value) {
                const int rc = std::visit(
                    [&](const auto& v) {
                        using T = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<T, std::int32_t>)
                            return sqlite3_bind_int(statement, 2, v);
                        else if constexpr (std::is_same_v<T, float>)
                            return sqlite3_bind_double(statement, 2, v);
                        else
                            return sqlite3_bind_text(statement, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
                    },
                    *value);
                m_db->check(rc);
            }
            m_db->run(statement);
        }
        m_db->exec("COMMIT");
        return {};
    } catch (const SqliteError& error) {
        // Closing rolls back what this commit began, and the next try opens afresh: after an I/O error SQLite's
        // state on this connection is not worth trusting.
        m_db.reset();
        return {.saved = false, .problem = fmt::format("{}: {}", m_file.string(), error.what())};
    }
}

} // namespace korvel
