/*
 * Turns an argument list into options to run with, or into an exit code and a message, and leaves
 * printing and exiting to the caller. Most values are parsed into locals first and copied to the
 * result only after a successful parse.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "platform/io/DataFolder.h"

namespace velmora {

ParsedOptions parseOptions(const std::vector<std::string>& arguments, bool driver) {
    const std::string program = driver ? "velmora-drive" : "velmora";
    CLI::App cli(driver ? "Runs Velmora with no window on a virtual clock, from a script on standard input."
                        : "Velmora, a 3D runner.",
                 program);
    cli.set_version_flag("--version", std::string(program + " 1.0.0"));
    Options options;
    std::string dataDir;
    std::string settings;
    std::uint64_t seed = 0;
    std::int64_t clock = 0;
    cli.add_option("--data-dir", dataDir, "Folder for preferences, the event log and caches");
    cli.add_option("--settings", settings, "JSON file laid over the default settings");
    std::string frameLog;
    cli.add_option("--frame-log", frameLog,
                   "File to append the wall-clock time of every frame shown to, in seconds, one a line");
    if (driver) {
        cli.add_option("--seed", seed, "Seed of the random source");
        cli.add_option("--clock", clock, "Start of the virtual clock, in Unix seconds");
        cli.add_flag("--window", options.window,
                     "Plays in a real window, each frame held to a sixtieth of a second of the wall clock");
    }
    // CLI11 takes a vector of arguments from its back, so `--seed 7` has to go in as "7",
    // "--seed".
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        // Help and version are thrown as kinds of ParseError, so their handlers stand first; after
        // it, both would exit with 2.
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, cli.help()};
    } catch (const CLI::CallForVersion&) {
        return {std::nullopt, 0, cli.version()};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, 2, program + ": " + error.what()};
    }
    options.dataDir = dataDir.empty() ? korvel::DataFolder::defaultPath("velmora") : std::filesystem::path(dataDir);
    if (!settings.empty()) options.settingsFile = settings;
    options.frameLog = frameLog;
    // Counting tells `--seed 0` from no seed at all. The driver test comes first because CLI11
    // throws when asked to count an option that was never added.
    if (driver && cli.count("--seed")) options.seed = seed;
    if (driver && cli.count("--clock")) options.clockUnixSeconds = clock;
    return {options, 0, {}};
}

} // namespace velmora
