#include "tools/drive/Tour.h"

#include "tools/drive/CameraCheck.h"
#include "tools/drive/Driver.h"
#include "tools/drive/EndingPlay.h"
#include "tools/drive/EndingSubjects.h"
#include "tools/drive/LayoutCheck.h"
#include "tools/drive/Pilot.h"

#include "game/run/ChangeEnvoirments.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/finish/BillionaireEnding.h"
#include "game/run/finish/ItemBuildingFinish.h"
#include "game/run/finish/SuperFinish.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/standins/OverlayAnswer.h"
#include "platform/standins/TestAdOverlay.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

extern char** environ;

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// Popups met on the way through runs, by a widget that only they show.
const std::pair<const char*, const char*> kPopups[] = {{"StopRotate", "power bar"},
                                                       {"ChooseOpt1", "second choice"},
                                                       {"DoneClick", "building board"},
                                                       {"btnGetIt", "win screen"},
                                                       {"btnContinue", "win screen, claimed"},
                                                       {"btnNoThask", "lose screen"},
                                                       {"ClickWathAdsContinue", "continue offer"}};
constexpr long kPopupLookFrames = 10;

/// Screens and popups reached from the menu: the taps that open each, one a line.
const struct {
    const char* label;
    const char* taps;
} kScreens[] = {
    {"menu", ""},
    {"shop", "tap m_ShopBtn"},
    {"ranking", "tap m_BtnRank"},
    {"missions", "tap m_BtnMission"},
    {"spin wheel", "tap m_BtnSpin"},
    {"spin wheel, spun", "tap m_BtnSpin\ntap m_BtnFreeSpin\nwait 4"},
    {"stock market", "tap m_BtnStock"},
    {"settings", "tap m_BtnSetting"},
    {"estate", "tap onclickBtnBuilding"},
    {"board game", "tap OpenMinigame"},
    {"skins", "tap btGetSkin"},
    {"promotion", "tap btgameOther"},
    {"switched runner", "tap m_SwitchBtn"},
    {"in run", "tap m_TapToPlay\nwait 3"},
    {"troll mode", "tap m_TrollModeBtn"},
    {"troll run", "tap m_TrollModeBtn\nuntil m_TapToPlay\ntap m_TapToPlay\nwait 3"},
};

/// What a new player taps on the way to the menu, the first that shows: the consent form and the first-run screens.
constexpr std::string_view kFirstRunAnswers[] = {korvel::kPatientAnswer, "DoneBtn", "btnLang_en", "ConfirmBtn"};
/// The remote setting that shows the first-run language and age screens.
constexpr const char* kLanguageAndAge = R"({"remoteConfig": {"cf_show_langage": "3"}})";

/// As many characters of a label as its cell of the sheet holds.
constexpr std::size_t kSheetLabelCharacters = 32;

/// A label in at most two lines of a cell's width, broken between words, where one line would run into the next
/// cell's label; what is left over is cut. shots.txt keeps the whole label.
std::string sheetLabel(const std::string& label) {
    std::string lines[2];
    std::size_t line = 0;
    std::istringstream words(label);
    for (std::string word; words >> word;) {
        const std::size_t wanted =
            korvel::utf8::length(lines[line]) + (lines[line].empty() ? 0 : 1) + korvel::utf8::length(word);
        if (wanted > kSheetLabelCharacters && !lines[line].empty() && line == 0) ++line;
        lines[line] += (lines[line].empty() ? "" : " ") + word;
    }
    if (korvel::utf8::length(lines[1]) > kSheetLabelCharacters)
        lines[1] = korvel::utf8::prefix(lines[1], kSheetLabelCharacters - 1) + "\u2026";
    return lines[1].empty() ? lines[0] : lines[0] + "\n" + lines[1];
}

/// Far enough on for every menu button to show.
constexpr int kMenuLevel = 10;

