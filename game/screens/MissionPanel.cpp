/*
 * Fills the rows from the controller's open missions and carries a row's claim to the controller.
 * Activation and each claim both end in CheckTabMission, which rebuilds the rows from the current
 * record, so no row has to track changes itself.
 */
#include "game/screens/MissionPanel.h"

#include "game/run/AudioManager.h"
#include "game/run/LoadMap.h"
#include "game/screens/MissionController.h"
#include "game/screens/MissionItemUI.h"
#include "game/screens/UIController.h"
#include "platform/ui/Button.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/core.h>

namespace velmora {

using namespace korvel;

void MissionPanel::onCreate() {
    AudioManager::playOneShot("Button", 1);
    if (auto* close = closeBtn.tryGet()) close->onClick.subscribe(*this, &MissionPanel::CloseMainMission);
}

void MissionPanel::onActivate() {
    CheckTabMission();
}

void MissionPanel::CheckTabMission() {
    // Looked up on first need and again if the held controller has gone. The rows reach their
    // missions through this handle, so it must be set before Init runs.
    if (!missionController) missionController = MissionController::Instance;
    auto* controller = missionController.tryGet();
    auto* rows = holderItem.tryGet();
    if (!rows) return;
    std::size_t open = 0;
    if (controller) {
        // Opening further missions first makes the count below include them. Without a controller
        // the count stays 0 and every row is hidden.
        controller->UpdateMission();
        open = controller->currentMission.size();
    }
    // A row that the screen lacks is skipped rather than shown twice or out of range.
    for (std::size_t k = 0; k < rows->childCount(); ++k) {
        Object& row = rows->child(k);
        auto* item = row.get<MissionItemUI>();
        const bool shown = k < open && item && controller->openMission(k);
        row.setActive(shown);
        if (shown) item->Init(k, *this);
    }
}

void MissionPanel::OnClaimReward(Mission& mission) {
    AudioManager::playOneShot("CompleteMission", 1);
    FIRhelper::logEvent(fmt::format("mission_normal_{}", mission.id));
    // The mission is changed before the rows are refilled, so the claimed row shows the new target
    // and reward and offers its button again only if the count already reaches it.
    if (auto* controller = missionController.tryGet()) controller->CompleteMission(mission);
    CheckTabMission();
}

void MissionPanel::CloseMainMission() {
    if (auto* map = LoadMap::Instance.tryGet()) map->object().setActive(true);
    AudioManager::playOneShot("Button", 1);
    if (auto* ui = UIController::Instance.tryGet()) {
        if (auto* menu = ui->m_MainPanel.tryGet()) menu->setActive(true);
        ui->ShowAdNativeMain(true);
    }
    object().setActive(false);
}

} // namespace velmora
