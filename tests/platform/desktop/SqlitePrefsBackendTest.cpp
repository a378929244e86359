/*
 * Checks the SQLite store of Prefs against real files in a temporary folder, by looking at what a
 * later start would find there. Values are written through a Prefs that is then flushed or
 * destroyed, and read back by a new backend, a new Prefs or a plain SQLite connection. Between
 * those steps some tests kill a forked writer, overwrite parts of the file, make the disk fail or
 * take permissions away. Where a fault is expected, the captured log must name it without
 * repeating it on every retry.
 */
#include "platform/desktop/SqlitePrefsBackend.h"
#include "platform/io/Prefs.h"
#include "tests/platform/desktop/FaultyDisk.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/platform/io/TempFolder.h"

#include <sqlite3.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

namespace korvel {
namespace {

using testing::FaultyDisk;
using testing::LogCapture;
using testing::TempFolder;

class SqlitePrefsTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder / SqlitePrefsBackend::kFileName;

    // Loads through a bare backend, so the map shows what the file holds and not what a live Prefs
    // has in memory. The backend is a temporary and is gone when the call returns.
    PrefMap reopen(SqlitePrefsBackend::Options options = {}) { return SqlitePrefsBackend(file, options).loadAll(); }

    std::unique_ptr<Prefs> open(SqlitePrefsBackend::Options options = {}) {
        return std::make_unique<Prefs>(std::make_unique<SqlitePrefsBackend>(file, options));
    }

    /// The storage class SQLite holds for a key, as typeof() names it.
    std::string storedType(const std::string& key) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT typeof(value) FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        // A length of -1 makes SQLite read the key up to its first NUL, so this helper cannot look
        // up a key that has a NUL inside.
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // The column text belongs to the statement and ends with sqlite3_finalize, so it is copied
        // into a string first. "absent" is no answer of typeof(), so a missing row cannot pass for
        // a type.
        std::string type = sqlite3_step(statement) == SQLITE_ROW
                               ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                               : "absent";
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return type;
    }
};

TEST_F(SqlitePrefsTest, ValuesComeBackExactlyWithTheirTypes) {
    // The length is given because a string built from the pointer alone would stop at the NUL and
    // keep just three characters.
    const std::string awkward("nul\0inside, ünïcödé, 'quotes'; DROP TABLE prefs;--", 52);
    // Edge values of float: 0.1f has no exact binary form, -0.0f differs from zero only in its
    // sign, and 16777217 (2^24 + 1) is rounded to 16777216 by the literal itself. A double holds
    // each of them exactly, so a REAL column need lose nothing.
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            16777217.0f};
    {
        auto prefs = open();
        prefs->setInt("min", std::numeric_limits<std::int32_t>::min());
        prefs->setInt("max", std::numeric_limits<std::int32_t>::max());
        for (std::size_t i = 0; i < std::size(floats); ++i) prefs->setFloat("f" + std::to_string(i), floats[i]);
        // NaN stays out of the array because it is unequal to itself, so the EXPECT_EQ loop would
        // fail on a correct value; std::isnan checks it instead.
        prefs->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs->setString("text", awkward);
        prefs->setString(awkward, "a key like any other");
        prefs->setString("empty", "");
        prefs->flush();
    }
    EXPECT_EQ(storedType("max"), "integer");
    EXPECT_EQ(storedType("f0"), "real");
    EXPECT_EQ(storedType("text"), "text");

    auto prefs = open();
    EXPECT_EQ(prefs->getInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs->getInt("max"), std::numeric_limits<std::int32_t>::max());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float back = prefs->getFloat("f" + std::to_string(i), 42.0f);
        // -0.0f == 0.0f is true, so comparing values alone would miss a lost sign. The default of
        // 42 is not among the floats, so a missing key fails too.
        EXPECT_EQ(std::signbit(back), std::signbit(floats[i])) << i;
        EXPECT_EQ(back, floats[i]) << i;
    }
    EXPECT_TRUE(std::isnan(prefs->getFloat("nan")));
    EXPECT_EQ(prefs->getString("text"), awkward);
    EXPECT_EQ(prefs->getString(awkward), "a key like any other");
    EXPECT_TRUE(prefs->hasKey("empty"));
    EXPECT_EQ(prefs->getInt("text", -5), -5) << "a read of another type gives the default after a restart too";
}

