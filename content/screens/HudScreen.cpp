#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/run/ContinueWhenDead.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "game/screens/UIController.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace velmora::screens {

using namespace korvel;

namespace {

constexpr glm::vec2 kTop{0.5f, 1};
constexpr float kControlBackAt = 1.1f;
constexpr float kCountInSeconds = 1.2f;

/// The whole screen is the hold control of the run: pressing starts a money jump, letting go ends it.
void holdArea(Handle<Object> panel) {
    RectTransform& area = stretched("BtnJumpDown", panel);
    area.object().add<Image>().setAlpha(0);
    auto& press = area.object().add<PressArea>();
    press.onDown.subscribe(Owner(press), [](const PointerEvent&) {
        if (auto* player = runner()) player->BtnJumpDown();
    });
    press.onUp.subscribe(Owner(press), [](const PointerEvent&) {
        if (auto* player = runner()) player->BtnJumpUp();
    });
}

void progressBar(UIController& ui, Handle<Object> panel) {
    RectTransform& back = place("Progress", panel, {400, 40}, kTop, {0, -184});
    shape(back, color::kPill, 20).setRaycastTarget(false);
    RectTransform& fillRect = place("m_BarProgress", back.object(), {388, 28});
    Image& fill = shape(fillRect, color::kGo, 14);
    fill.setRaycastTarget(false);
    fill.setType(Image::Type::Filled);
    fill.setFillMethod(Image::FillMethod::Horizontal);
    fill.setFillAmount(0);
    ui.m_BarProgress = &fill;

    RectTransform& badge = place("LevelBadge", back.object(), {86, 86}, {0.5f, 0.5f}, {-232, 0});
    shape(badge, color::kGold, 43).setRaycastTarget(false);
    ui.m_LevelInGame = &label("m_LevelInGame", badge.object(), "1", 44, {80, 70});
    RectTransform& goal = place("GoalBadge", back.object(), {86, 86}, {0.5f, 0.5f}, {232, 0});
    shape(goal, color::kCalm, 43).setRaycastTarget(false);
    iconImage("Star", goal.object(), "star", 60);
}

void moneyOfRun(UIController& ui, Handle<Object> panel) {
    RectTransform& pill = place("RunMoney", panel, {230, 70}, kTop, {0, -268});
    shape(pill, color::kPill, 35).setRaycastTarget(false);
    iconImage("Note", pill.object(), "note", 74, {-92, 0});
    Text& money = label("m_MoneyEarn", pill.object(), "0", 42, {140, 60}, {24, 0});
    money.setAlignment(TextAnchor::MiddleLeft);
    ui.m_MoneyEarn = &money;
}

/// The hint that stops the run until it is pressed, before the first climb on notes. It sits below the runner, so
/// that the crate ahead stays in view, and a press on it is already the climb it asks for: the run goes on at once
/// and the runner climbs for as long as the finger stays down. A new player presses on the runner or the road, so
/// while the hint shows the whole screen is its card: a clear cover under its face passes every press to it.
void holdHint(UIController& ui, Handle<Object> panel) {
    constexpr glm::vec2 kCanvas{720, 1280};
    constexpr glm::vec2 kAt{0, -330};
    Button& button = fatButton("m_BtnHoldToMmoveUp", panel, {560, 230}, {0.5f, 0.5f}, kAt, color::kCalm, "", "");
    const Handle<Object> self = button.object();
    RectTransform& cover = place("AnywhereCover", self, kCanvas, {0.5f, 0.5f}, -kAt);
    cover.object().add<Image>().setAlpha(0);
    cover.object().setSiblingIndex(0);
    button.onPress.subscribe(Owner(button), [] {
        Time::setTimeScale(1);
        if (auto* player = runner()) player->BtnJumpDown();
    });
    button.onRelease.subscribe(Owner(button), [] {
        if (auto* player = runner()) player->BtnJumpUp();
    });
    iconImage("Arrow", self, "arrowup", 110, {-190, 20});
    iconImage("Hand", self, "hand", 96, {-150, -50});
    label("Caption", self, "HOLD TO\nMOVE UP", 52, {330, 170}, {60, 0}).setWrap(true);
    self->setActive(false);
    ui.m_BtnHoldToMmoveUp = &button;
}

std::shared_ptr<const AnimatorController> countInController() {
    auto clip = std::make_shared<AnimationClip>("CountIn", kCountInSeconds, false);
    clip->scale("Ready", {{0, glm::vec3(0.4f)},
                          {0.25f, glm::vec3(1.15f)},
                          {0.4f, glm::vec3(1)},
                          {1.0f, glm::vec3(1)},
                          {kCountInSeconds, glm::vec3(0.2f)}})
        .event(kControlBackAt, "TurnOnControl")
        .event(kCountInSeconds, "Disable");
    auto controller = std::make_shared<AnimatorController>();
    controller->layer("Base").state("CountIn", clip);
    return controller;
}

/// After a continue the runner comes down where it was put back and then stands until the next press: this says so
/// once it stands, instead of leaving the player before a runner that seems stuck.
class ContinueCue final : public Component {
public:
    Handle<Object> cue;

protected:
    void onUpdate() override {
        auto* game = GameManager::Instance.tryGet();
        auto* ui = UIController::Instance.tryGet();
        const PlayerController* player = runner();
        const bool countingIn = ui && ui->panelContinueDead && ui->panelContinueDead->activeSelf();
        const bool waiting = game && game->GetStateGame() == StateGame::GameContinue && player && !player->m_IsRun &&
                             !countingIn && standsStill(*player);
        if (Object* shown = cue.tryGet(); shown && shown->activeSelf() != waiting) shown->setActive(waiting);
    }

private:
    /// Physics moves the runner on some frames only, so a runner counts as standing once it has not moved for a
    /// few physics steps.
    bool standsStill(const PlayerController& player) {
        static constexpr double kStillSeconds = 0.1;
        const glm::vec3 at = player.transform().position();
        const double now = Time::unscaledTime();
        if (at != m_lastAt) {
            m_lastAt = at;
            m_movedAt = now;
        }
        return now - m_movedAt >= kStillSeconds;
    }

