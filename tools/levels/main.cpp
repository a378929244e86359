// velmora-levels: plays levels with the pilot and writes down how they went.
//
//   velmora-levels play RUN...    plays each run on a fresh app and prints one tab-separated line for it
//   velmora-levels table          reads those lines on standard input and prints the Markdown table and its figures
//
// A run is LEVEL,MODE,SEED[,FIRST]: MODE is normal or troll, FIRST the chunk put first in a chained level.
// scripts/level-table runs the plays in parallel and puts the table into docs/levels.md.

#include "tools/drive/Driver.h"
#include "tools/levels/LevelRun.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {
namespace {

// Carries each run through a Row: `play` fills one from an argument and prints it with line, and
// `table` rebuilds it with parseLine and sums it up. The two commands share nothing but that
// tab-separated text, so line and parseLine must keep the same nine fields in the same order. A
// measured number of -1 means unknown; it is shown as a dash and left out of medians and
// quartiles. Rows with firstChunk 0 feed the level table and the medians, the others the chunk
// table, while the count of wins and the ramp times take in both.
struct Row {
    LevelRun run;
    std::uint64_t seed = 0;
    bool won = false;
    double rampSeconds = -1; // -1: the ramp was never reached
    int fewestNotes = -1;
    int moneyAtRamp = -1;
    std::string chain;
};

// Keeps empty parts in the middle but yields none after a trailing separator: "1,normal,7," gives
// three parts, and an empty text gives none.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) parts.push_back(part);
    return parts;
}

// The whole text must be the number: "", "12x", " 7", "+7" and a value too large for T all give
// nullopt.
template <typename T>
std::optional<T> number(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Serves both the arguments of `play` and the first four fields of a printed line. FIRST may
// therefore be 0, which line writes when no chunk was chosen and which means the same as leaving
// it out.
std::optional<Row> parseRun(const std::string& text) {
    const auto parts = split(text, ',');
    if (parts.size() < 3 || parts.size() > 4) return std::nullopt;
    Row row;
    const auto level = number<int>(parts[0]);
    const auto seed = number<std::uint64_t>(parts[2]);
    if (!level || *level < 1 || !seed || (parts[1] != "normal" && parts[1] != "troll")) return std::nullopt;
    row.run.level = *level;
    row.run.troll = parts[1] == "troll";
    row.seed = *seed;
    if (parts.size() == 4) {
        const auto first = number<int>(parts[3]);
        if (!first || *first < 0 || *first > LevelRun::kChunks) return std::nullopt;
        row.run.firstChunk = *first;
    }
    return row;
}

/// A data folder of its own for each run, so that nothing one run stores reaches the next.
class ScratchFolder {
public:
    // mkdtemp replaces the X's inside pattern itself, so the text is the folder's real path only
    // after the call.
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-levels-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        m_path = pattern;
    }
    // The overload with an error code is used because an exception leaving a destructor would end
    // the program; a folder that cannot be removed is left behind.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would have the same path, and the first of the two to go would delete the folder
    // under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The folder is declared before the driver and so is destroyed after it, which keeps the data
// folder in place as long as the app runs. When playLevel throws, the row keeps its defaults:
// lost, -1 for the numbers and no chain.
void play(Row& row) {
    ScratchFolder folder;
    Options options;
    options.dataDir = folder.path() / "data";
    options.seed = row.seed;
    std::ostringstream ignored;
    Driver driver(options, ignored);
    const LevelResult result = playLevel(driver, row.run);
    row.won = result.outcome.won;
    // A negative moneyAtRamp is the sign that the ramp was not reached; the time is then not used.
    row.rampSeconds = result.outcome.moneyAtRamp >= 0 ? result.outcome.rampSeconds : -1;
    row.moneyAtRamp = result.outcome.moneyAtRamp;
    row.fewestNotes = result.outcome.fewestNotes;
    // A chain of 3, 17 and 5 becomes "3-17-5"; a fixed level has no chain and leaves the text
    // empty.
    for (int chunk : result.chain) row.chain += fmt::format("{}{}", row.chain.empty() ? "" : "-", chunk);
}

// An empty chain is written as "-" because split drops an empty last field, and parseLine would
// then count eight fields and refuse the line.
std::string line(const Row& row) {
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{:.1f}\t{}\t{}\t{}", row.run.level, row.run.troll ? "troll" : "normal",
                       row.seed, row.run.firstChunk, row.won ? "won" : "lost", row.rampSeconds, row.fewestNotes,
                       row.moneyAtRamp, row.chain.empty() ? "-" : row.chain);
}

