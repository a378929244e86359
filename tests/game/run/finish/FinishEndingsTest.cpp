// Every finish, played in the real app with its real scenes, for a man and for a woman runner, one after another in
// the same run of the app: each ends in exactly one win or loss report, and the next level starts clean.

#include "content/finish/FinishNames.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/finish/BillionaireEnding.h"
#include "game/run/finish/FinishSequence.h"
#include "game/run/finish/OtherCharactor.h"
#include "game/run/finish/PowerBar.h"
#include "game/run/finish/SuperFinish.h"
#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "platform/io/Prefs.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "sdk/core/GameRes.h"
#include "sdk/services/FIRhelper.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/support/TestApp.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using namespace korvel;

/// A straight road with `extra` at z 20 (when given) and the finish at z 40.
std::string mapWith(const char* extra) {
    JsonValue map = JsonValue::object();
    JsonValue& list = map.set("m_ListObjects", JsonValue::array());
    auto add = [&](const std::string& name, float z) {
        JsonValue record = JsonValue::object();
        record.set("nameObject", name);
        for (const char* key : {"posX", "posY", "rotX", "rotY", "rotZ"}) record.set(key, 0.0);
        record.set("posZ", static_cast<double>(z));
        for (const char* key : {"scaX", "scaY", "scaZ"}) record.set(key, 1.0);
        list.push(record.dump());
    };
    for (int i = 0; i < 5; ++i) add(i == 0 ? "Ground" : fmt::format("Ground ({})", i), -5.0f + 10.0f * i);
    if (extra) add(extra, 20);
    add("IsWin", 40);
    add("SUPERFINISH", 40);
    map.set("m_ListDoor", JsonValue::array());
    map.set("m_ListTrollItem", JsonValue::array());
    return map.dump();
}

/// The last level of fixed maps (later ones chain chunks), and one from which every second-choice scene is free.
constexpr int kFixedMapLevel = 20;

enum class Pick { None, Kiss, Style, Dance };

struct Ending {
    const char* name;
    int money;       // sets the status: 600 POOR, 1200 DECENT, 2500 BILLIONAIRE
    int notes;       // how far up the ramp: 30 lands low, 300 reaches the top
    const char* map; // a record before the finish, or none
    Pick pick;       // the power bar's option
    int second;      // the second choice, 1 to 10
    bool punch;      // taps during a fight
    bool won;
};

constexpr Ending kEndings[] = {
    {"sad stop", 600, 30, nullptr, Pick::None, 0, false, true},
    {"proposal", 1200, 30, nullptr, Pick::None, 0, false, true},
    {"tour, kiss", 2500, 30, nullptr, Pick::Kiss, 0, false, true},
    {"tour, samba", 2500, 30, nullptr, Pick::Dance, 0, false, true},
    {"second choice 1", 2500, 30, nullptr, Pick::Style, 1, false, true},
    {"second choice 2", 2500, 30, nullptr, Pick::Style, 2, false, true},
    {"second choice 3", 2500, 30, nullptr, Pick::Style, 3, false, true},
    {"second choice 4", 2500, 30, nullptr, Pick::Style, 4, false, true},
    {"second choice 5", 2500, 30, nullptr, Pick::Style, 5, false, true},
    {"second choice 6", 2500, 30, nullptr, Pick::Style, 6, false, true},
    {"second choice 7", 2500, 30, nullptr, Pick::Style, 7, false, true},
    {"second choice 8", 2500, 30, nullptr, Pick::Style, 8, false, true},
    {"second choice 9", 2500, 30, nullptr, Pick::Style, 9, false, true},
    {"second choice 10", 2500, 30, nullptr, Pick::Style, 10, false, true},
    {"building board", 1200, 300, nullptr, Pick::None, 0, false, true},
    {"fight won", 1200, 30, kFightArenaTemplate, Pick::None, 0, true, true},
    {"fight lost", 1200, 30, kFightArenaTemplate, Pick::None, 0, false, false},
    {"review gate passed", 2500, 30, kReviewGateTemplate, Pick::None, 0, false, true},
    {"review gate failed", 600, 30, kReviewGateTemplate, Pick::None, 0, false, false},
};

