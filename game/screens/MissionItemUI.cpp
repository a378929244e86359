/*
 * Draws one open mission in a row and passes its claim on to the panel. The row keeps only the
 * open index and looks the mission up through the panel's controller at each use, so it holds no
 * pointer that a reload could leave dangling. Init has to run before the other calls mean
 * anything; until then the panel handle is not set by this code and the lookup may find nothing.
 */
#include "game/screens/MissionItemUI.h"

#include "game/run/AudioManager.h"
#include "game/run/MoneyFx.h"
#include "game/screens/MissionController.h"
#include "game/screens/MissionPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora {

using namespace korvel;

void MissionItemUI::onCreate() {
    if (auto* claim = claimBtn.tryGet()) claim->onClick.subscribe(*this, &MissionItemUI::Claim);
}

Mission* MissionItemUI::mission() const {
    auto* panel = missionPanel.tryGet();
    auto* controller = panel ? panel->missionController.tryGet() : nullptr;
    return controller ? controller->openMission(m_openIndex) : nullptr;
}

void MissionItemUI::Init(std::size_t openIndex, MissionPanel& _missionPanel) {
    // Both fields come first, because mission() finds its record through them.
    m_openIndex = openIndex;
    missionPanel = _missionPanel;
    const Mission* m = mission();
    if (!m) return;
    if (auto* reward = textGoldReward.tryGet()) reward->setText(std::to_string(m->goldReward));
    if (auto* description = descriptionText.tryGet()) description->setText(m->description);
    if (auto* claim = claimBtn.tryGet()) claim->object().setActive(false);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (auto* picture = pictures[i].tryGet())
            picture->setActive(static_cast<int>(i) == static_cast<int>(m->missionType));
    UpdateMissionProcess();
}

// Reads the mission afresh, so it can be called alone after a count has changed; the texts and
// picture set by Init stay as they are.
void MissionItemUI::UpdateMissionProcess() {
    const Mission* m = mission();
    if (!m) return;
    if (auto* claim = claimBtn.tryGet()) claim->object().setActive(m->requireAmount <= m->currentAmount);
    if (auto* bar = process.tryGet())
        bar->setFillAmount(
            m->requireAmount > 0 ? static_cast<float>(m->currentAmount) / static_cast<float>(m->requireAmount) : 1.0f);
    if (auto* progress = processText.tryGet())
        // Collected beyond the target still reads as the target reached, until the claim raises it.
        progress->setText(fmt::format("{}/{}", std::min(m->currentAmount, m->requireAmount), m->requireAmount));
}

void MissionItemUI::Claim() {
    Mission* m = mission();
    auto* panel = missionPanel.tryGet();
    // Paid once per reached target: the claim raises the target before the row can be tapped again.
    if (!m || !panel || m->requireAmount > m->currentAmount) return;
    invoke("CoinsAdd", 1, [] { AudioManager::playOneShot("CoinsAdd", 1); });
    AudioManager::playOneShot("ConnectAllies", 1);
    if (auto* fx = MoneyFx::Instance().tryGet())
        if (auto* reward = textGoldReward.tryGet()) fx->PlayFx3(reward->object().transform().position());
    // Comes last, since it raises the target and then refills the rows, this one included, through
    // Init.
    panel->OnClaimReward(*m);
}

} // namespace velmora
