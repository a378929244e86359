/*
 * Builds the animation state graphs of the runner, the crowd, the fighters and the continue panel,
 * and registers a factory for each under a path. Code outside steers a graph by setting its
 * parameters or playing a state by name. One builder serves the runners of every status, the
 * partner and the endings, and only the run clip differs between them. Character clips are looked
 * up by name, so a state and its clip are tied by spelling alone.
 */
#include "content/motion/Controllers.h"

#include "content/motion/Clips.h"
#include "game/run/fight/FTResetStateAnim.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllers.h"

#include <fmt/format.h>

#include <vector>

namespace velmora {

using namespace korvel;

namespace {

/// Sets a bool when its state is entered, so a one-off reaction does not start again while the code leaves the
/// bool set (the runner raises "IsFalling" and never lowers it).
class SetBoolOnEnter final : public StateBehaviour {
public:
    SetBoolOnEnter(std::string parameter, bool value) : m_parameter(std::move(parameter)), m_value(value) {}
    void onStateEnter(Animator& animator, int /*layer*/) override { animator.setBool(m_parameter, m_value); }

private:
    std::string m_parameter;
    bool m_value;
};

// States played by name from the endings; each shows its clip of the same name.
constexpr const char* kPlayedStates[] = {"Idle",     "Idle2",    "Sit",       "KissFinish", "SambaDance", "Dance",
                                         "BedKiss",  "HipHop",   "SofaKiss",  "PushUp",     "Jump",       "Massage",
                                         "DownKiss", "FrontHug", "SofaKiss2", "SofaKiss2O", "Sofa3O",     "Cheer",
                                         "Clap",     "Wave",     "Talk",      "Cry",        "Shrug",      "Victory"};

// Without `clipName` the state shows the clip of its own name; a name that no clip has passes on a
// null clip. Callers finish with the returned state before adding the next one to the layer.
AnimatorState& state(AnimatorLayer& layer, const char* name, const char* clipName = nullptr) {
    return layer.state(name, clip(clipName ? clipName : name));
}

AnimatorController runner(int status) {
    AnimatorController c;
    c.parameter("AnimSpeed", ParameterType::Float, 1);
    for (const char* flag : {"IsRun", "IsFalling", "Happy", "Angry", "SadWalk"}) c.parameter(flag, ParameterType::Bool);
    for (const char* trigger : {"Finish", "FinishWalk", "IsPropose", "IsKiss", "MoveOption"})
        c.parameter(trigger, ParameterType::Trigger);

    auto& base = c.layer("Base");
    state(base, "Idle_Texting").to("Run").when("IsRun", ConditionMode::If).fade(0.15f);
    // Status 0 and 1 run poor, 2 runs plain, 3 and 4 run rich. The state is called "Run" in each
    // case, so the transitions need not know the status.
    const char* runClip = status <= 1 ? "RunPoor" : status >= 3 ? "RunRich" : "Run";
    auto& run = state(base, "Run", runClip);
    run.speedParameter = "AnimSpeed";
    run.to("Idle_Texting").when("IsRun", ConditionMode::IfNot).fade(0.15f);
    for (const char* name : kPlayedStates) state(base, name).to("Run").when("IsRun", ConditionMode::If).fade(0.2f);
    // The loop above gave Sit exactly one transition, the one to Run, and this adds an exit time
    // to it. Sit must stay in kPlayedStates for the lookup to hold.
    base.states[static_cast<std::size_t>(base.find("Sit"))].transitions.front().after(0.95f);

    auto& fall = state(base, "Fall");
    fall.behaviours.push_back(std::make_shared<SetBoolOnEnter>("IsFalling", false));
    // With IsRun set, both exits match at 0.9, so the one to Run has to stand before the
    // unconditional one.
    fall.to("Run").when("IsRun", ConditionMode::If).after(0.9f).fade(0.2f);
    fall.to("Idle_Texting").after(0.9f).fade(0.2f);
    auto& happy = state(base, "Happy");
    // Entry needs Happy set and both exits need it cleared, so they cannot pull against each
    // other. Angry works the same way.
    happy.to("Run").when("Happy", ConditionMode::IfNot).when("IsRun", ConditionMode::If).fade(0.15f);
    happy.to("Idle_Texting").when("Happy", ConditionMode::IfNot).fade(0.15f);
    auto& angry = state(base, "Angry");
    angry.to("Run").when("Angry", ConditionMode::IfNot).when("IsRun", ConditionMode::If).fade(0.15f);
    angry.to("Idle_Texting").when("Angry", ConditionMode::IfNot).fade(0.15f);
    auto& sad = state(base, "SadWalk");
    sad.speedParameter = "AnimSpeed";
    // There is no direct way to Run: a runner with IsRun set passes through Idle_Texting, whose
    // own transition carries on to Run.
    sad.to("Idle_Texting").when("SadWalk", ConditionMode::IfNot).fade(0.25f);
    state(base, "Finish");
    state(base, "FinishWalk").speedParameter = "AnimSpeed";
    state(base, "Propose").to("Kiss").when("IsKiss", ConditionMode::If).fade(0.3f);
    state(base, "Kiss");
    state(base, "Walk").speedParameter = "AnimSpeed";

    // These apply from whatever state the layer is in, so an ending or a reaction can cut into a
    // run or a pose. Parameter and state names differ in places: IsFalling leads to Fall,
    // MoveOption to Walk.
    base.anyStateTo("Fall").when("IsFalling", ConditionMode::If).fade(0.1f);
    base.anyStateTo("Happy").when("Happy", ConditionMode::If).fade(0.1f);
    base.anyStateTo("Angry").when("Angry", ConditionMode::If).fade(0.1f);
    base.anyStateTo("SadWalk").when("SadWalk", ConditionMode::If).fade(0.25f);
    base.anyStateTo("Finish").when("Finish", ConditionMode::If).fade(0.2f);
    base.anyStateTo("FinishWalk").when("FinishWalk", ConditionMode::If).fade(0.25f);
    base.anyStateTo("Propose").when("IsPropose", ConditionMode::If).fade(0.3f);
    base.anyStateTo("Kiss").when("IsKiss", ConditionMode::If).fade(0.3f);
    base.anyStateTo("Walk").when("MoveOption", ConditionMode::If).fade(0.2f);

    // Status reactions play over the run, on the upper body only.
    auto& reactions = c.layer("Reactions");
    // A state without a clip, to which Rotate and No return. No transition leads into those two,
    // so they have to be played by name.
    reactions.state("Empty");
    state(reactions, "Rotate").to("Empty").after(1.0f).fade(0.1f);
    state(reactions, "No").to("Empty").after(1.0f).fade(0.1f);

    // The pose on top of the building board holds whatever the base layer does.
    auto& finish = c.layer("Finish");
    finish.state("Empty");
    state(finish, "Idle");
    return c;
}

// There are no transitions, so a figure keeps its state until another is played.
AnimatorController crowd() {
    AnimatorController c;
    c.parameter("AnimSpeed", ParameterType::Float, 1);
    auto& base = c.layer("Base");
    for (const char* name : {"Cheer", "Dance", "Clap", "Wave", "Idle", "Talk", "Idle_Texting", "SambaDance"})
        state(base, name);
    return c;
}

AnimatorController hotBg() {
    AnimatorController c;
    auto& base = c.layer("Base");
    state(base, "Beckon");
    // Code that plays "Run" gets the RunHug clip on this controller.
    state(base, "Run", "RunHug");
    state(base, "Idle");
    state(base, "Happy");
    return c;
}

AnimatorController fight() {
    AnimatorController c;
    // No transition here tests these two bools; they carry the fighter's state to code outside the
    // graph.
    c.parameter("isInteracting", ParameterType::Bool).parameter("candoCombo", ParameterType::Bool);
    auto& stance = c.layer("Stance");
    state(stance, "Fighting Idle");
    state(stance, "Idle");
    auto& actions = c.layer("Actions");
    // Every attack ends here, and only this lets the fighter attack again.
    actions.state("Empty").behaviours.push_back(std::make_shared<FTResetStateAnim>("isInteracting", false));
    state(actions, "Walk");
    for (int i = 1; i <= 5; ++i) {
        const std::string name = fmt::format("Hit{}", i);
        // A blow returns to Empty by itself, and entering Empty is what clears isInteracting.
        actions.state(name, clip(name)).to("Empty").after(1.0f).fade(0.1f);
    }
    state(actions, "Finish", "FinishBlow").to("Empty").after(1.0f).fade(0.1f);
    // KO and Victory, like Walk above, have no exit, so the layer does not return to Empty from
    // them by itself.
    state(actions, "KO");
    state(actions, "Victory");
    // A separate layer lets a fighter flinch without leaving the action under way.
    auto& impact = c.layer("Impact");
    impact.state("Empty");
    state(impact, "Impact").to("Empty").after(1.0f).fade(0.1f);
    return c;
}

// The panel grows in, holds while the runner falls back onto the road, and only then gives the control back, so a
// press before that cannot burn notes on the spot.
AnimatorController continuePanel() {
    auto pop = std::make_shared<AnimationClip>("ContinuePop", 1.6f, false);
    // The panel swells from 0.6 to 1.08 in 0.2 s, settles at 1 by 0.35 s and holds. Disable fires
    // at 1.55, just inside the 1.6 s clip.
    pop->scale("", {{0, glm::vec3(0.6f)}, {0.2f, glm::vec3(1.08f)}, {0.35f, glm::vec3(1)}, {1.6f, glm::vec3(1)}})
        .event(1.0f, "TurnOnControl")
        .event(1.55f, "Disable");
    AnimatorController c;
    c.layer("Base").state("Show", pop);
    return c;
}

// The ten runner paths and six others, kept by hand in step with registerControllers(). The list
// is static, so the span handed out stays valid.
const std::vector<std::string>& paths() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> p;
        for (bool man : {true, false})
            for (int status = 0; status < 5; ++status) p.push_back(runnerController(man, status));
        for (auto extra : {kPartnerController, kCrowdController, kHotBgController, kFightController, kEndingController,
                           kContinueController})
            p.emplace_back(extra);
        return p;
    }();
    return all;
}

} // namespace

std::string runnerController(bool man, int status) {
    // Status counts from 0 but the path from 1: a man of status 0 gets "Animator/MaleLv1", a woman
    // of status 4 "Animator/FemaleLv5".
    return fmt::format("Animator/{}Lv{}", man ? "Male" : "Female", status + 1);
}

std::span<const std::string> controllerPaths() {
    return paths();
}

void registerControllers() {
    // Men and women of one status share the same graph under two paths. The status is captured by
    // copy because the factory outlives the loop.
    for (bool man : {true, false})
        for (int status = 0; status < 5; ++status)
            AnimatorControllers::add(runnerController(man, status), [status] { return runner(status); });
    // Status 2 gives the partner the plain run; status 4 below gives the endings the rich one.
    AnimatorControllers::add(std::string(kPartnerController), [] { return runner(2); });
    AnimatorControllers::add(std::string(kEndingController), [] { return runner(4); });
    AnimatorControllers::add(std::string(kCrowdController), crowd);
    AnimatorControllers::add(std::string(kHotBgController), hotBg);
    AnimatorControllers::add(std::string(kFightController), fight);
    AnimatorControllers::add(std::string(kContinueController), continuePanel);
}

} // namespace velmora
