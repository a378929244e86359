// The game is killed (SIGKILL) at random moments while it plays, again and again on one data folder: no level, gold,
// skin or estate upgrade that a finished frame had shown may be missing when it starts again.
//
// Each run is a child process that plays (the pilot through levels, the monkey at everything else) and, at the end of
// every frame, after the frame's preferences were committed, writes what the frame showed down a pipe, one line a
// frame. The parent kills it at a random moment; the next child's first line is what the store brought back.
// VELMORA_KILLS sets how many kills (16 by default). The suite is named Slow so that the thread-sanitizer run skips
// it.

#include "platform/scene/Engine.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "tests/support/Monkey.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"
#include "tools/drive/Pilot.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace korvel {
namespace {

using testing::Monkey;
using testing::TempDir;
using testing::TestApp;

/// More shop and estate ids than the game has: every one that exists is covered.
constexpr int kIds = 32;

/// What the player was shown of their progress.
struct Progress {
    int gold = 0;
    std::array<int, 3> levels{}; // common, normal, troll
    std::array<bool, 2 * kIds> skins{};
    std::array<int, kIds> estate{};

    static Progress read() {
        auto& prefs = PlayerPrefsBase::Instance();
        Progress p;
        p.gold = GameRes::getRes(RES_type::GOLD, 0);
        p.levels = {GameRes::GetLevel(Level_type::Common), GameRes::GetLevel(Level_type::Normal),
                    GameRes::GetLevel(Level_type::Troll)};
        for (int id = 0; id < kIds; ++id) {
            p.skins[id] = prefs.getInt("check_unlocked_male" + std::to_string(id), 0) == 1;
            p.skins[kIds + id] = prefs.getInt("check_unlocked_Female" + std::to_string(id), 0) == 1;
            p.estate[id] = prefs.getInt("levelItem" + std::to_string(id), 0);
        }
        return p;
    }

    [[nodiscard]] std::string line() const {
        std::ostringstream out;
        out << gold;
        for (int level : levels) out << ' ' << level;
        out << ' ';
        for (bool owned : skins) out << (owned ? '1' : '0');
        for (int level : estate) out << ' ' << level;
        out << '\n';
        return out.str();
    }

    static Progress parse(const std::string& line) {
        std::istringstream in(line);
        Progress p;
        std::string skins;
        in >> p.gold >> p.levels[0] >> p.levels[1] >> p.levels[2] >> skins;
        for (std::size_t i = 0; i < p.skins.size() && i < skins.size(); ++i) p.skins[i] = skins[i] == '1';
        for (int& level : p.estate) in >> level;
        return p;
    }

    /// True when something was bought that `before` did not have.
    [[nodiscard]] bool boughtMoreThan(const Progress& before) const {
        for (std::size_t i = 0; i < skins.size(); ++i)
            if (skins[i] && !before.skins[i]) return true;
        for (std::size_t i = 0; i < estate.size(); ++i)
            if (estate[i] > before.estate[i]) return true;
        return false;
    }
};

/// What `restored` lost of `shown`: empty when nothing. The frame after the last one reported may have been committed
/// too, so progress beyond `shown` is fine, and so is less gold when that frame bought something.
std::string lost(const Progress& shown, const Progress& restored) {
    std::ostringstream out;
    for (std::size_t i = 0; i < shown.levels.size(); ++i)
        if (restored.levels[i] < shown.levels[i])
            out << "level " << i << ' ' << shown.levels[i] << " -> " << restored.levels[i] << "; ";
    for (std::size_t i = 0; i < shown.skins.size(); ++i)
        if (shown.skins[i] && !restored.skins[i]) out << "skin " << i << "; ";
    for (std::size_t i = 0; i < shown.estate.size(); ++i)
        if (restored.estate[i] < shown.estate[i]) out << "estate item " << i << "; ";
    if (restored.gold < shown.gold && !restored.boughtMoreThan(shown))
        out << "gold " << shown.gold << " -> " << restored.gold << "; ";
    return out.str();
}

/// Writes each frame's progress to the pipe after the frame's commit: it is added after the store, so it ends the
/// frame after it.
class Reporter final : public FrameSystem {
public:
    explicit Reporter(int fd) : m_fd(fd) {}
    void endFrame() override {
        const std::string line = Progress::read().line();
        // One short write is atomic on a pipe, so the parent never sees half a line.
        if (::write(m_fd, line.data(), line.size()) < 0) ::_exit(4);
    }

private:
    int m_fd;
};

/// The child: plays until it is killed. It never returns.
[[noreturn]] void playUntilKilled(const std::filesystem::path& dataDir, std::uint64_t seed, int fd) {
    try {
        velmora::Options options;
        options.dataDir = dataDir;
        options.seed = seed;
        Reporter reporter(fd); // outlives the app, which keeps a pointer to it
        TestApp app(options);
        app.app().engine().addSystem(reporter);
        Monkey monkey(app.driver(), seed);
        std::mt19937_64 random(seed);
        for (;;) {
            const auto names = app.driver().tappableNames();
            const bool atMenu = std::find(names.begin(), names.end(), "m_TapToPlay") != names.end();
            if (atMenu && random() % 3 != 0) {
                try {
                    velmora::Pilot(app.driver(), true).play();
                } catch (const velmora::DriveError&) {
                }
            } else {
                for (int i = 0; i < 5; ++i) monkey.step();
            }
        }
    } catch (const std::exception& e) {
        const std::string line = std::string("error ") + e.what() + '\n';
        (void)!::write(fd, line.data(), line.size());
    }
    ::_exit(3);
}

struct KilledRun {
    std::vector<std::string> lines;
    bool killed = false;
    bool hung = false; // its frames stopped coming
};

/// When a run is killed: so long after it starts (while it is still starting), or at its Nth finished frame, or a
/// few frames after its progress first changes (at the Nth at the latest): the moments when a lost commit would show.
/// Counted in frames, not seconds, so that a loaded machine kills the same game moments, only later.
struct KillMoment {
    std::optional<std::chrono::milliseconds> afterStart;
    std::size_t atFrame = 0;
    std::optional<std::size_t> framesAfterChange;

