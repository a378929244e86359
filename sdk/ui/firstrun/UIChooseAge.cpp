#include "sdk/ui/firstrun/UIChooseAge.h"

#include <algorithm>
#include <string>

namespace korvel {

void UIChooseAge::onStart() {
    if (auto* left = LeftBtn.tryGet()) left->onClick.subscribe(*this, [this] { PreClick(); });
    if (auto* right = RightBtn.tryGet()) right->onClick.subscribe(*this, [this] { NextClick(); });
    if (auto* text = Agetxt.tryGet()) text->setText("---");
}

void UIChooseAge::step(int by) {
    // Bounds that a template leaves crossed count as one bound.
    currValue = std::clamp(currValue + by, minValue, std::max(minValue, maxValue));
    if (auto* text = Agetxt.tryGet()) text->setText(std::to_string(currValue));
}

} // namespace korvel
