#pragma once
// What the command line says. Parsing lives in one source file because the parser is slow to compile.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct Options {
    std::filesystem::path dataDir; // empty: $XDG_DATA_HOME/velmora
    std::optional<std::filesystem::path> settingsFile;
    std::optional<std::uint64_t> seed;            // velmora-drive only
    std::optional<std::int64_t> clockUnixSeconds; // velmora-drive only
    /// Gets the wall-clock time of every frame shown in a window, for measuring; empty: none is written.
    std::filesystem::path frameLog;
    bool window = false; // velmora-drive only: plays in a real window, paced to the wall clock
};

/// The outcome of parsing: options to run with, or an exit with a message (help and version exit 0, errors 2).
struct ParsedOptions {
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;
};

/// Parses the arguments of `velmora`, or of `velmora-drive` when driver is true (it adds --seed and --clock).
ParsedOptions parseOptions(const std::vector<std::string>& arguments, bool driver);

} // namespace velmora
