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
#include "tests/game/run/finish/StagedFinish.h"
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

/// The last level of fixed maps (later ones chain chunks), and one from which every second-choice scene is free.
constexpr int kFixedMapLevel = 20;

using testing::Ending;
using testing::kEndings;
using testing::Pick;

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
        testing::startFinish(app, row.map, row.money, row.notes);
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
        return playWith(row, [&] { return testing::answerFinish(app, row); });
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
    // By text: two copies of one literal need not share an address (a sanitised build keeps them apart).
    const bool fight = row.map != nullptr && std::string_view(row.map) == kFightArenaTemplate;
    EXPECT_EQ(won, fight || row.won);
}

TEST(FinishScene, PartnerAndRunnerStandOnTheSameFloor) {
    korvel::testing::TestApp app;
    GameRes::SetLevel(Level_type::Normal, kFixedMapLevel);
    const std::string text = testing::finishMap(nullptr);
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
