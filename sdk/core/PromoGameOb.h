#pragma once
// One promoted game of the cross-promotion catalogue.

#include "platform/ui/Sprite.h"

#include <string>
#include <vector>

namespace korvel {

struct PromoGameOb {
    std::string name;
    std::string pkg;
    std::string appid;
    std::string icons; // icon addresses joined by ","
    std::string imgH;
    std::string imgV;
    std::string link;
    std::string des;
    std::vector<std::string> listImgs;
    /// The loaded images of listImgs, filled by a tile; null while one is loading.
    std::vector<SpritePtr> ListTT;

    /// Splits icons into listImgs.
    void setIcons(std::string value);
    void setImg(std::string dli) { setIcons(std::move(dli)); }
    /// The icon address at that index, "" when out of range.
    [[nodiscard]] std::string getImg(int index) const;
    [[nodiscard]] const std::string& getImgs() const { return icons; }
};

} // namespace korvel
