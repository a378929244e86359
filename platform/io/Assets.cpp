/*
 * Turns an asset name into a file under one root folder and reads it whole. The root comes from
 * findRoot() or the caller, and the constructor takes it unchecked. Lookups and loads share the
 * name check and extension search in find(); a miss there yields nothing, whereas failing to
 * settle a root throws.
 */
#include "platform/io/Assets.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace korvel {
namespace fs = std::filesystem;

Assets::Assets(fs::path root) : m_root(std::move(root)) {}

fs::path Assets::programFolder() {
    std::error_code failed;
    const fs::path program = fs::read_symlink("/proc/self/exe", failed);
    if (failed) throw std::runtime_error(fmt::format("cannot tell where the program is: {}", failed.message()));
    return program.parent_path();
}

fs::path Assets::findRoot(const std::vector<fs::path>& candidates, const std::optional<fs::path>& override) {
    if (override) {
        // A relative override counts from the working directory, unlike the candidates, and a
        // missing one throws without trying them.
        if (fs::is_directory(*override)) return fs::absolute(*override).lexically_normal();
        throw std::runtime_error(fmt::format("the assets folder {} does not exist", override->string()));
    }
    const fs::path base = programFolder();
    std::string looked;
    for (const fs::path& candidate : candidates) {
        fs::path root = (base / candidate).lexically_normal();
        if (!root.has_filename()) root = root.parent_path(); // "bin/." comes out as "bin/".
        if (fs::is_directory(root)) return root;
        looked += (looked.empty() ? "" : ", ") + root.string();
    }
    throw std::runtime_error(fmt::format("no assets folder found; looked in {}", looked));
}

std::optional<fs::path> Assets::find(std::string_view name) const {
    const fs::path relative(name);
    if (name.empty() || relative.is_absolute() || name.find('\0') != std::string_view::npos) return std::nullopt;
    // Whole components are compared, so "a..b" passes while "Map/../x" finds nothing.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    for (const std::string_view extension : kTextExtensions) {
        fs::path path = m_root / relative;
        // Unlike /, += adds no separator and replaces no earlier extension: "a.b" is tried as
        // "a.b", then "a.b.txt".
        path += extension;
        std::error_code failed;
        if (fs::is_regular_file(path, failed)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::loadText(std::string_view name) const {
    const auto path = find(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

} // namespace korvel