    [[nodiscard]] std::string describe() const {
        if (afterStart) return std::to_string(afterStart->count()) + " ms after the start";
        return "at frame " + std::to_string(atFrame) +
               (framesAfterChange ? ", or " + std::to_string(*framesAfterChange) + " frames after a change" : "");
    }
};

/// A run whose frames stop coming for this long has hung.
constexpr auto kHung = std::chrono::seconds(120);

/// Starts a child, reads its lines, and kills it at the moment given.
KilledRun runAndKill(const std::filesystem::path& dataDir, std::uint64_t seed, const KillMoment& when) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        playUntilKilled(dataDir, seed, fds[1]);
    }
    ::close(fds[1]);
    KilledRun run;
    std::string pending;
    char buffer[4096];
    const auto startedAt = std::chrono::steady_clock::now();
    auto lastLineAt = startedAt;
    std::size_t killAtLine = when.afterStart ? std::numeric_limits<std::size_t>::max() : when.atFrame;
    std::optional<std::size_t> afterChange = when.framesAfterChange;
    bool open = true, due = false;
    auto drain = [&](int timeoutMs) {
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return;
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            open = false;
            return;
        }
        lastLineAt = std::chrono::steady_clock::now();
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            run.lines.push_back(pending.substr(0, end));
            const std::size_t lines = run.lines.size();
            if (afterChange && lines > 1 && run.lines[lines - 1] != run.lines[lines - 2]) {
                killAtLine = std::min(killAtLine, lines + *afterChange);
                afterChange.reset();
            }
            due = due || lines >= killAtLine;
        }
    };
    while (open && !due) {
        const auto now = std::chrono::steady_clock::now();
        if (when.afterStart && now >= startedAt + *when.afterStart) break;
        if (now >= lastLineAt + kHung) {
            run.hung = true;
            break;
        }
        drain(when.afterStart ? 1 : 100);
    }
    run.killed = ::kill(child, SIGKILL) == 0;
    int status = 0;
    ::waitpid(child, &status, 0);
    run.killed = run.killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    while (open) drain(1000);
    ::close(fds[0]);
    return run;
}

TEST(SlowKills, AKillAtAnyMomentLosesNothingThatAFinishedFrameShowed) {
    const char* fromEnvironment = std::getenv("VELMORA_KILLS");
    const int kills = fromEnvironment ? std::max(1, std::atoi(fromEnvironment)) : 16;
    TempDir data;
    std::mt19937_64 random(2026);
    std::optional<Progress> shown; // the last frame that the killed run finished
    Progress first, last;
    int restarts = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // Sometimes while the app is still starting, mostly well into play, and half of those just after the
        // progress changed.
        KillMoment when;
        if (random() % 5 == 0) {
            when.afterStart = std::chrono::milliseconds(50 + random() % 400);
        } else {
            when.atFrame = 600 + random() % 5400;
            if (random() % 2 == 0) when.framesAfterChange = random() % 12;
        }
        const KilledRun run = runAndKill(data.path(), 100 + static_cast<std::uint64_t>(kill), when);
        ASSERT_FALSE(run.hung) << "no frame for " << kHung.count() << " s; " << when.describe();
        ASSERT_TRUE(run.killed) << (run.lines.empty() ? "" : run.lines.back());
        if (run.lines.empty()) continue; // killed before its first frame ended: nothing shown, nothing to compare
        ASSERT_NE(run.lines.back().rfind("error", 0), 0u) << run.lines.back();
        const Progress restored = Progress::parse(run.lines.front());
        if (shown) {
            ++restarts;
            EXPECT_EQ(lost(*shown, restored), "") << "killed " << when.describe();
        } else {
            first = restored;
        }
        shown = Progress::parse(run.lines.back());
        last = *shown;
    }
    std::printf("kills %d, restarts %d: level %d -> %d, gold %d -> %d\n", kills, restarts, first.levels[0],
                last.levels[0], first.gold, last.gold);
    // The kills must have hit a game that was getting somewhere, or nothing was tested.
    EXPECT_GT(restarts, kills / 2);
    EXPECT_GT(last.levels[0], first.levels[0]);
}

} // namespace
} // namespace korvel