class FinishEndings : public ::testing::TestWithParam<std::tuple<bool, std::size_t>> {
protected:
    ~FinishEndings() override { LoadMap::setMapSource(nullptr); }

    PlayerController& runner() { return *GameManager::Instance->player; }
    static bool shown(std::string_view name) {
        const auto object = Object::find(name);
        return object && object->activeInHierarchy();
    }
    int reports(std::string_view what) {
        const std::string suffix = fmt::format("_{}", what);
        int n = 0;
        if (auto* analytics = FIRhelper::Instance.tryGet())
            for (const auto& each : analytics->queuedEvents())
                n += each.name.starts_with("level_") && each.name.ends_with(suffix);
        return n;
    }
    /// Starts the row's level and plays it until its win or lose screen; `answer` answers what the finish asks and
    /// tells whether it did anything. True when the win screen came, false for the lose screen.
    bool playWith(const Ending& row, const std::function<bool()>& answer) {
        const std::string text = mapWith(row.map);
        LoadMap::setMapSource([text](std::string_view) -> std::optional<std::string> { return text; });
        GameManager::Instance->Restart();
        app.run("until m_TapToPlay\ntap m_TapToPlay\n");
        runner().UpdateMoney(row.money);
        for (int i = 0; i < row.notes; ++i) runner().addNote();
        const double giveUpAt = Time::unscaledTime() + 120;
        while (Time::unscaledTime() < giveUpAt) {
            if (shown("btnGetIt") || shown("btnContinue")) return true;
            if (shown("btnNoThask")) return false;
            if (!answer()) app.frames(1);
        }
        ADD_FAILURE() << row.name << ": neither screen opened";
        return false;
    }
    /// Plays one level answering the finish as the row says.
    bool play(const Ending& row) {
        return playWith(row, [&] {
            auto* ui = UIController::Instance.tryGet();
            if (row.pick != Pick::None && ui->powerBar->activeInHierarchy()) {
                auto* bar = ui->powerBar->get<PowerBar>();
                if (bar->m_IsStop == 0) {
                    // Set where the needle is and where it goes; the tap lands two frames later.
                    bar->currentPoint = row.pick == Pick::Kiss ? -70.0f : row.pick == Pick::Dance ? -40.0f : 0.0f;
                    bar->isRight = true;
                    app.run("tap StopRotate\n");
                    return true;
                }
            }
            if (row.second && ui->chooseOt2->activeInHierarchy()) {
                app.run(fmt::format("tap ChooseOpt{}\n", row.second));
                return true;
            }
            if (shown("DoneClick")) {
                app.run("press 0.5 0.74\nmove 0.5 0.66\nwait 2\nrelease\ntap DoneClick\n");
                return true;
            }
            if (row.punch && shown("battlePanel")) {
                app.run("press 0.5 0.7\nrelease\nwait 0.2\n");
                return true;
            }
            return false;
        });
    }
    /// Plays the row's level as autoplay does: the driver's own finish player answers, not the row.
    bool autoplay(const Ending& row) {
        return playWith(row, [&] { return app.driver().playFinish(); });
    }
    /// What the next level must find: the runner at the start with its own camera, animator and nothing carried.
    void expectCleanStart(const char* after) {
        auto& r = runner();
        SCOPED_TRACE(after);
        EXPECT_FALSE(r.m_IsWin);
        EXPECT_FALSE(r.m_IsFinish);
        EXPECT_FALSE(r.m_checkOtherCharacter);
        EXPECT_TRUE(r.m_ListMoney.empty());
        EXPECT_EQ(Time::timeScale(), 1);
        ASSERT_TRUE(r.cam);
        EXPECT_EQ(r.cam->parent().tryGet(), &r.object()) << "the rig rides on the runner";
        EXPECT_NEAR(glm::length(r.cam->transform().localPosition() - glm::vec3(-1.1f, 0, 0)), 0, 1e-3f);
        EXPECT_EQ(r.m_Animtor.tryGet(), (r.isMan ? r.m_BoyAnimtor : r.m_GirlAnimtor).tryGet());
        EXPECT_TRUE(r.m_Animtor->object().activeInHierarchy());
        for (std::size_t i = 10; i < r.m_ListModel.size(); ++i)
            EXPECT_FALSE(r.m_ListModel[i]->activeSelf()) << "ending outfit " << i;
        auto* ui = UIController::Instance.tryGet();
        EXPECT_FALSE(ui->powerBar->activeSelf());
        EXPECT_FALSE(ui->chooseOt2->activeSelf());
        EXPECT_FALSE(shown("battlePanel"));
        EXPECT_EQ(r.finish().billionaire().option(), 0);
    }