TEST_F(SqlitePrefsTest, DeletesReachTheFile) {
    {
        auto prefs = open();
        prefs->setInt("a", 1);
        prefs->setInt("b", 2);
        // Puts "a" into the file before it is deleted; otherwise the deletion could be settled in
        // memory and the test would prove nothing about stored rows.
        prefs->flush();
        prefs->deleteKey("a");
        prefs->flush();
    }
    EXPECT_EQ(reopen(), (PrefMap{{"b", 2}}));
    {
        auto prefs = open();
        prefs->deleteAll();
        // No flush follows, so the end of the scope has to commit both the wipe and the new key.
        // Their order matters: wiping last would take "c" as well.
        prefs->setString("c", "3");
    }
    EXPECT_EQ(reopen(), (PrefMap{{"c", std::string("3")}}));
}

/// A forked child that runs body with the write end of a pipe, then ends; fd is the read end.
struct Child {
    pid_t pid = -1;
    int fd = -1;

    // The parent closes its copy of the write end, because read() on fd reports end of file only
    // when no writer is left. body may refer to the caller's variables, since the child gets a
    // copy of the address space, but its changes to them stay in the child.
    template <class Body>
    static Child start(Body body) {
        int ends[2];
        if (::pipe(ends) != 0) return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            body(ends[1]);
            // Skips destructors and exit handlers, so the child does not tear down the fixture and
            // its folder, which the parent still uses.
            _exit(0);
        }
        ::close(ends[1]);
        return {pid, ends[0]};
    }

    /// Waits for the child to end and answers its status.
    int wait() {
        ::close(fd);
        // The read end is already closed here, so a child that still writes gets an error or
        // SIGPIPE and cannot block on a full pipe. Callers must read all they need before they
        // wait.
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
};

/// The child writes frames until it is killed; each frame sets every key to the frame's number and reports the
/// number on the pipe once its commit returned.
[[noreturn]] void writeFramesForever(const std::filesystem::path& file, int report) {
    // Opened inside the child, since an SQLite connection must not be carried across a fork.
    Prefs prefs(std::make_unique<SqlitePrefsBackend>(file));
    constexpr int kKeys = 40;
    for (int frame = 1;; ++frame) {
        for (int key = 0; key < kKeys; ++key) prefs.setInt(fmt::format("k{}", key), frame);
        // The text grows by one character a frame, so a row of the wrong frame shows up by its
        // length: frame 1500 stores 1500 characters, frame 5000 would store none.
        prefs.setString("text", std::string(static_cast<std::size_t>(frame % 5000), 'x'));
        prefs.setFloat("half", static_cast<float>(frame) / 2);
        // Codes 3 (commit failed) and 4 (report failed) reach the parent's message if the child
        // stops before it is killed.
        if (!prefs.flush()) _exit(3);
        if (::write(report, &frame, sizeof frame) != sizeof frame) _exit(4);
    }
}

TEST_F(SqlitePrefsTest, AKillInTheMiddleOfWritingKeepsEveryCommittedFrame) {
    // The rounds share one file, and each child counts from 1 again. A round reads at least one
    // report before the kill, so by then its own frames have replaced those of the round before.
    for (const int killAfter : {1, 37, 200, 650, 1500}) {
        Child child = Child::start([&](int report) { writeFramesForever(file, report); });
        ASSERT_GE(child.pid, 0);
        int committed = 0;
        while (committed < killAfter && ::read(child.fd, &committed, sizeof committed) == sizeof committed) {
        }
        ::kill(child.pid, SIGKILL);
        // Drains the reports sent between the last read and the kill. With killAfter 37 the child
        // may have reported 41 by then; committed ends at 41, and the store may hold 41, or 42 if
        // that commit finished without its report.
        while (::read(child.fd, &committed, sizeof committed) == sizeof committed) {
        }
        const int status = child.wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

        // A frame whose commit returned is there whole; the one being written when the kill came is whole or absent.
        Prefs prefs(std::make_unique<SqlitePrefsBackend>(file));
        const int frame = prefs.getInt("k0", -1);
        EXPECT_GE(frame, committed) << killAfter;
        EXPECT_LE(frame, committed + 1) << killAfter;
        // k0 gives the frame, and each other key must agree with it; a mix of two numbers would
        // mean that a commit was applied in part.
        for (int key = 1; key < 40; ++key) ASSERT_EQ(prefs.getInt(fmt::format("k{}", key), -1), frame) << key;
        EXPECT_EQ(prefs.getString("text").size(), static_cast<std::size_t>(frame % 5000));
        EXPECT_EQ(prefs.getFloat("half"), static_cast<float>(frame) / 2);
    }
}