/// The ten endings, each met on a level by one of the players of EndingPlay.
constexpr const char* kTenEndings[] = {"sad stop",           "proposal",          "tour, kiss", "tour, samba",
                                       "second choice",      "building board",    "fight won",  "fight lost",
                                       "review gate passed", "review gate failed"};
/// The seed of the runs that do not say: it sets the surroundings a level is met in.
constexpr std::uint64_t kEndingSeed = 1;
/// A seed that meets level 27 in the neon night, whose purple light the building board's items must stand out in.
constexpr std::uint64_t kNeonNightSeed = 6;
const struct {
    int level;
    bool switched; // played by the other runner than the one the level starts with
    Player player;
    std::uint64_t seed = kEndingSeed;
} kEndingRuns[] = {{1, false, Player::Pilot},    {2, true, Player::Pilot},
                   {12, false, Player::Spender}, {5, false, Player::Pilot},
                   {5, false, Player::LateStop}, {5, true, Player::LateStop},
                   {9, false, Player::Pilot},    {9, true, Player::Pilot},
                   {15, false, Player::Pilot},   {6, false, Player::Pilot},
                   {6, false, Player::NoPunch},  {18, false, Player::Pilot},
                   {18, true, Player::Spender},  {20, false, Player::Pilot},
                   {27, false, Player::Pilot},   {27, false, Player::Pilot, kNeonNightSeed}};
/// Every scene of the second choice, on a level that reaches it.
constexpr int kSecondChoiceLevel = 9;

constexpr const char* kPlayerNames[] = {"", ", jumping often", ", never punching", ", stopping the needle late",
                                        ", choosing a scene"};

/// Seconds into an ending at which it is shot.
constexpr double kEndingMoments[] = {0.5, 3, 6};
/// The building board is shot once more this long after money first goes into an item, so that its fill shows; the
/// moments above all come before the walk onto the board.
constexpr double kPaidLookSeconds = 0.75;

/// What the building board's items hold, and how many of their looks are paid for, all told.
struct BoardProgress {
    int paid = 0;
    int looks = 0;
};

BoardProgress boardProgress() {
    auto* map = LoadMap::Instance.tryGet();
    const auto* finish = map ? map->m_SuperFinish.tryGet() : nullptr;
    BoardProgress progress;
    if (!finish) return progress;
    for (const auto& house : finish->m_ListHouse)
        if (house)
            for (const auto* item : house->getAllInChildren<ItemBuildingFinish>()) {
                progress.paid += item->CurrMoney();
                progress.looks += item->LevelItemBuilding();
            }
    return progress;
}

/// The level whose building board the tour meets with money already in its first item, as a returning player
/// would: enough that the notes the pilot carries there (about 510) pay the item off, so that the board is shot with
/// an item paid off there, and part paid on the other levels.
constexpr int kPrefilledBoardLevel = 15;
constexpr int kPrefilledBoardMoney = 600;

constexpr int kSurroundings = 5;
/// A run is shot this often, three times: early, mid and late in a level of about 45 s.
constexpr double kRunShotEvery = 14;
/// Seeds tried to meet every surroundings once.
constexpr int kSeedsForSurroundings = 40;

/// The words on a full-screen test ad: what tells its kinds apart.
std::string adWords() {
    const auto ad = korvel::Object::find(korvel::kTestAdName);
    if (!ad || !ad->activeInHierarchy()) return {};
    std::string words;
    for (const auto* text : ad->getAllInChildren<korvel::Text>())
        if (!text->text().empty()) words += (words.empty() ? "" : " / ") + text->shownText();
    return words;
}

class Tour {
public:
    Tour(const TourOptions& options, std::ostream& out) : m_options(options), m_out(out) {
        fs::create_directories(m_options.dir);
        m_log.open(m_options.dir / "driver.log");
    }

