#pragma once
// One promoted game of the cross-promotion catalogue.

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

    /// Splits icons into listImgs.
    void setIcons(std::string value);
    /// The icon address at that index, "" when out of range.
    [[nodiscard]] std::string getImg(int index) const;
};

} // namespace korvel