    korvel::testing::TestApp app;
    korvel::testing::LogCapture log;
};

TEST_P(FinishEndings, EndsOnceAndTheNextLevelStartsClean) {
    const auto [man, index] = GetParam();
    const Ending& row = kEndings[index];
    GameRes::SetLevel(Level_type::Normal, kFixedMapLevel);
    app.run("until m_TapToPlay\n");
    if (runner().isMan != man) UIController::Instance->SwitchSex();
    ASSERT_EQ(runner().isMan, man);
    const int wins = reports("win");
    const int losses = reports("lose");
    const bool won = play(row);
    EXPECT_EQ(won, row.won);
    app.wait(1);
    EXPECT_EQ(reports("win") - wins, row.won ? 1 : 0);
    EXPECT_EQ(reports("lose") - losses, row.won ? 0 : 1);
    if (row.notes > 250) {
        auto& prefs = korvel::Prefs::current();
        EXPECT_GT(prefs.getInt("curr_money_building_0") + prefs.getInt("level_item_building_0"), 0)
            << "the walk onto the first pad paid into it";
    }
    const BillionaireEnding& ending = runner().finish().billionaire();
    if (row.pick != Pick::None) {
        const int option = row.pick == Pick::Kiss ? 1 : row.pick == Pick::Style ? 2 : 3;
        EXPECT_EQ(ending.option(), option);
        EXPECT_EQ(ending.secondChoice(), row.second);
    }
    if (won) {
        app.run("until btnGetIt\ntap btnGetIt\nuntil btnContinue\ntap btnContinue\n");
    } else {
        EXPECT_FALSE(shown("ClickWathAdsContinue")) << "a loss after the finish road offers no continue";
        app.run("until btnNoThask\ntap btnNoThask\n");
    }
    app.run("until m_TapToPlay\n");
    expectCleanStart(row.name);
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find("Follow Play game is wrong"), std::string::npos) << line.text;
}

/// Autoplay's finish player does not depend on the sex: it plays each finish once, as the man.
class FinishAutoplay : public FinishEndings {};

TEST_P(FinishAutoplay, GetsThroughAndReportsOnce) {
    const Ending& row = kEndings[std::get<1>(GetParam())];
    GameRes::SetLevel(Level_type::Normal, kFixedMapLevel);
    app.run("until m_TapToPlay\n");
    const int before = reports("win") + reports("lose");
    const bool won = autoplay(row);
    app.wait(1);
    EXPECT_EQ(reports("win") + reports("lose") - before, 1);
    // Only the fight's outcome depends on the player's answers, and autoplay punches: it wins every fight.
    EXPECT_EQ(won, row.map == kFightArenaTemplate || row.won);
}