void corruptPages(const std::filesystem::path& file) {
    // Opening with in as well as out keeps the existing bytes; out alone would truncate the file.
    // The first page stays intact, so the file still has a valid SQLite header.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(4096); // The second page's header and cell pointers.
    const std::string junk(1500, '\x5a');
    out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

TEST_F(SqlitePrefsTest, ADamagedFileIsMovedAsideWithOneLineAndAFreshStoreStarts) {
    const struct {
        const char* name;
        void (*damage)(const std::filesystem::path&);
    } cases[] = {
        {"not a database", [](const std::filesystem::path& f) { std::ofstream(f) << std::string(8000, 'z'); }},
        {"one byte", [](const std::filesystem::path& f) { std::ofstream(f) << 'z'; }},
        {"a damaged page", corruptPages},
        {"another table shape",
         [](const std::filesystem::path& f) {
             // The old file has to go first, or CREATE TABLE would fail on the existing prefs
             // table and leave a healthy store. The new file is a sound database, but its table
             // has no key or value column.
             std::filesystem::remove(f);
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs(name TEXT)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& damage : cases) {
        // Starts each case in an empty folder, so the file moved aside gets the suffix -1 each
        // time.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        {
            auto prefs = open();
            // 500 rows of 40 characters need some 20 KB for the values alone, so the file has a
            // second page for corruptPages to hit. The scope closes the store before the damage is
            // done.
            for (int i = 0; i < 500; ++i) prefs->setString(fmt::format("key{}", i), std::string(40, 'v'));
        }
        damage.damage(file);
        // Measured after the damage, since a case may change the size: "one byte" leaves a file of
        // 1 byte, and the file moved aside must still have that size.
        const auto damagedSize = std::filesystem::file_size(file);

        LogCapture log;
        auto prefs = open();
        EXPECT_FALSE(prefs->hasKey("key1")) << damage.name;
        ASSERT_EQ(log.lines().size(), 1u) << damage.name;
        const std::string line = log.lines()[0].text;
        const auto aside = folder / "prefs.sqlite.damaged-1";
        EXPECT_NE(line.find("damaged"), std::string::npos) << line;
        EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
        ASSERT_TRUE(std::filesystem::exists(aside)) << damage.name;
        EXPECT_EQ(std::filesystem::file_size(aside), damagedSize) << "the damaged file is kept as it was";

        prefs->setInt("fresh", 1);
        prefs.reset();
        EXPECT_EQ(reopen(), (PrefMap{{"fresh", 1}})) << damage.name;
    }
}

/// Writes junk over the first page of the key index: the integrity check fails, but the table is read whole.
void corruptKeyIndex(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = 'prefs'", -1,
                       &statement, nullptr);
    const int page = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // 0 means that no index was found, and page 1 holds the file header and the schema, which must
    // stay readable.
    ASSERT_GT(page, 1);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so with pages of 4096 bytes page 3 starts at (3 - 1) * 4096 =
    // 8192.
    out.seekp(std::streamoff(page - 1) * 4096);
    const std::string junk(64, '\x5a');
    out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

TEST_F(SqlitePrefsTest, ADamagedFileWhoseRowsCanBeReadHandsThemAllToTheFreshStore) {
    constexpr int kRows = 141;
    {
        auto prefs = open();
        for (int i = 0; i < kRows; ++i) prefs->setString(fmt::format("key{}", i), std::string(40, 'v'));
        prefs->setInt("gold", 1432);
        prefs->setFloat("half", 0.5f);
    }
    corruptKeyIndex(file);
    const auto damagedSize = std::filesystem::file_size(file);

    LogCapture log;
    auto prefs = open();
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string line = log.lines()[0].text;
    const auto aside = folder / "prefs.sqlite.damaged-1";
    EXPECT_NE(line.find("damaged"), std::string::npos) << line;
    EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
    // The line must give the number of rows carried over: 141 strings plus "gold" and "half" make
    // 143.
    EXPECT_NE(line.find(std::to_string(kRows + 2)), std::string::npos) << line;
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(std::filesystem::file_size(aside), damagedSize) << "the damaged file is kept as it was";
    EXPECT_EQ(prefs->getInt("gold"), 1432);
    EXPECT_EQ(prefs->getFloat("half"), 0.5f);
    EXPECT_EQ(prefs->getString("key140"), std::string(40, 'v'));
    prefs.reset();

    const PrefMap reread = reopen();
    EXPECT_EQ(reread.size(), std::size_t{kRows + 2}) << "the rows are in the fresh file, not only in memory";
    EXPECT_EQ(reread.at("gold"), PrefValue(1432));
}

TEST_F(SqlitePrefsTest, AFailingDiskIsLoggedOnceLosesNothingSavedAndCommitsOnceMended) {
    const struct {
        FaultyDisk::Fault fault;
        const char* name;
    } cases[] = {{FaultyDisk::Fault::Full, "full"}, {FaultyDisk::Fault::ReadOnly, "read-only"}};
    for (const auto& [fault, name] : cases) {
        std::filesystem::remove(file);
        // Declared before prefs and therefore destroyed after it, so the disk outlives the store
        // that uses it.
        FaultyDisk disk;
        const SqlitePrefsBackend::Options faulty{.vfs = FaultyDisk::kName};
        auto prefs = open(faulty);
        prefs->setInt("saved", 1);
        prefs->setString("kept", "yes");
        ASSERT_TRUE(prefs->flush());

        LogCapture log;
        disk.set(fault);
        // The recovery loop further down shows that kRetryFrames calls of endFrame are enough to
        // reach a retry. This loop makes 4 * kRetryFrames - 1 calls, so it passes several failed
        // retries, which together may log one line.
        for (int i = 2; i <= 4 * Prefs::kRetryFrames; ++i) {
            prefs->setInt("saved", i);
            prefs->setString(fmt::format("new{}", i), "n");
            prefs->endFrame();
        }
        EXPECT_EQ(log.lines().size(), 1u) << name;
        EXPECT_TRUE(prefs->hasPending());
        disk.set(FaultyDisk::Fault::None);
        // Reads the file with default options, past the faulty disk, while prefs is still open
        // with unsaved changes. The first commit must be there whole, with nothing of the failed
        // ones.
        const PrefMap meanwhile = reopen();
        EXPECT_EQ(meanwhile.at("saved"), PrefValue(1)) << name << ": what was saved is still there";
        EXPECT_EQ(meanwhile.at("kept"), PrefValue(std::string("yes"))) << name;
        EXPECT_FALSE(meanwhile.contains("new2")) << name;

        // Nothing is set any more, so what gets committed here are the changes kept from the
        // failed frames, with "saved" at its last value.
        for (int i = 0; i < Prefs::kRetryFrames; ++i) prefs->endFrame();
        EXPECT_FALSE(prefs->hasPending()) << name;
        const PrefMap after = reopen();
        EXPECT_EQ(after.at("saved"), PrefValue(4 * Prefs::kRetryFrames)) << name;
        EXPECT_TRUE(after.contains("new2")) << name;
        // Counts errors only, so a line of another level about the recovery would be allowed.
        EXPECT_EQ(log.count(LogLevel::Error), 1) << name;
    }
}

TEST_F(SqlitePrefsTest, AStoreThatCannotBeOpenedForWritingSaysWhereAndWhyOnce) {
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path& file);
        int error;
    } cases[] = {
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, EISDIR},
        {"a dangling link",
         [](const std::filesystem::path& f) { std::filesystem::create_symlink(f.parent_path() / "gone" / "x", f); },
         ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(file);
        c.make(file);
        LogCapture log;
        auto prefs = open();
        prefs->setInt("gold", 5);
        prefs->endFrame();
        // Taken after the first endFrame, so opening and the first commit may both have logged.
        // The retries that follow must not raise this count.
        const int errors = log.count(LogLevel::Error);
        for (int i = 0; i < 3 * Prefs::kRetryFrames; ++i) prefs->endFrame();
        EXPECT_EQ(prefs->getInt("gold"), 5) << "the session plays on from memory";
        EXPECT_TRUE(prefs->hasPending());
        EXPECT_EQ(log.count(LogLevel::Error), errors) << "the retries say nothing more";
        // Without at least one error the loop below would check nothing and pass.
        ASSERT_GE(errors, 1);
        for (const auto& line : log.lines()) {
            if (line.level != LogLevel::Error) continue;
            EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
            EXPECT_NE(line.text.find(std::strerror(c.error)), std::string::npos) << line.text;
        }
        prefs.reset();
    }
}

