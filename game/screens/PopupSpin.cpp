/*
 * Maps a wheel slot to its prize and shows the matching picture. The prize goes to the mission
 * controller or to the gold counter the moment the popup is filled, so closing it only hides
 * things.
 */
#include "game/screens/PopupSpin.h"

#include "game/run/AudioManager.h"
#include "game/screens/MissionController.h"
#include "game/screens/UIController.h"
#include "platform/ui/Button.h"

#include <optional>

namespace velmora {

using namespace korvel;

namespace {

// When item is set the prize is that item and gold is not looked at; otherwise the prize is the
// gold.
struct Prize {
    int gold;
    std::optional<MissionType> item;
};

/// The slots clockwise from the pointer.
constexpr Prize kPrizes[] = {{0, MissionType::CollectBike},
                             {100, std::nullopt},
                             {0, MissionType::CollectSupercar},
                             {50, std::nullopt},
                             {0, MissionType::CollectCar},
                             {0, MissionType::CollectMotobike},
                             {30, std::nullopt},
                             {0, MissionType::CollectSofalove}};

} // namespace

// A slot outside the table gives nothing. Slot 1 adds 100 gold, and slot 2 counts one
// CollectSupercar for the open missions of that kind, which also saves the mission record.
void giveWheelPrize(int slot) {
    if (slot < 0 || slot >= static_cast<int>(std::size(kPrizes))) return;
    const Prize& prize = kPrizes[slot];
    constexpr bool kFromWheel = true;
    if (prize.item) {
        if (auto* missions = MissionController::Instance.tryGet())
            missions->VerifyObjForMission(*prize.item, kFromWheel);
    } else if (auto* ui = UIController::Instance.tryGet()) {
        ui->UpdateMoneyTotal(prize.gold, true);
    }
}

void PopupSpin::onCreate() {
    if (auto* close = getIt.tryGet()) close->onClick.subscribe(*this, &PopupSpin::ClosePopup);
}

// Each call gives the prize again, so it must run once per spin. An index without a picture hides
// them all.
void PopupSpin::Show(int _index) {
    if (!images.empty())
        if (auto* first = images.front().tryGet())
            if (auto* parent = first->parent().tryGet()) parent->setActive(true);
    for (std::size_t i = 0; i < images.size(); ++i)
        if (auto* picture = images[i].tryGet()) picture->setActive(static_cast<int>(i) == _index);
    giveWheelPrize(_index);
}

void PopupSpin::ClosePopup() {
    AudioManager::playOneShot("ConnectAllies", 1);
    object().setActive(false);
    // The pictures are switched off one by one; their shared parent, switched on by Show, is left
    // as it is.
    for (const auto& picture : images)
        if (auto* p = picture.tryGet()) p->setActive(false);
}

} // namespace velmora