    int run() {
        if (m_options.level != 0) {
            for (const auto& ending : kEndingRuns)
                if (ending.level == m_options.level)
                    endingRun(ending.level, ending.switched, ending.player, 0, ending.seed);
            if (m_options.level == kSecondChoiceLevel) secondChoices();
            if (m_options.shots) sheet();
            return m_findings;
        }
        firstStart("first start");
        firstStart("first start, language and age", kLanguageAndAge);
        for (const auto& screen : kScreens) menuScreen(screen.label, screen.taps);
        for (const auto& ending : kEndingRuns) endingRun(ending.level, ending.switched, ending.player, 0, ending.seed);
        secondChoices();
        for (const char* ending : kTenEndings)
            if (std::none_of(m_endingsPlayed.begin(), m_endingsPlayed.end(),
                             [&](const std::string& played) { return played.starts_with(ending); }))
                report(ending, {"no level of the tour plays it"});
        surroundings();
        if (m_options.shots) sheet();
        return m_findings;
    }

private:
    /// The scenes of the second choice that the pilot's own pick does not play.
    void secondChoices() {
        for (int scene = 2; scene <= BillionaireEnding::kSecondChoices; ++scene)
            endingRun(kSecondChoiceLevel, scene % 2 == 0, Player::Chooser, scene);
    }

    /// A fresh app on a fresh data folder with these preferences stored, and these settings laid over the defaults.
    std::unique_ptr<Driver> start(const StoredPrefs& prefs, std::uint64_t seed = 1, const std::string& settings = {}) {
        const fs::path data = m_options.dir / "data" / std::to_string(m_starts++);
        fs::remove_all(data);
        storePrefs(data, prefs);
        Options options;
        options.dataDir = data;
        options.seed = seed;
        if (!settings.empty()) {
            options.settingsFile = data / "settings.json";
            std::ofstream(*options.settingsFile) << settings;
        }
        auto driver = std::make_unique<Driver>(options, m_log);
        driver->setAfterFrame([this, d = driver.get()] { watchPopups(*d); });
        return driver;
    }

    void report(const std::string& where, const std::vector<std::string>& findings) {
        for (const auto& finding : findings) m_out << where << ": " << finding << '\n';
        m_out.flush();
        m_findings += static_cast<int>(findings.size());
    }

    void shoot(Driver& driver, const std::string& label) {
        if (!m_options.shots) return;
        const std::string file = fmt::format("{:03}.png", m_shots.size() + 1);
        try {
            driver.shot((m_options.dir / file).string());
            m_shots.emplace_back(file, label);
        } catch (const DriveError& error) {
            report(label, {std::string("no screenshot: ") + error.what()});
        }
    }

    /// A screen as the player meets it: its picture and its layout. A fault of a widget that several screens share
    /// is listed on the first.
    void visit(Driver& driver, const std::string& label) {
        shoot(driver, label);
        std::vector<std::string> findings = layoutFindings();
        std::erase_if(findings, [&](const std::string& line) { return !m_layoutSeen.insert(line).second; });
        report(label, findings);
    }

    /// After every frame of every stop: each ad kind and each popup of a run, the first time it shows.
    void watchPopups(Driver& driver) {
        if (const std::string words = adWords(); !words.empty() && m_adsSeen.insert(words).second)
            visit(driver, "ad: " + words);
        // Listing the widgets costs more than a frame: a popup that stays up is met on a later look.
        if (++m_framesWatched % kPopupLookFrames == 0) {
            const auto names = driver.tappableNames();
            for (const auto& [widget, label] : kPopups)
                if (std::find(names.begin(), names.end(), widget) != names.end() && m_popupsSeen.insert(label).second)
                    visit(driver, label);
        }
    }

