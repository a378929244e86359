#pragma once
// One leaderboard row: rank, flag, name, money and level, in the win screen's strip or the leaderboard panel. The
// first three ranks are shown plain (their background marks them); the rest in the row colour, #385E98.

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <string_view>

namespace korvel {
class Image;
class Text;
} // namespace korvel

namespace velmora {

class RankObject final : public korvel::Component {
public:
    /// The rank a row shows before the player has one.
    static constexpr int kNoRank = -1;
    /// What the win screen shows for a player without a rank.
    static constexpr std::string_view kUnrankedText = "#15423";

    korvel::Handle<korvel::Image> bgImage;
    korvel::Handle<korvel::Text> nameTxt;
    korvel::Handle<korvel::Text> indexTxt;
    korvel::Handle<korvel::Image> flag;
    korvel::Handle<korvel::Object> topIcon;
    korvel::Handle<korvel::Text> moneyTxt;
    /// May be empty: some rows have no level.
    korvel::Handle<korvel::Text> levelTxt;

    /// Fills the row. `index` is the rank (kNoRank, or any rank below 1, for none); `sprite`, when given, becomes the
    /// background.
    void Initialized(int index, std::string_view name, std::string_view country, int money, int level,
                     korvel::SpritePtr sprite, bool _isWinPopup);
    [[nodiscard]] static std::string Convert(int _num);

private:
    void showName(std::string name, bool inRowColor);

    korvel::Color m_plainNameColor{1};
    bool m_nameColorKnown = false;
};

} // namespace velmora
