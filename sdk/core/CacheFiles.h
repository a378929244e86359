#pragma once
// The download cache inside the data folder: names checked so that nothing lands outside "caches/".

#include <optional>
#include <string>
#include <string_view>

namespace korvel::cache {

inline constexpr std::string_view kFolder = "caches";

/// The data-folder name of a cache file, or nothing when the name would not be a plain file in the cache folder.
[[nodiscard]] std::optional<std::string> entryOf(std::string_view cacheName);
/// The data-folder name of a target path given as a full path inside the cache folder, or relative to it.
[[nodiscard]] std::optional<std::string> entryOfPath(std::string_view path);
[[nodiscard]] bool exists(std::string_view entry);
[[nodiscard]] std::optional<std::string> read(std::string_view entry);
/// Writes under a temporary name and renames, so a broken write leaves no file that counts as cached. Throws on
/// failure.
void write(std::string_view entry, std::string_view bytes);

} // namespace korvel::cache
