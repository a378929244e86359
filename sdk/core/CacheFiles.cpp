/*
 * Maps cache names and target paths to data-folder entries and does the file work on them. Callers
 * get an entry from entryOf or entryOfPath first, since exists, read and write do not check the
 * name again. A failed read comes back as nothing, whereas a failed write throws.
 */
#include "sdk/core/CacheFiles.h"

#include "platform/io/DataFolder.h"
#include "platform/io/Services.h"

#include <filesystem>
#include <stdexcept>

namespace korvel::cache {
namespace {

DataFolder& data() {
    return Services::dataFolder();
}

// A slash would lead into another folder, the dot names are folders themselves, and a null
// character would end the path early in system calls.
bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace

std::optional<std::string> entryOf(std::string_view cacheName) {
    if (!plainName(cacheName)) return std::nullopt;
    return std::string(kFolder) + "/" + std::string(cacheName);
}

std::optional<std::string> entryOfPath(std::string_view path) {
    // "<data folder>/caches/a.png" is cut to "a.png" and becomes "caches/a.png". A full path
    // elsewhere keeps its slashes, so entryOf turns it down.
    std::string_view name = path;
    const std::string prefix = (data().path() / kFolder).string() + "/";
    if (path.starts_with(prefix)) name = path.substr(prefix.size());
    return entryOf(name);
}

bool exists(std::string_view entry) {
    return data().exists(entry);
}

std::optional<std::string> read(std::string_view entry) {
    try {
        return data().read(entry);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void write(std::string_view entry, std::string_view bytes) {
    try {
        data().replace(entry, bytes);
    } catch (...) {
        // Takes the error code form so that a failed removal does not replace the write error
        // thrown on below.
        std::error_code ignored;
        std::filesystem::remove(data().pathOf(std::string(entry) + ".new"), ignored);
        throw;
    }
}

} // namespace korvel::cache
