#include "game/run/finish/FinishSequence.h"

#include "game/run/AudioManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/screens/UIController.h"
#include "platform/scene/Object.h"

#include <cmath>

namespace velmora {

using namespace korvel;

void FinishSequence::OnFinishRoad(Object& other) {
    auto& r = m_runner;
    r.m_SpeedMovement = 5;
    r.m_IsJump = true;
    const float radians = glm::radians(r.m_Rotate);
    r.m_VectorJump = {3.35f * std::sin(radians), 1.97f, 3.35f * std::cos(radians)};
    r.m_CountDisableMoney = 1;
    r.m_CountGenMoneyJump = 2;
    r.m_IsWin = true;
    const glm::vec3 at = other.transform().position();
    r.m_PosFlag = {at.x, at.z};
    if (auto* ui = UIController::Instance.tryGet()) ui->SetBarProgress(1);
}

void FinishSequence::CheckWin() {
    if (!m_runner.m_IsWin) m_runner.BarProgress();
}

void FinishSequence::MoneyFallingWin() {
    auto& notes = m_runner.m_ListMoney;
    const int count = static_cast<int>(notes.size());
    if (count > 0 && m_runner.m_BoxMoney) {
        const glm::vec3 base = m_runner.m_BoxMoney->transform().position();
        const glm::quat turn = glm::angleAxis(glm::radians(m_runner.m_Rotate), glm::vec3(0, 1, 0));
        for (int i = 0; i < count / 10 + 1; ++i)
            if (auto* map = LoadMap::Instance.tryGet())
                map->spawnForLevel("MoneyFalling", base + glm::vec3(0, 0.1f * static_cast<float>(i), 0), turn);
    }
    m_runner.removeTopNotes(count);
}

void FinishSequence::PlayMusicWin() {
    auto* audio = AudioManager::Instance.tryGet();
    if (!audio) return;
    using Status = PlayerController::PlayerStatus;
    switch (m_runner.m_PlayerStatus) {
    case Status::HOBO:
    case Status::POOR:
        audio->PlayOneShot("AppError", 1);
        audio->PlayMusic("RainCloudMusic", 0.5f, false);
        break;
    case Status::DECENT:
    case Status::RICH: audio->PlayMusic("XAXA", 0.5f, false); break;
    case Status::BILLIONAIRE: audio->PlayOneShot("Clap", 1); break;
    }
}

} // namespace velmora