// Puts the first four fields back into the form of a run, so that parseRun checks them by the same
// rules. Times come back rounded to a tenth of a second, and the table's figures are worked out
// from those.
std::optional<Row> parseLine(const std::string& text) {
    const auto parts = split(text, '\t');
    if (parts.size() != 9) return std::nullopt;
    auto row = parseRun(fmt::format("{},{},{},{}", parts[0], parts[1], parts[2], parts[3]));
    if (!row) return std::nullopt;
    row->won = parts[4] == "won";
    row->rampSeconds = std::strtod(parts[5].c_str(), nullptr);
    row->fewestNotes = number<int>(parts[6]).value_or(-1);
    row->moneyAtRamp = number<int>(parts[7]).value_or(-1);
    row->chain = parts[8] == "-" ? "" : parts[8];
    return row;
}

// Takes a copy because it sorts. An even count averages the middle two: 10, 20, 30, 40 gives 25.
// No values give 0, so callers check for that first.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// The value at a share of the way through the sorted values, the nearest rank.
double rank(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Picks a value that occurred and never averages. For 10, 20, 30, 40 a share of 0.25 gives
    // 0.75, rounded to index 1, so 20; a share of 0.5 gives 1.5, rounded up to index 2, so 30
    // where median gives 25.
    const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[at];
}

// The separator depends on text being non-empty, which works because the callers pass a dash for
// an unknown value and so no part is empty.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : " / ") + part;
    return text;
}

std::string seconds(const Row& row) {
    return row.rampSeconds < 0 ? "–" : fmt::format("{:.1f}", row.rampSeconds);
}

std::string notes(const Row& row) {
    return row.fewestNotes < 0 ? "–" : std::to_string(row.fewestNotes);
}

std::string money(const Row& row) {
    return row.moneyAtRamp < 0 ? "–" : std::to_string(row.moneyAtRamp);
}

/// One line a level and mode, its seeds side by side.
void levelTable(std::ostream& out, const std::vector<Row>& rows) {
    // The key sorts by level and then puts normal before troll, as false is less than true. The
    // lists keep the order of the input and point into rows, which must not change meanwhile.
    std::map<std::pair<int, bool>, std::vector<const Row*>> byLevel;
    for (const Row& row : rows)
        if (row.run.firstChunk == 0) byLevel[{row.run.level, row.run.troll}].push_back(&row);
    out << "| level | mode | won | seconds to the ramp | fewest notes | money at the ramp |\n";
    out << "|---:|---|---:|---|---|---|\n";
    for (const auto& [key, list] : byLevel) {
        int won = 0;
        // Filled in step, so that the same position in all three columns belongs to the same run.
        std::vector<std::string> s, n, m;
        for (const Row* row : list) {
            won += row->won;
            s.push_back(seconds(*row));
            n.push_back(notes(*row));
            m.push_back(money(*row));
        }
        out << fmt::format("| {} | {} | {}/{} | {} | {} | {} |\n", key.first, key.second ? "troll" : "normal", won,
                           list.size(), joined(s), joined(n), joined(m));
    }
}

// Writes nothing, not even a heading, when no run chose its first chunk. Rows are sorted by chunk,
// normal before troll; several runs of the same chunk and mode may come out in either order.
void chunkTable(std::ostream& out, const std::vector<Row>& rows) {
    std::vector<const Row*> firsts;
    for (const Row& row : rows)
        if (row.run.firstChunk > 0) firsts.push_back(&row);
    if (firsts.empty()) return;
    std::sort(firsts.begin(), firsts.end(), [](const Row* a, const Row* b) {
        return std::pair(a->run.firstChunk, a->run.troll) < std::pair(b->run.firstChunk, b->run.troll);
    });
    out << "\n| chunk first | form | won | seconds to the ramp | fewest notes | money at the ramp | chain |\n";
    out << "|---:|---|---|---:|---:|---:|---|\n";
    for (const Row* row : firsts)
        out << fmt::format("| {} | {} | {} | {} | {} | {} | {} |\n", row->run.firstChunk,
                           row->run.troll ? "troll" : "normal", row->won ? "won" : "**lost**", seconds(*row),
                           notes(*row), money(*row), row->chain);
}