    /// From a new install to the menu, visiting each screen and overlay on the way as it appears and answering each
    /// as a new player would.
    void firstStart(const std::string& label, const std::string& settings = {}) {
        auto driver = start({}, 1, settings);
        std::vector<std::string> last;
        const double giveUpAt = korvel::Time::unscaledTime() + Driver::kUntilSeconds;
        int step = 0;
        const auto has = [](const std::vector<std::string>& names, std::string_view name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        while (korvel::Time::unscaledTime() < giveUpAt) {
            auto names = driver->tappableNames();
            if (names != last && !names.empty()) {
                driver->wait(0.5); // let it settle in
                visit(*driver, fmt::format("{} {}", label, ++step));
                names = driver->tappableNames();
            }
            last = names;
            if (has(names, "m_TapToPlay")) return;
            // The language screen offers its done button once a language is picked.
            const auto answer = std::find_if(std::begin(kFirstRunAnswers), std::end(kFirstRunAnswers),
                                             [&](std::string_view name) { return has(names, name); });
            if (answer != std::end(kFirstRunAnswers))
                driver->tap(*answer);
            else
                driver->frame();
        }
        report(label, {"the menu did not come"});
    }

    void menuScreen(const std::string& label, const std::string& taps) {
        auto driver = start(playerAtLevel(kMenuLevel));
        try {
            driver->until("m_TapToPlay");
            std::istringstream script(taps);
            driver->run(script);
            driver->wait(1.5);
            visit(*driver, label);
        } catch (const DriveError& error) {
            report(label, {std::string("not reached: ") + error.what()});
        }
    }

    /// The building board's payments as an ending watches them: what the items held as it began, and when more
    /// first went in.
    struct Payments {
        std::optional<BoardProgress> before;
        double paidAt = -1;
        bool shot = false;
    };

    /// Shoots the building board once, a while after money first goes into one of its items: the money in, or the
    /// item paid off and risen to its next look.
    void lookAtPayments(Driver& driver, Payments& payments, const std::string& run) {
        const BoardProgress now = boardProgress();
        if (!payments.before) payments.before = now;
        const double at = korvel::Time::unscaledTime();
        const bool paidOff = now.looks > payments.before->looks;
        if (payments.paidAt < 0 && (paidOff || now.paid > payments.before->paid)) payments.paidAt = at;
        if (payments.shot || payments.paidAt < 0 || at - payments.paidAt < kPaidLookSeconds) return;
        payments.shot = true;
        shoot(driver, paidOff ? fmt::format("{} building board, an item paid off", run)
                              : fmt::format("{} building board, paid {}", run, now.paid - payments.before->paid));
    }

    /// A level played by autoplay with the camera check on every frame of its ending.
    /// A phase of an ending (the tour, the kiss) that this level already played for this runner and seed is the same
    /// scripted shot: it is shot and reported once.
    void endingRun(int level, bool switched, Player player, int scene = 0, std::uint64_t seed = kEndingSeed) {
        const std::string phase = fmt::format("{} {} {}", level, switched, seed);
        const auto fresh = [&, seen = m_phasesSeen](const std::string& ending) {
            return !seen.contains(phase + " " + ending);
        };
        // Which runner a level starts with is the level's own: the shots and findings name the one that played.
        std::string who;
        StoredPrefs prefs = playerAtLevel(level);
        if (level == kPrefilledBoardLevel) prefs[ItemBuildingFinish::moneyKey(0)] = kPrefilledBoardMoney;
        auto driver = start(prefs, seed);
        CameraWatch watch;
        long frame = 0;
        std::string shotEnding;
        double startedAt = -1;
        std::size_t moment = 0;
        Payments payments;
        driver->setAfterFrame([&] {
            watchPopups(*driver);
            watch.look(frame++);
            const auto ending = endingNow();
            if (!ending) return;
            if (*ending != shotEnding) {
                shotEnding = *ending;
                startedAt = korvel::Time::unscaledTime();
                moment = 0;
            }
            const double into = korvel::Time::unscaledTime() - startedAt;
            if (moment < std::size(kEndingMoments) && into >= kEndingMoments[moment] && fresh(*ending)) {
                shoot(*driver, fmt::format("L{}{} {}, {}s", level, who, *ending, kEndingMoments[moment]));
                ++moment;
            }
            if (*ending == "building board" && fresh(*ending))
                lookAtPayments(*driver, payments, fmt::format("L{}{}", level, who));
        });
        const auto where = [&] {
            return fmt::format("level {}{}{}", level, who, kPlayerNames[static_cast<int>(player)]);
        };
        try {
            driver->until("m_TapToPlay");
            if (switched) driver->tap("m_SwitchBtn");
            const std::string seeded = seed == kEndingSeed ? "" : fmt::format(", seed {}", seed);
            if (const auto* r = runner()) who = fmt::format(" ({}{})", r->isMan ? "him" : "her", seeded);
            playAs(*driver, player, scene);
        } catch (const DriveError& error) {
            report(where(), {std::string("not played: ") + error.what()});
        }
        for (const auto& ending : watch.endings()) {
            m_out << where() << " played " << ending << '\n';
            m_endingsPlayed.push_back(ending);
        }
        report(where(), watch.findings(fresh));
        for (const auto& ending : watch.endings()) m_phasesSeen.insert(phase + " " + ending);
        driver->setAfterFrame({});
    }

    /// A run early, mid and late in each surroundings, found by trying seeds.
    void surroundings() {
        std::set<int> met;
        for (int seed = 1; seed <= kSeedsForSurroundings && met.size() < kSurroundings; ++seed) {
            auto driver = start(playerAtLevel(2), static_cast<std::uint64_t>(seed));
            int id = -1;
            try {
                driver->until("m_TapToPlay");
                id = surroundingsNow();
                if (id < 0 || !met.insert(id).second) continue;
                Pilot pilot(*driver, true);
                int shots = 0;
                pilot.every(kRunShotEvery, [&](double seconds) {
                    if (shots++ < 3) visit(*driver, fmt::format("surroundings {}, {:.0f}s", id, seconds));
                });
                pilot.play();
            } catch (const DriveError& error) {
                report(fmt::format("surroundings {}", id), {std::string("not played: ") + error.what()});
            }
        }
        if (met.size() < kSurroundings)
            report("surroundings",
                   {fmt::format("only {} of {} met in {} seeds", met.size(), kSurroundings, kSeedsForSurroundings)});
    }

    static int surroundingsNow() {
        auto* map = LoadMap::Instance.tryGet();
        const auto* change = map ? map->m_Bg.tryGet() : nullptr;
        return change ? change->GetIDBackGround() : -1;
    }

    /// The contact sheet: labelled thumbnails in rows.
    void sheet() {
        std::ofstream index(m_options.dir / "shots.txt");
        for (const auto& [file, label] : m_shots) index << file << ' ' << label << '\n';
        std::vector<std::string> arguments{"montage", "-font", "DejaVu-Sans", "-pointsize", "10"};
        for (const auto& [file, label] : m_shots) {
            // The file's number leads, so that the shot to open is read off the sheet.
            arguments.insert(arguments.end(), {"-label", sheetLabel(file.substr(0, file.find('.')) + "  " + label),
                                               (m_options.dir / file).string()});
        }
        arguments.insert(arguments.end(), {"-tile", "8x", "-geometry", "180x320+4+4", "-background", "#1E2850", "-fill",
                                           "white", (m_options.dir / "sheet.png").string()});
        std::vector<char*> argv;
        for (auto& each : arguments) argv.push_back(each.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        int status = 0;
        if (posix_spawnp(&child, "montage", nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            report("sheet", {"montage could not write sheet.png"});
    }

    const TourOptions& m_options;
    std::ostream& m_out;
    std::ofstream m_log; // what the driver prints, out of the way of the findings
    int m_findings = 0;
    int m_starts = 0;
    std::vector<std::pair<std::string, std::string>> m_shots; // file, label
    std::set<std::string> m_adsSeen;
    std::set<std::string> m_popupsSeen;
    std::set<std::string> m_layoutSeen;
    std::set<std::string> m_phasesSeen; // "level switched seed ending"
    long m_framesWatched = 0;
    std::vector<std::string> m_endingsPlayed;
};

} // namespace

int runTour(const TourOptions& options, std::ostream& out) {
    return Tour(options, out).run();
}

} // namespace velmora
