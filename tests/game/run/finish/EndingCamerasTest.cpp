// The camera check on every ending staged on a short road, frame by frame: in each of the five surroundings, for a
// man and a woman runner, and for each scene of the second choice, each of which also ends on a close shot. The tour
// meets the endings on the levels that play them; this holds each one, and each surrounding, on its own.
// ENDING_SHOTS=DIR also writes a contact sheet of each case there.

#include "app/App.h"
#include "game/run/ChangeEnvoirments.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/finish/BillionaireEnding.h"
#include "game/run/finish/FinishSequence.h"
#include "game/run/finish/SceneFraming.h"
#include "game/run/finish/SuperFinish.h"
#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/desktop/SdlImages.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiScreen.h"
#include "sdk/core/GameRes.h"
#include "tests/game/run/finish/StagedFinish.h"
#include "tests/support/TestApp.h"
#include "tools/drive/CameraCheck.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <tuple>

namespace velmora {
namespace {

using namespace korvel;
using testing::Ending;
using testing::kEndings;

/// The ten endings: the sad stop, the proposal, the billionaire's kiss, samba and style change (with its first
/// scene), the building board, the fight won and lost, and the gate passed and failed. The other nine second-choice
/// scenes come apart.
constexpr std::size_t kTen[] = {0, 1, 2, 3, 4, 14, 15, 16, 17, 18};
constexpr std::size_t kOtherSecondChoices[] = {5, 6, 7, 8, 9, 10, 11, 12, 13};

/// Frames a quarter of their size side by side, ten a row.
struct Sheet {
    static constexpr int kColumns = 10, kScale = 4;
    PixelImage image;
    int count = 0;
    void add(const PixelImage& shot) {
        const int w = shot.width / kScale, h = shot.height / kScale;
        const int col = count % kColumns, row = count / kColumns;
        ++count;
        if (image.height < (row + 1) * h) {
            image.width = kColumns * w;
            image.height = (row + 1) * h;
            image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4, 40);
        }
        for (int y = 0; y < h - 2; ++y)
            for (int x = 0; x < w - 2; ++x)
                for (int c = 0; c < 4; ++c)
                    image.pixels[(static_cast<std::size_t>(row * h + y) * image.width + col * w + x) * 4 + c] =
                        shot.pixels[(static_cast<std::size_t>(y * kScale) * shot.width + x * kScale) * 4 + c];
    }
};

class EndingCameras : public ::testing::TestWithParam<std::tuple<int, std::size_t, bool>> {
protected:
    ~EndingCameras() override { LoadMap::setMapSource(nullptr); }
    PlayerController& runner() { return *GameManager::Instance->player; }
    /// Level 20's menu, with the runner of the case.
    void toMenuAs(bool man) {
        GameRes::SetLevel(Level_type::Normal, 20);
        app.run("until m_TapToPlay\n");
        if (runner().isMan != man) UIController::Instance->SwitchSex();
    }

    korvel::testing::TestApp app;
};

TEST_P(EndingCameras, KeepTheSubjectInFrameWithNothingBetween) {
    const auto [surrounding, index, man] = GetParam();
    const Ending& row = kEndings[index];
    toMenuAs(man);
    if (auto* background = LoadMap::Instance->m_Bg.tryGet()) {
        // The next build keeps this surrounding.
        background->IDBackGround = surrounding;
        background->countChange = 1;
    }
    testing::startFinish(app, row.map, row.money, row.notes);

    const char* dir = std::getenv("ENDING_SHOTS");
    Sheet sheet;
    CameraWatch watch;
    long frame = 0;
    const double giveUpAt = Time::unscaledTime() + 120;
    while (Time::unscaledTime() < giveUpAt) {
        if (testing::shownNow("btnGetIt") || testing::shownNow("btnContinue") || testing::shownNow("btnNoThask")) break;
        if (testing::answerFinish(app, row)) continue;
        app.frames(1);
        watch.look(frame);
        if (dir && frame % 15 == 0 && !watch.endings().empty()) sheet.add(app.app().screenshot());
        ++frame;
    }
    if (dir) {
        std::string name = fmt::format("{}_{}_{}", surrounding, man ? "man" : "woman", row.name);
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        std::string error;
        savePng(sheet.image, fmt::format("{}/{}.png", dir, name), error);
    }
    EXPECT_FALSE(watch.endings().empty()) << "the ending never played";
    std::string all;
    for (const auto& line : watch.findings()) all += "\n  " + line;
    EXPECT_TRUE(all.empty()) << "the camera check lists:" << all;
}

// A stage framed below the middle has its centre that far down the frame, and every corner still inside the share,
// so a wide, short stage in a tall frame leaves less bare ground beneath it.
TEST_F(EndingCameras, FrameAStageBelowTheMiddle) {
    toMenuAs(true);
    Object& rig = *runner().cam;
    const Camera& camera = *runner().m_CamMain;
    const glm::vec3 at = runner().transform().position() + runner().transform().forward() * 8.0f;
    const Bounds stage{at - glm::vec3(3, 0, 1), at + glm::vec3(3, 2, 1)};
    const glm::vec2 screen = UiScreen::current().pixels;
    for (const float below : {0.0f, 0.3f}) {
        rig.transform().setPosition(rigPositionFraming(rig, camera, stage, 0.7f, below));
        const glm::mat4 toClip = camera.projectionMatrix(screen.x / screen.y) * camera.viewMatrix();
        const auto ndc = [&](glm::vec3 p) {
            const glm::vec4 clip = toClip * glm::vec4(p, 1);
            return glm::vec2(clip) / clip.w;
        };
        const glm::vec2 centre = ndc(stage.center());
        EXPECT_NEAR(centre.x, 0, 1e-3f) << below;
        EXPECT_NEAR(centre.y, -below, 1e-3f) << below;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec2 c = ndc({corner & 1 ? stage.max.x : stage.min.x, corner & 2 ? stage.max.y : stage.min.y,
                                     corner & 4 ? stage.max.z : stage.min.z});
            EXPECT_LE(std::abs(c.x), 0.7f + 1e-3f) << below << " corner " << corner;
            EXPECT_LE(std::abs(c.y), 0.7f + 1e-3f) << below << " corner " << corner;
        }
    }
}