    glm::vec3 m_lastAt{0};
    double m_movedAt = 0;
};

void continueCue(Handle<Object> panel) {
    Text& text = label("TapToRun", panel, "TAP TO RUN!", 80, {640, 110}, {0, 160});
    text.setColor(color::kGold);
    text.setOutlineWidth(6);
    text.setRaycastTarget(false);
    text.object().setActive(false);
    panel->add<ContinueCue>().cue = text.object();
}

} // namespace

void buildContinuePanel(UIController& ui, Handle<Object> canvas) {
    RectTransform& panel = stretched("panelContinueDead", canvas);
    // Presses before the control is back would spend notes on the spot.
    panel.object().add<Image>().setAlpha(0);
    Text& ready = label("Ready", panel.object(), "GET READY!", 88, {640, 120}, {0, 160});
    ready.setColor(color::kGold);
    ready.setOutlineWidth(6);
    panel.object().add<ContinueWhenDead>();
    panel.object().add<Animator>(countInController());
    panel.object().setActive(false);
    ui.panelContinueDead = panel.object();
}

void buildHud(UIController& ui, Handle<Object> canvas) {
    RectTransform& panel = stretched("panelInGame", canvas);
    ui.panelInGame = panel.object();
    holdArea(panel.object());
    progressBar(ui, panel.object());
    moneyOfRun(ui, panel.object());
    ui.posAdAu = &place("posAdAu", panel.object(), {120, 120}, {1, 1}, {-80, -300});
    holdHint(ui, panel.object());
    continueCue(panel.object());
    panel.object().setActive(false);
}

} // namespace velmora::screens
