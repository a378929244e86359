/*
 * Keeps the joined icon text and its split list in step, and answers lookups by index without
 * failing on a bad one.
 */
#include "sdk/core/PromoGameOb.h"

#include "platform/core/Text.h"

namespace korvel {

void PromoGameOb::setIcons(std::string value) {
    icons = std::move(value);
    listImgs = icons.empty() ? std::vector<std::string>{} : split(icons, ',');
}

std::string PromoGameOb::getImg(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= listImgs.size()) return "";
    return listImgs[static_cast<std::size_t>(index)];
}

} // namespace korvel