void figures(std::ostream& out, const std::vector<Row>& rows) {
    int won = 0;
    std::vector<std::string> lost;
    std::vector<double> ramp;
    for (const Row& row : rows) {
        won += row.won;
        if (!row.won) lost.push_back(fmt::format("{} seed {}", describe(row.run), row.seed));
        // A run that did not reach the ramp is left out, so the number of runs in the line on
        // seconds can be smaller than in the line on wins.
        if (row.rampSeconds >= 0) ramp.push_back(row.rampSeconds);
    }
    out << fmt::format("- Won {} of {} runs{}.\n", won, rows.size(),
                       lost.empty() ? "" : "; lost: " + fmt::format("{}", fmt::join(lost, ", ")));
    // Both ends of a band belong to it. The chained band starts at the value of
    // LevelRun::kFirstChainedLevel, so a change there has to be made here as well.
    const struct {
        const char* name;
        int from, to;
    } bands[] = {{"1 to 5", 1, 5},     {"6 to 10", 6, 10},      {"11 to 15", 11, 15},
                 {"16 to 20", 16, 20}, {"chained", 21, 100000}, {"", 0, 0}};
    for (bool troll : {false, true}) {
        std::vector<std::string> parts;
        for (const auto& band : bands) {
            if (!*band.name) break;
            std::vector<double> fewest;
            for (const Row& row : rows)
                if (row.run.troll == troll && row.run.firstChunk == 0 && row.run.level >= band.from &&
                    row.run.level <= band.to && row.fewestNotes >= 0)
                    fewest.push_back(row.fewestNotes);
            // A band with no known count is left out of the line, as median would give a
            // misleading 0 for it.
            if (!fewest.empty()) parts.push_back(fmt::format("{} {:g}", band.name, median(fewest)));
        }
        if (!parts.empty())
            out << fmt::format("- Median of the fewest notes carried, {} mode, by levels: {}.\n",
                               troll ? "troll" : "normal", fmt::join(parts, ", "));
    }
    if (!ramp.empty()) {
        // The limits themselves are not counted. A run of 24.96 s was printed as 25.0 and so is
        // not under 25 s.
        const auto outside = [&](auto test) { return std::count_if(ramp.begin(), ramp.end(), test); };
        out << fmt::format("- Seconds to the ramp: least {:.1f}, quartiles {:.1f} / {:.1f} / {:.1f}, most {:.1f}; "
                           "{} of {} runs under 25 s and {} over 60 s.\n",
                           rank(ramp, 0), rank(ramp, 0.25), rank(ramp, 0.5), rank(ramp, 0.75), rank(ramp, 1),
                           outside([](double s) { return s < 25; }), ramp.size(),
                           outside([](double s) { return s > 60; }));
    }
}

// A malformed run stops the command with status 2, after the runs before it have been played and
// printed. A run that throws still gets its line, as lost, so that the table counts it, and the
// status stays 0.
int playCommand(const std::vector<std::string>& runs) {
    for (const std::string& text : runs) {
        auto row = parseRun(text);
        if (!row) {
            std::fprintf(stderr, "velmora-levels: \"%s\" is not LEVEL,MODE,SEED[,FIRST]\n", text.c_str());
            return 2;
        }
        try {
            play(*row);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "velmora-levels: %s: %s\n", text.c_str(), error.what());
            row->won = false;
        }
        // std::endl flushes after each run, so finished results are out even if a later run brings
        // the process down.
        std::cout << line(*row) << std::endl;
    }
    return 0;
}

// All lines are read before anything is printed, so one bad line gives an error and no partial
// table. Empty lines are skipped.
int tableCommand() {
    std::vector<Row> rows;
    for (std::string text; std::getline(std::cin, text);) {
        if (text.empty()) continue;
        auto row = parseLine(text);
        if (!row) {
            std::fprintf(stderr, "velmora-levels: not a line of `play`: %s\n", text.c_str());
            return 2;
        }
        rows.push_back(*row);
    }
    figures(std::cout, rows);
    // The blank line ends the Markdown list, so that the table after it is not taken as part of
    // its last item.
    std::cout << '\n';
    levelTable(std::cout, rows);
    chunkTable(std::cout, rows);
    return 0;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "play")
        return velmora::playCommand({arguments.begin() + 1, arguments.end()});
    if (arguments.size() == 1 && arguments[0] == "table") return velmora::tableCommand();
    std::fputs("usage: velmora-levels play LEVEL,MODE,SEED[,FIRST]...\n"
               "       velmora-levels table < LINES\n",
               stderr);
    return 2;
}