TEST(FinishScene, PartnerAndRunnerStandOnTheSameFloor) {
    korvel::testing::TestApp app;
    GameRes::SetLevel(Level_type::Normal, kFixedMapLevel);
    const std::string text = mapWith(nullptr);
    LoadMap::setMapSource([text](std::string_view) -> std::optional<std::string> { return text; });
    app.run("until m_TapToPlay\n");
    GameManager::Instance->Restart();
    app.run("until m_TapToPlay\ntap m_TapToPlay\n");
    auto& runner = *GameManager::Instance->player;
    runner.UpdateMoney(1200);
    for (int i = 0; i < 30; ++i) runner.addNote();
    auto* finish = LoadMap::Instance->m_SuperFinish.tryGet();
    ASSERT_TRUE(finish);
    const auto partnerShown = [&] {
        auto* partner = finish->m_OtherCharactor.tryGet();
        return partner && partner->object().activeInHierarchy();
    };
    for (int i = 0; i < 60 * 20 && !partnerShown(); ++i) app.frames(1);
    ASSERT_TRUE(partnerShown());
    // The landing cube's top is where the runner stands; the partner and the lawn must be there too, not half a unit
    // above with the runner's feet sunk in them.
    EXPECT_NEAR(finish->m_OtherCharactor->transform().position().y, runner.transform().position().y, 0.03f);
    LoadMap::setMapSource(nullptr);
}

TEST(FinishPanels, EveryStopOfTheNeedleComesToRestInTheZoneOfItsOption) {
    korvel::testing::TestApp app;
    app.run("until m_TapToPlay\n");
    auto* ui = UIController::Instance.tryGet();
    ASSERT_TRUE(ui && ui->powerBar);
    Object* dial = nullptr;
    for (const auto& each : ui->powerBar->children())
        if (each->name() == "Dial") dial = each.tryGet();
    ASSERT_TRUE(dial);
    struct Zone {
        float from, to;
        glm::vec4 colour;
    };
    std::vector<Zone> zones;
    for (const auto& each : dial->children()) {
        if (each->name() != "Zone") continue;
        float from = each->transform().localEulerAngles().z;
        if (from > 180) from -= 360;
        const auto* image = each->get<Image>();
        ASSERT_TRUE(image);
        zones.push_back({from, from + image->fillAmount() * 360, image->color()});
    }
    std::sort(zones.begin(), zones.end(), [](const Zone& a, const Zone& b) { return a.from < b.from; });
    // From the right end (-76) to the left one: the outer, middle, centre, middle and outer zones.
    constexpr int kOptions[] = {1, 3, 2, 3, 1};
    ASSERT_EQ(zones.size(), std::size(kOptions));
    EXPECT_NEAR(zones.front().from, -PowerBar::kEnd, 0.01f);
    EXPECT_NEAR(zones.back().to, PowerBar::kEnd, 0.01f);
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (i > 0) {
            EXPECT_NEAR(zones[i].from, zones[i - 1].to, 0.01f) << "no gap and no overlap";
        }
        for (std::size_t j = 0; j < zones.size(); ++j)
            EXPECT_EQ(zones[i].colour == zones[j].colour, kOptions[i] == kOptions[j]) << i << " " << j;
    }
    for (bool towardEnd : {true, false})
        for (float angle = -PowerBar::kEnd; angle <= PowerBar::kEnd; angle += 0.25f) {
            const PowerBar::Choice choice = PowerBar::choose(angle, towardEnd);
            const float rest = choice.snap == PowerBar::kNoSnap ? angle : choice.snap;
            bool inItsZone = false;
            for (std::size_t i = 0; i < zones.size(); ++i)
                inItsZone |=
                    kOptions[i] == choice.option && rest >= zones[i].from - 0.01f && rest <= zones[i].to + 0.01f;
            EXPECT_TRUE(inItsZone) << "stopped at " << angle << (towardEnd ? " toward +76" : " toward -76")
                                   << ", option " << choice.option << ", rests at " << rest;
        }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<bool, std::size_t>>& info) {
    std::string name = std::get<0>(info.param) ? "Man_" : "Woman_";
    for (const char* c = kEndings[std::get<1>(info.param)].name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Finishes, FinishEndings,
                         ::testing::Combine(::testing::Bool(), ::testing::Range<std::size_t>(0, std::size(kEndings))),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Finishes, FinishAutoplay,
                         ::testing::Combine(::testing::Values(true),
                                            ::testing::Range<std::size_t>(0, std::size(kEndings))),
                         caseName);

} // namespace
} // namespace velmora
