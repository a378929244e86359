#pragma once
// The app's own read-only files, by path without extension: "Map/Map 1", "LocalNotify/Android/dataNotify".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

/// Text assets under one root folder. Found from the program's own place, so any working directory will do.
class Assets {
public:
    /// Extensions a text asset may have on disk, in the order they are tried; the name itself comes first.
    static constexpr std::string_view kTextExtensions[] = {"", ".txt", ".json", ".bytes", ".csv", ".xml"};

    explicit Assets(std::filesystem::path root);

    /// The folder that holds the running program, from /proc/self/exe.
    static std::filesystem::path programFolder();
    /// The override when one is given, else the first of the candidates (relative to programFolder()) that is a
    /// folder. Throws std::runtime_error naming every place it looked when none is.
    static std::filesystem::path findRoot(const std::vector<std::filesystem::path>& candidates,
                                          const std::optional<std::filesystem::path>& override = std::nullopt);

    [[nodiscard]] const std::filesystem::path& root() const { return m_root; }

    /// The file that holds the asset, or nothing when there is none. A name that is absolute or climbs out of the
    /// root with ".." finds nothing.
    [[nodiscard]] std::optional<std::filesystem::path> find(std::string_view name) const;
    [[nodiscard]] bool exists(std::string_view name) const { return find(name).has_value(); }
    /// The asset's whole text, or nothing when it is missing or cannot be read.
    [[nodiscard]] std::optional<std::string> loadText(std::string_view name) const;

private:
    std::filesystem::path m_root;
};

} // namespace korvel
