// What the camera films while each ending plays, frame by frame, in every surrounding: the ending's subject (the
// runner, the partner, the opponent, the mansion) lies inside the middle 80% of the frame, and nothing solid stands
// between the camera and the subject's centre. ENDING_SHOTS=DIR also writes a contact sheet of each case there, and
// ENDING_VERBOSE=1 prints every frame that loses its subject.

#include "app/App.h"
#include "content/finish/FinishNames.h"
#include "game/run/ChangeEnvoirments.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/fight/FTBattle.h"
#include "game/run/fight/FTEnemy.h"
#include "game/run/fight/FTPlayer.h"
#include "game/run/finish/BillionaireEnding.h"
#include "game/run/finish/FinishSequence.h"
#include "game/run/finish/OtherCharactor.h"
#include "game/run/finish/PowerBar.h"
#include "game/run/finish/SuperFinish.h"
#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "platform/desktop/SdlImages.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Registry.h"
#include "platform/scene/Object.h"
#include "sdk/core/GameRes.h"
#include "tests/game/run/finish/StagedFinish.h"
#include "tests/support/TestApp.h"
#include "tools/drive/Pilot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace korvel;

// ---- what the camera sees -------------------------------------------------------------------------------------

struct Box {
    glm::vec3 min{1e9f}, max{-1e9f};
    [[nodiscard]] bool empty() const { return min.x > max.x; }
    [[nodiscard]] glm::vec3 centre() const { return (min + max) * 0.5f; }
    void add(const Bounds& b) {
        min = glm::min(min, b.min);
        max = glm::max(max, b.max);
    }
};

bool within(const Object& object, const Object& root) {
    for (const Object* o = &object; o; o = o->parent().tryGet())
        if (o == &root) return true;
    return false;
}

Box boundsOf(const Object& root) {
    Box box;
    for (const MeshRenderer* each : Registry<MeshRenderer>::all())
        if (each->isActiveAndEnabled() && each->mesh() && within(each->object(), root)) box.add(each->worldBounds());
    return box;
}

/// A building is its own mesh: not the people, furniture and terrace laid out around it.
Box ownBounds(const Object& building) {
    Box box;
    if (const auto* renderer = building.get<MeshRenderer>(); renderer && renderer->mesh())
        box.add(renderer->worldBounds());
    return box;
}

/// The part of the frame the box covers, x and y from 0 to 1 from the bottom left; empty when any corner is behind.
std::optional<glm::vec4> onScreen(const Camera& camera, const Box& box) {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                               i & 4 ? box.max.z : box.min.z};
        const glm::vec3 p = camera.worldToScreenPoint(corner, {540, 960});
        if (p.z <= camera.nearClip()) return std::nullopt;
        lo = glm::min(lo, glm::vec2(p) / glm::vec2(540, 960));
        hi = glm::max(hi, glm::vec2(p) / glm::vec2(540, 960));
    }
    return glm::vec4(lo, hi);
}

