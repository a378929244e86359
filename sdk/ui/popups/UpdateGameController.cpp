/*
 * Fills and opens the update popup, then sends the player on from its update button. showUpdate
 * stores the status, game id and link that onClickUpdate reads later, so it has to run before a
 * press can lead anywhere. Opening and closing switch the parent object together with the popup.
 */
#include "sdk/ui/popups/UpdateGameController.h"

#include "platform/core/Text.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/SDKManager.h"

namespace korvel {

void UpdateGameController::onCreate() {
    if (auto* update = btUpdate.tryGet()) update->onClick.subscribe(*this, [this] { onClickUpdate(); });
    if (auto* close = btClose.tryGet())
        if (auto* button = close->get<Button>()) button->onClick.subscribe(*this, [this] { onclickClose(); });
}

void UpdateGameController::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                                      const std::string& title, const std::string& des) {
    // A version code equal to the running one still opens the popup; only a lower one is dropped.
    if (verup < SDKManager::kVersionCode) return;
    if (auto* close = btClose.tryGet()) close->setActive(status != 2);
    if (auto parent = object().parent()) parent->setActive(true);
    object().setActive(true);
    // A title or description of three characters or fewer leaves the text already there in place.
    if (auto* t = txtTitle.tryGet(); t && charCount(title) > 3) t->setText(title);
    if (auto* d = txtDes.tryGet(); d && charCount(des) > 3) d->setText(des);
    statusUpdate = status;
    gameidUpdate = gameid;
    linkUpdate = link;
}

void UpdateGameController::onClickUpdate() {
    if (statusUpdate == 1) onclickClose();
    auto* helper = GameHelper::Instance.tryGet();
    if (!helper) return;
    if (charCount(linkUpdate) > 3)
        helper->gotoLink(linkUpdate);
    else
        helper->gotoStore(gameidUpdate);
}

void UpdateGameController::onclickClose() {
    object().setActive(false);
    if (auto parent = object().parent()) parent->setActive(false);
}

} // namespace korvel
