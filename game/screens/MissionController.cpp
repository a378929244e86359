/*
 * Keeps the mission record in memory, in step with the stored text, and turns collected items into
 * progress. Creation loads the record, and the start then picks the open missions as indexes into
 * its list, so the two steps must keep that order. Counting and claiming change the missions in
 * place through openMission and save the whole record afterwards. The collect animation runs
 * beside this as a routine and touches only the icon and its pictures, never the counts.
 */
#include "game/screens/MissionController.h"

#include "game/run/AudioManager.h"
#include "game/screens/UIController.h"
#include "platform/animation/TransformTweens.h"
#include "platform/animation/ValueTweens.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/io/Assets.h"
#include "platform/io/Services.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/core/SdkUtil.h"

#include <algorithm>
#include <climits>
#include <fmt/core.h>

namespace velmora {

using namespace korvel;

namespace {

constexpr std::string_view kMissionAsset = "mission";
/// A stored text shorter than this (absent or emptied) is replaced by the asset's missions.
constexpr std::size_t kShortestRecord = 9;
constexpr int kGrowth = 5;
constexpr int kMostReward = 10'000;
// The icon pops up from the small scale to the shown one and shrinks back to the small one in
// flight; its resting scale between animations is 1.
constexpr float kIconSmall = 0.3f;
constexpr float kIconShown = 0.8f;

// Without an asset service the text is read from the "assets" folder beside the program's own
// folder. A missing text comes back empty, which Load then fails to parse and turns into an empty
// record.
std::string missionAsset() {
    std::optional<std::string> text;
    if (const Assets* assets = Services::current().assets)
        text = assets->loadText(kMissionAsset);
    else
        text = Assets(Assets::programFolder() / ".." / "assets").loadText(kMissionAsset);
    return text.value_or("");
}

/// Five times as much, held at the largest int: a target that wrapped below zero could be claimed for ever.
int grown(int value) {
    // Comparing with the divided limit keeps the product from ever overflowing: 429,496,729 still
    // gives 2,147,483,645, while 429,496,730 is already held at INT_MAX.
    return value > INT_MAX / kGrowth ? INT_MAX : value * kGrowth;
}

} // namespace

void MissionController::onCreate() {
    Instance = this;
    Load();
}

void MissionController::onDestroy() {
    // Another controller may have taken over Instance by now; only this one's own registration is
    // cleared.
    if (Instance.tryGet() == this) Instance = {};
}

// Takes the stored record if it parses, else the asset's text, which is stored at once so that the
// next load finds it. If that does not parse either, the record is empty and no mission opens.
void MissionController::Load() {
    std::string text = PlayerPrefsUtil::MissionData;
    std::optional<MissionData> stored;
    if (text.size() >= kShortestRecord) stored = MissionData::fromJson(text);
    if (!stored) {
        // A stored record that cannot be read is as good as none: the missions start again from the asset.
        if (text.size() >= kShortestRecord) Log::error("missions: stored record unreadable, reset");
        text = missionAsset();
        PlayerPrefsUtil::MissionData = text;
        stored = MissionData::fromJson(text);
    }
    missionObject = stored.value_or(MissionData{});
    // The indexes belong to the list just replaced. UpdateMission has to run after this to open
    // missions again.
    currentMission.clear();
}

void MissionController::Save() {
    PlayerPrefsUtil::MissionData = missionObject.toJson();
}

void MissionController::onStart() {
    UpdateMission();
    // Taken once, before any animation moves the icon, so overlapping animations all bring it back
    // to the same place.
    if (auto* icon = collectIcon()) startPosImage = RectTransform::of(*icon).canvasPosition();
}

Object* MissionController::collectIcon() const {
    if (images.empty()) return nullptr;
    auto* first = images.front().tryGet();
    return first ? first->parent().tryGet() : nullptr;
}

// The pointer leads into listMission itself, so changes through it reach the next Save. It holds
// only until Load replaces the list.
Mission* MissionController::openMission(std::size_t k) {
    if (k >= currentMission.size() || currentMission[k] >= missionObject.listMission.size()) return nullptr;
    return &missionObject.listMission[currentMission[k]];
}

// Tops up the open missions in list order and keeps those already open at their positions, so
// index k goes on meaning the same mission between calls. Calling it again with nothing to add
// only refreshes the badge.
void MissionController::UpdateMission() {
    const auto& list = missionObject.listMission;
    for (std::size_t i = 0; i < list.size() && currentMission.size() < kMostOpen; ++i) {
        if (list[i].isCompleted) continue;
        if (std::find(currentMission.begin(), currentMission.end(), i) == currentMission.end())
            currentMission.push_back(i);
    }
    refreshBadge();
}

void MissionController::refreshBadge() {
    bool claimable = false;
    for (std::size_t k = 0; k < currentMission.size(); ++k)
        if (const Mission* m = openMission(k); m && m->currentAmount >= m->requireAmount) claimable = true;
    if (auto* ui = UIController::Instance.tryGet())
        if (auto* badge = ui->iconMsCompleted.tryGet()) badge->setActive(claimable);
}

// Counts the item for every open mission of that kind, so two open missions of one kind both
// advance. Counting goes on past the target, and the surplus stays for the next one: 7 of 5
// becomes 7 of 25 after the claim.
void MissionController::VerifyObjForMission(MissionType _missionType, bool _isSpin) {
    for (std::size_t k = 0; k < currentMission.size(); ++k) {
        Mission* m = openMission(k);
        if (!m || m->missionType != _missionType) continue;
        if (!_isSpin) start(collectAnimation(_missionType));
        if (m->currentAmount < INT_MAX) ++m->currentAmount;
        // Equality lights the badge at the step that reaches the target, such as 4 to 5 of 5.
        // Turning it off is left to refreshBadge, which looks at all open missions.
        if (m->currentAmount == m->requireAmount)
            if (auto* ui = UIController::Instance.tryGet())
                if (auto* badge = ui->iconMsCompleted.tryGet()) badge->setActive(true);
    }
    Save();
}

Routine MissionController::collectAnimation(MissionType type) {
    co_await seconds(1);
    AudioManager::playOneShot("PickupItems", 1);
    Object* icon = collectIcon();
    if (!icon) co_return;
    for (std::size_t i = 0; i < images.size(); ++i)
        if (auto* picture = images[i].tryGet()) picture->setActive(static_cast<int>(i) == static_cast<int>(type));
    icon->transform().setLocalScale(glm::vec3(kIconSmall));
    icon->setActive(true);
    tweenScale(*icon, kIconShown, 0.3f);
    co_await seconds(1.5f);
    Handle<Object> iconHandle = *icon;
    tweenScale(*icon, kIconSmall, 0.6f);
    // Without an endPos the icon shrinks where it started.
    glm::vec2 target = startPosImage;
    if (auto* end = endPos.tryGet()) target = RectTransform::of(*end).canvasPosition();
    Handle<MissionController> self = this;
    tweenTo<glm::vec2>(
        *this, [iconHandle] { return iconHandle ? RectTransform::of(*iconHandle).canvasPosition() : glm::vec2(0); },
        [iconHandle](const glm::vec2& at) {
            if (iconHandle) RectTransform::of(*iconHandle).setCanvasPosition(at);
        },
        target, 0.6f)
        .setEase(Ease::InOutCubic)
        .onComplete(*this, [self, iconHandle] {
            // The tween calls back later, when the controller or the icon may be gone, hence the
            // handles. Hiding the pictures empties the icon before it jumps back to its place and
            // scale.
            auto* controller = self.tryGet();
            if (!controller) return;
            AudioManager::playOneShot("ConnectAllies", 1);
            for (const auto& picture : controller->images)
                if (auto* p = picture.tryGet()) p->setActive(false);
            if (iconHandle) {
                RectTransform::of(*iconHandle).setCanvasPosition(controller->startPosImage);
                iconHandle->transform().setLocalScale(glm::vec3(1));
            }
        });
}

void MissionController::CompleteMission(Mission& mission) {
    // The gold is paid before the reward grows, so the player gets the amount the row showed. A
    // target of 5 with a reward of 2,500 pays 2,500 and becomes 25 with 10,000, as 12,500 is over
    // the cap.
    if (auto* ui = UIController::Instance.tryGet()) ui->UpdateMoneyTotal(mission.goldReward, true);
    mission.requireAmount = grown(mission.requireAmount);
    mission.goldReward = std::min(grown(mission.goldReward), kMostReward);
    SdkUtil::logd(fmt::format("Mission {} complete", mission.id));
    Save();
}

} // namespace velmora