bool segmentHitsBox(glm::vec3 from, glm::vec3 to, const Bounds& b) {
    const glm::vec3 d = to - from;
    float t0 = 0, t1 = 1;
    for (int a = 0; a < 3; ++a) {
        if (std::abs(d[a]) < 1e-6f) {
            if (from[a] < b.min[a] || from[a] > b.max[a]) return false;
            continue;
        }
        float near = (b.min[a] - from[a]) / d[a], far = (b.max[a] - from[a]) / d[a];
        if (near > far) std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

bool segmentHitsTriangle(glm::vec3 from, glm::vec3 to, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 d = to - from;
    const glm::vec3 e1 = b - a, e2 = c - a;
    const glm::vec3 p = glm::cross(d, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-9f) return false;
    const glm::vec3 s = from - a;
    const float u = glm::dot(s, p) / det;
    if (u < 0 || u > 1) return false;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(d, q) / det;
    if (v < 0 || u + v > 1) return false;
    const float t = glm::dot(e2, q) / det;
    return t > 0 && t < 1;
}

bool overlap(const Bounds& a, const Box& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

/// The first solid renderer, outside the subjects, whose triangles cross the line from the camera to the subject's
/// centre. What the subject's own box meets is what it lies or sits on (a bed, a sofa), not something between.
const MeshRenderer* blocker(glm::vec3 from, const Box& subject, const std::vector<const Object*>& subjects) {
    const glm::vec3 to = subject.centre();
    for (const MeshRenderer* each : Registry<MeshRenderer>::all()) {
        if (!each->isActiveAndEnabled() || !each->mesh()) continue;
        if (each->sharedMaterial() && each->sharedMaterial()->translucent()) continue;
        if (!segmentHitsBox(from, to, each->worldBounds()) || overlap(each->worldBounds(), subject)) continue;
        if (std::any_of(subjects.begin(), subjects.end(), [&](const Object* s) { return within(each->object(), *s); }))
            continue;
        const glm::mat4& m = each->worldMatrix();
        const auto& vertices = each->mesh()->vertices();
        const auto& indices = each->mesh()->indices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec3 a = m * glm::vec4(vertices[indices[i]].position, 1);
            const glm::vec3 b = m * glm::vec4(vertices[indices[i + 1]].position, 1);
            const glm::vec3 c = m * glm::vec4(vertices[indices[i + 2]].position, 1);
            if (segmentHitsTriangle(from, to, a, b, c)) return each;
        }
    }
    return nullptr;
}

std::string pathOf(const Object& object) {
    std::string path = object.name();
    for (const Object* o = object.parent().tryGet(); o; o = o->parent().tryGet()) path = o->name() + "/" + path;
    return path;
}

// ---- the endings ----------------------------------------------------------------------------------------------

using testing::Ending;
using testing::kEndings;

/// The ten endings: the sad stop, the proposal, the billionaire's kiss, samba and style change (with its first
/// scene), the building board, the fight won and lost, and the gate passed and failed. The other nine second-choice
/// scenes come apart.
constexpr std::size_t kTen[] = {0, 1, 2, 3, 4, 14, 15, 16, 17, 18};
constexpr std::size_t kOtherSecondChoices[] = {5, 6, 7, 8, 9, 10, 11, 12, 13};

struct Sheet {
    static constexpr int kColumns = 10, kScale = 4, kW = 540 / kScale, kH = 960 / kScale;
    PixelImage image;
    int count = 0;
    void add(const PixelImage& shot) {
        const int col = count % kColumns, row = count / kColumns;
        ++count;
        if (image.height < (row + 1) * kH) {
            image.width = kColumns * kW;
            image.height = (row + 1) * kH;
            image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4, 40);
        }
        for (int y = 0; y < kH - 2; ++y)
            for (int x = 0; x < kW - 2; ++x)
                for (int c = 0; c < 4; ++c)
                    image.pixels[(static_cast<std::size_t>(row * kH + y) * image.width + col * kW + x) * 4 + c] =
                        shot.pixels[(static_cast<std::size_t>(y * kScale) * shot.width + x * kScale) * 4 + c];
    }
};

/// Watches the frames of an ending as they are drawn: counts those that lose their subject, keeps the first finding,
/// and, with ENDING_SHOTS, gathers a contact sheet.
class Watch {
public:
    explicit Watch(korvel::testing::TestApp& app) : m_app(app) {}

    /// After each frame.
    void look() {
        if (subjects().empty()) return;
        if (m_started < 0) m_started = Time::unscaledTime();
        const std::string found = check();
        if (!found.empty()) {
            if (m_bad++ == 0) m_first = fmt::format("at {:.2f} s:{}", Time::unscaledTime() - m_started, found);
            if (std::getenv("ENDING_VERBOSE")) std::printf("%.2f%s\n", Time::unscaledTime() - m_started, found.c_str());
        }
        if (std::getenv("ENDING_SHOTS") && m_frame % 15 == 0) m_sheet.add(m_app.app().screenshot());
        ++m_frame;
    }
    /// Checks what was seen, and writes the sheet under that name.
    void expectKept(std::string name) {
        if (const char* dir = std::getenv("ENDING_SHOTS")) {
            std::replace_if(
                name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
            std::string error;
            savePng(m_sheet.image, fmt::format("{}/{}.png", dir, name), error);
        }
        EXPECT_GT(m_started, 0) << "the ending never played";
        EXPECT_EQ(m_bad, 0) << m_bad << " frames lose the subject; first " << m_first;
    }

private:
    PlayerController& runner() { return *GameManager::Instance->player; }
    static bool visible(const Handle<Object>& o) { return o && o->activeInHierarchy(); }

    struct Subject {
        const Object* object;
        bool building; // filmed whole from outside: its own mesh, not what stands around it
    };
    using Group = std::vector<Subject>;

    /// What the ending may film now, each group whole; none while no ending plays. A move from one group to the next
    /// keeps one of them in frame.
    std::vector<Group> subjects() {
        auto& r = runner();
        const Subject runnerItself{&r.m_Animtor->object(), false};
        auto* fighter = r.object().get<FT::FTPlayer>();
        auto* battle = fighter ? fighter->battle.tryGet() : nullptr;
        if (battle && battle->battleState != FT::FTBattle::kIdle) {
            Group both{runnerItself};
            if (auto* enemy = battle->enemy.tryGet()) both.push_back({&enemy->object(), false});
            return {both};
        }
        if (!r.m_IsWin) return {};
        auto* ui = UIController::Instance.tryGet();
        auto* map = LoadMap::Instance.tryGet();
        auto* finish = map ? map->m_SuperFinish.tryGet() : nullptr;
        const auto& ending = r.finish().billionaire();
        const bool touring = r.m_PlayerStatus == PlayerController::PlayerStatus::BILLIONAIRE &&
                             !r.finish().landedOnTop() && ending.option() == 0 && !visible(ui->panelInGame);
        if (touring && finish)
            return {{{finish->m_ListHouse[SuperFinish::kBillionaireHouse].tryGet(), true}}, {runnerItself}};
        Group group{runnerItself};
        if (r.m_checkOtherCharacter)
            if (auto* partner = r.m_OtherCharactor.tryGet()) group.push_back({&partner->object(), false});
        if (ending.secondChoice() > 0 && finish)
            if (auto* partner = finish->m_AnimCharOpt2.tryGet()) group.push_back({&partner->object(), false});
        return {group};
    }

    /// What is wrong with the frame for this group, or nothing.
    std::string lose(const Camera& camera, const Group& group) {
        // What the runner carries is the runner's: notes on its back do not hide it.
        std::vector<const Object*> own{&runner().object(), runner().object().parent().tryGet()};
        for (const Subject& each : group) own.push_back(each.object);
        std::string found;
        for (const Subject& subject : group) {
            const Box box = subject.building ? ownBounds(*subject.object) : boundsOf(*subject.object);
            if (box.empty()) continue;
            const auto area = onScreen(camera, box);
            if (!area) {
                found += fmt::format(" {} behind the camera;", subject.object->name());
                continue;
            }
            if (area->x < 0.1f || area->y < 0.1f || area->z > 0.9f || area->w > 0.9f)
                found += fmt::format(" {} at x {:.2f}..{:.2f} y {:.2f}..{:.2f};", subject.object->name(), area->x,
                                     area->z, area->y, area->w);
            if (const MeshRenderer* wall = blocker(camera.transform().position(), box, own))
                found += fmt::format(" {} hidden by {};", subject.object->name(), pathOf(wall->object()));
        }
        return found;
    }

    /// One frame's findings, or nothing.
    std::string check() {
        Camera* camera = Camera::main();
        if (!camera) return "no camera";
        std::string found;
        for (const Group& group : subjects()) {
            const std::string lost = lose(*camera, group);
            if (lost.empty()) return {};
            found += lost;
        }
        return found;
    }

    korvel::testing::TestApp& m_app;
    Sheet m_sheet;
    int m_frame = 0, m_bad = 0;
    std::string m_first;
    double m_started = -1;
};

class EndingCameras : public ::testing::TestWithParam<std::tuple<int, std::size_t, bool>> {
protected:
    ~EndingCameras() override { LoadMap::setMapSource(nullptr); }
    PlayerController& runner() { return *GameManager::Instance->player; }

    korvel::testing::TestApp app;
    Watch watch{app};
};

TEST_P(EndingCameras, KeepTheSubjectInFrameWithNothingBetween) {
    const auto [environment, index, man] = GetParam();
    const Ending& row = kEndings[index];
    GameRes::SetLevel(Level_type::Normal, 20);
    app.run("until m_TapToPlay\n");
    if (runner().isMan != man) UIController::Instance->SwitchSex();
    if (auto* background = LoadMap::Instance->m_Bg.tryGet()) {
        // The next build keeps this surrounding.
        background->IDBackGround = environment;
        background->countChange = 1;
    }
    testing::startFinish(app, row.map, row.money, row.notes);

    const double giveUpAt = Time::unscaledTime() + 120;
    while (Time::unscaledTime() < giveUpAt) {
        if (testing::shownNow("btnGetIt") || testing::shownNow("btnContinue") || testing::shownNow("btnNoThask")) break;
        if (testing::answerFinish(app, row)) continue;
        app.frames(1);
        watch.look();
    }
    watch.expectKept(fmt::format("{}_{}_{}", environment, man ? "man" : "woman", row.name));
}

/// The levels whose endings a player meets first, played by the pilot with their own roads and surroundings: the
/// proposal (1), the billionaire's tour and power bar (5, 20, 27), a fight (6), the top of the ramp (12) and the gate
/// (18).
class LevelEndingCameras : public ::testing::TestWithParam<int> {
protected:
    korvel::testing::TestApp app;
    Watch watch{app};
};

TEST_P(LevelEndingCameras, KeepTheSubjectInFrameWithNothingBetween) {
    app.driver().until("m_TapToPlay");
    GameRes::SetLevel(Level_type::Normal, GetParam());
    GameManager::Instance->Restart();
    Pilot pilot(app.driver(), true);
    pilot.every(Driver::kFrameSeconds, [&](double) { watch.look(); });
    EXPECT_TRUE(pilot.play().won);
    watch.expectKept(fmt::format("level_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelEndingCameras, ::testing::Values(1, 5, 6, 12, 18, 20, 27),
                         [](const auto& info) { return fmt::format("Level{}", info.param); });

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

} // namespace
} // namespace velmora
