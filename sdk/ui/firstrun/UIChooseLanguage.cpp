/*
 * Runs a single-choice list: a click on an entry shows the Done button and passes the entry to the
 * screen, which moves the mark to it. The screen binds its entries in onStart, and a click before
 * that has no handler.
 */
#include "sdk/ui/firstrun/UIChooseLanguage.h"

namespace korvel {

void LanguageElements::Initialize(UIChooseLanguage& choose) {
    chooseLanguageScreen = &choose;
    if (auto* button = ClickBtn.tryGet()) button->onClick.subscribe(*this, [this] { HandleClick(); });
    ChangeOutline(false);
}

void LanguageElements::HandleClick() {
    ChangeOutline(true);
    if (auto* screen = chooseLanguageScreen.tryGet()) {
        screen->ActiveDonBtn(true);
        screen->SelectElement(*this);
    }
}

void LanguageElements::ChangeOutline(bool isChoose) {
    if (auto* mark = ObjImg.tryGet()) mark->setActive(isChoose);
}

void UIChooseLanguage::onStart() {
    // Hidden first; a click on an entry shows it.
    ActiveDonBtn(false);
    for (const Handle<korvel::LanguageElements>& entry : LanguageElements)
        if (auto* e = entry.tryGet()) e->Initialize(*this);
}

void UIChooseLanguage::ActiveDonBtn(bool active) {
    if (auto* done = DoneBtn.tryGet()) done->object().setActive(active);
}

void UIChooseLanguage::SelectElement(korvel::LanguageElements& selectedElement) {
    // The handle is empty on the first pick, and a second click on the same entry has nothing to
    // unmark.
    if (auto* previous = Element.tryGet(); previous && previous != &selectedElement) previous->ChangeOutline(false);
    Element = &selectedElement;
    selectedElement.ChangeOutline(true);
}

} // namespace korvel