/// Opens the store on a folder and file that the user may only read, writes, and mends the permissions. Answers what
/// went wrong, or nothing.
std::string readOnlyFolderScenario(const std::filesystem::path& folder, const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    {
        Prefs prefs(std::make_unique<SqlitePrefsBackend>(file));
        prefs.setInt("saved", 1);
    }
    // The folder can be listed and entered, but no file can be created in it, not even the journal
    // SQLite puts beside the database.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(file, fs::perms::owner_read);
    // Problems are returned as text and not raised with EXPECT, because this may run in a forked
    // child whose test failures would not reach the parent.
    if (::access(file.c_str(), W_OK) == 0) return "the file is still writable";

    LogCapture log;
    auto prefs = std::make_unique<Prefs>(std::make_unique<SqlitePrefsBackend>(file));
    if (prefs->getInt("saved") != 1) return "a read-only store was not read";
    prefs->setInt("saved", 2);
    // Both flushes must fail, yet together they may log one error; the second stands for a retry.
    if (prefs->flush() || prefs->flush()) return "a commit to a read-only folder reported success";
    if (log.count(LogLevel::Error) != 1) return fmt::format("{} error lines, not 1", log.count(LogLevel::Error));

    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    if (!prefs->flush()) return "the commit failed after the folder became writable";
    prefs.reset();
    if (SqlitePrefsBackend(file).loadAll().at("saved") != PrefValue(2)) return "the late commit is not on disk";
    return {};
}

