/*
 * Keeps named files in one private folder that a lock reserves for this object's lifetime.
 * Construction settles the path, creates and restricts the folder, and only then takes the lock,
 * whose descriptor stays open until destruction. Each file operation first passes its name through
 * pathOf(), and those that write also create missing parent folders. The helpers turn failed
 * system calls into exceptions by way of errno.
 */
#include "platform/io/DataFolder.h"

#include "platform/core/Log.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace korvel {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// Takes the cause from errno, so call it straight after the failed system call, before anything
// else can overwrite the value.
[[noreturn]] void fail(std::string_view what, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), fmt::format("{} {}", what, path.string()));
}

/// A file descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // The source is left at -1, so just one of the two objects closes the descriptor.
    Fd(Fd&& other) noexcept : m_fd(other.release()) {}
    Fd& operator=(Fd&&) = delete;
    [[nodiscard]] int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

Fd openFile(const fs::path& path, int flags) {
    // O_CLOEXEC keeps the descriptor, and with it the folder's lock, from passing to a program
    // started by exec. The mode counts only when O_CREAT makes a new file; an existing one keeps
    // its permissions.
    Fd fd(::open(path.c_str(), flags | O_CLOEXEC, kFileMode));
    if (fd.get() < 0) fail("cannot open", path);
    return fd;
}

void writeAll(const Fd& fd, std::string_view data, const fs::path& path) {
    // One write() may take only part of the data: if 4 of 10 bytes go out, the next round sends
    // the other 6. An interrupted call wrote nothing and is simply repeated.
    while (!data.empty()) {
        const ssize_t written = ::write(fd.get(), data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail("cannot write", path);
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Works from the nearest existing ancestor down: with only "a" present, "a/b/c" makes "a/b" and
// then "a/b/c". The empty parent of a one-part relative path ends the recursion.
void makeFolders(const fs::path& path) {
    if (path.empty() || fs::is_directory(path)) return;
    makeFolders(path.parent_path());
    // EEXIST is accepted because another process may create the folder between the check above and
    // this call.
    if (::mkdir(path.c_str(), kFolderMode) != 0 && errno != EEXIST) fail("cannot create the folder", path);
}

/// Others must not read the player's data, even in a folder that an older build left more open. A shared folder such
/// as /tmp (sticky, or someone else's) is left as it is, with a warning.
void restrict(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) fail("cannot read the permissions of", path);
    if ((info.st_mode & 0777) == kFolderMode) return;
    if (info.st_uid != ::geteuid() || (info.st_mode & S_ISVTX) != 0) {
        Log::warning("The data folder {} can be read by other users.", path.string());
        return;
    }
    if (::chmod(path.c_str(), kFolderMode) != 0) fail("cannot restrict the folder", path);
}

} // namespace

// Made absolute at once, so a later change of working directory does not move the folder.
DataFolder::DataFolder(fs::path path) : m_path(fs::absolute(path).lexically_normal()) {
    if (!m_path.has_filename()) m_path = m_path.parent_path();
    makeFolders(m_path);
    restrict(m_path);

    // The file's presence means nothing by itself; the flock on its open descriptor is what
    // counts. The system drops that when the process ends, even by a crash, so a leftover file
    // does not block the next start.
    Fd lock = openFile(m_path / kLockName, O_RDWR | O_CREAT);
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) fail("cannot lock", m_path / kLockName);
        throw DataFolderBusy(fmt::format("Another copy is already running on the data folder {}; quit it, or start "
                                         "this one with another data folder.",
                                         m_path.string()));
    }
    // Handed over last: if anything above throws, the destructor does not run, and the local Fd
    // closes the file instead.
    m_lock = lock.release();
}

DataFolder::~DataFolder() {
    ::close(m_lock);
}

fs::path DataFolder::defaultPath(std::string_view app) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / app;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / app;
}

fs::path DataFolder::pathOf(std::string_view name) const {
    const fs::path relative(name);
    bool bad =
        name.empty() || relative.is_absolute() || relative.has_root_name() || name.find('\0') != std::string_view::npos;
    for (const auto& part : relative) bad = bad || part == "..";
    if (bad) throw std::invalid_argument(fmt::format("not a file name inside the data folder: \"{}\"", name));
    return m_path / relative;
}

fs::path DataFolder::folder(std::string_view name) const {
    const fs::path path = pathOf(name);
    makeFolders(path);
    return path;
}

bool DataFolder::exists(std::string_view name) const {
    return fs::exists(pathOf(name));
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    const fs::path path = pathOf(name);
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // Only a missing file or parent folder counts as nothing; other failures, such as denied
    // permission, throw.
    if (fd.get() < 0 && errno == ENOENT) return std::nullopt;
    if (fd.get() < 0) fail("cannot open", path);
    std::string data;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail("cannot read", path);
        // Zero bytes mean the end of the file, so an empty file gives an empty string rather than
        // nothing.
        if (got == 0) return data;
        data.append(buffer, static_cast<std::size_t>(got));
    }
}

void DataFolder::write(std::string_view name, std::string_view data) const {
    const fs::path path = pathOf(name);
    makeFolders(path.parent_path());
    writeAll(openFile(path, O_WRONLY | O_CREAT | O_TRUNC), data, path);
}

void DataFolder::append(std::string_view name, std::string_view data) const {
    const fs::path path = pathOf(name);
    makeFolders(path.parent_path());
    // O_APPEND puts each write at the end as one step, so a crash can cut the last record but never overwrite one.
    writeAll(openFile(path, O_WRONLY | O_CREAT | O_APPEND), data, path);
}

void DataFolder::replace(std::string_view name, std::string_view data) const {
    const fs::path path = pathOf(name);
    makeFolders(path.parent_path());
    // The temporary file sits beside its target because rename() replaces a file in one step only
    // within a single file system.
    fs::path temporary = path;
    temporary += ".new";
    {
        const Fd fd = openFile(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        writeAll(fd, data, temporary);
        // The data must be on disk before the rename, or a crash could leave the final name
        // pointing at incomplete content.
        if (::fsync(fd.get()) != 0) fail("cannot flush", temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) fail("cannot replace", path);
    // The rename itself lives in the folder's entry list, which has to reach the disk too.
    const Fd folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failure here is not reported: the new content is already in place under its final name.
    if (folder.get() >= 0) ::fsync(folder.get());
}

bool DataFolder::remove(std::string_view name) const {
    const fs::path path = pathOf(name);
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    fail("cannot remove", path);
}

} // namespace korvel
