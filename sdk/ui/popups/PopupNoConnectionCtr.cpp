/*
 * Fills the popup's two texts and hides it on close. show() doesn't activate the object, so the
 * caller has to.
 */
#include "sdk/ui/popups/PopupNoConnectionCtr.h"

#include "platform/core/Text.h"
#include "platform/ui/RectTransform.h"

namespace korvel {

void PopupNoConnectionCtr::onCreate() {
    if (auto* close = btClose.tryGet()) close->onClick.subscribe(*this, [this] { object().setActive(false); });
}

void PopupNoConnectionCtr::show(const std::string& ti, const std::string& msg) {
    RectTransform& rect = RectTransform::of(object());
    rect.stretch();
    // Fewer than six characters bring the built-in text: "Error" is replaced, "Failed" stays.
    if (auto* t = title.tryGet()) t->setText(charCount(ti) < 6 ? std::string(kDefaultTitle) : ti);
    if (auto* m = msgtxt.tryGet()) m->setText(charCount(msg) < 6 ? std::string(kDefaultMessage) : msg);
}

} // namespace korvel