TEST_F(SqlitePrefsTest, AFolderMadeReadOnlyIsReadAndWrittenOnceWritableAgain) {
    if (::geteuid() != 0) {
        EXPECT_EQ(readOnlyFolderScenario(folder.path(), file), "");
        return;
    }
    // Root writes whatever the permissions say, so the scenario runs in a child that has become an ordinary user.
    constexpr uid_t kNobody = 65534;
    // The folder is handed over before the fork, so the child can create the store in it and
    // change its permissions.
    ASSERT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
    Child child = Child::start([&](int report) {
        std::string problem = "cannot become an ordinary user";
        // The group has to change first: after setuid gives up root, setgid would be refused. If
        // either call fails, the text set above is reported.
        if (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) problem = readOnlyFolderScenario(folder.path(), file);
        if (::write(report, problem.data(), problem.size()) < 0) _exit(2);
    });
    ASSERT_GE(child.pid, 0);
    std::string problem;
    char buffer[256];
    // Reads until the child has closed its end. A run without problems writes zero bytes, so
    // problem stays empty.
    for (ssize_t got; (got = ::read(child.fd, buffer, sizeof buffer)) > 0;) problem.append(buffer, std::size_t(got));
    const int status = child.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(problem, "");
}

} // namespace
} // namespace korvel