/// How much of the frame's height the runner and the partner take together, on the main camera.
float coupleHeightInFrame(PlayerController& runner) {
    std::optional<Bounds> couple = drawnBounds(runner.object());
    auto* finish = LoadMap::Instance->m_SuperFinish.tryGet();
    if (auto* partner = finish ? finish->m_AnimCharOpt2.tryGet() : nullptr)
        if (const auto body = drawnBounds(partner->object())) include(couple, *body);
    const Camera* camera = Camera::main();
    if (!couple || !camera) return 0;
    const glm::vec2 screen = UiScreen::current().pixels;
    float low = 1e9f, high = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 at{corner & 1 ? couple->max.x : couple->min.x, corner & 2 ? couple->max.y : couple->min.y,
                           corner & 4 ? couple->max.z : couple->min.z};
        const float y = camera->worldToScreenPoint(at, screen).y / screen.y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    return high - low;
}

/// Below this share of the frame's height the couple's box is a wide shot: left at the change of style's pose it is
/// 0.12 to 0.16 (0.2 for the first sofa, where the camera followed the runner), closed on 0.19 and up (a push-up or a
/// hug is low or narrow).
constexpr float kCloseCouple = 0.175f;

/// Each second-choice scene, for a man and a woman runner.
class SecondChoiceShots : public EndingCameras {};

// By the win screen the camera has closed on the couple, not left them at the foot of the change of style's wide shot.
TEST_P(SecondChoiceShots, EndCloseOnTheCouple) {
    const auto [surrounding, index, man] = GetParam();
    const Ending& row = kEndings[index];
    toMenuAs(man);
    testing::startFinish(app, row.map, row.money, row.notes);
    float last = 0;
    const double giveUpAt = Time::unscaledTime() + 120;
    while (Time::unscaledTime() < giveUpAt && !testing::shownNow("btnGetIt")) {
        if (testing::answerFinish(app, row)) continue;
        app.frames(1);
        if (runner().finish().billionaire().secondChoice() == row.second) last = coupleHeightInFrame(runner());
    }
    EXPECT_GE(last, kCloseCouple) << row.name;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<int, std::size_t, bool>>& info) {
    std::string name =
        fmt::format("Surrounding{}_{}_", std::get<0>(info.param), std::get<2>(info.param) ? "Man" : "Woman");
    for (const char* c = kEndings[std::get<1>(info.param)].name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

// Each of the ten endings in each surrounding; then, in one surrounding, each ending for a woman runner and the
// other second-choice scenes for both.
INSTANTIATE_TEST_SUITE_P(Endings, EndingCameras,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::ValuesIn(kTen), ::testing::Values(true)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(WomanEndings, EndingCameras,
                         ::testing::Combine(::testing::Values(0), ::testing::ValuesIn(kTen), ::testing::Values(false)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(SecondChoices, EndingCameras,
                         ::testing::Combine(::testing::Values(0), ::testing::ValuesIn(kOtherSecondChoices),
                                            ::testing::Bool()),
                         caseName);

// Rows 4 to 13 of the staged finishes are the ten scenes.
INSTANTIATE_TEST_SUITE_P(Scenes, SecondChoiceShots,
                         ::testing::Combine(::testing::Values(0), ::testing::Range(std::size_t{4}, std::size_t{14}),
                                            ::testing::Bool()),
                         caseName);

} // namespace
} // namespace velmora
