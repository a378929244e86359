#include "game/screens/RankObject.h"

#include "game/run/GameManager.h"
#include "game/screens/MoneyForms.h"
#include "platform/core/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace velmora {

using namespace korvel;

namespace {

constexpr std::size_t kLongestName = 11;
constexpr std::size_t kCutNameTo = 9;
/// Ranks below this are the podium: plain texts, and in the leaderboard panel no rank number.
constexpr int kFirstPlainRank = 4;
constexpr Color kRowTextColor{0x38 / 255.0f, 0x5E / 255.0f, 0x98 / 255.0f, 1};

std::string cutName(std::string_view name) {
    if (charCount(name) <= kLongestName) return std::string(name);
    return std::string(substring(name, 0, kCutNameTo)) + "...";
}

} // namespace

std::string RankObject::Convert(int _num) {
    return rankForm(_num);
}

void RankObject::Initialized(int index, std::string_view name, std::string_view country, int money, int level,
                             SpritePtr sprite, bool _isWinPopup) {
    // The server answers 0 for a player it has not ranked yet: that is no rank, not a place above the first.
    if (index < 1) index = kNoRank;
    const bool podium = index != kNoRank && index < kFirstPlainRank;
    // A player with no rank yet shows its rank text, but in plain colours like the podium.
    const bool inRowColor = index >= kFirstPlainRank;
    if (auto* rank = indexTxt.tryGet()) {
        if (!podium)
            rank->setEnabled(true);
        else if (!_isWinPopup)
            rank->setEnabled(false);
    }
    if (auto* picture = flag.tryGet()) {
        auto* game = GameManager::Instance.tryGet();
        SpritePtr shown = game ? game->GetFlag(country) : nullptr;
        picture->setSprite(shown);
        // No flag at all reads better than a blank box.
        picture->setEnabled(shown != nullptr);
    }
    if (sprite)
        if (auto* background = bgImage.tryGet()) background->setSprite(sprite);

    std::string shownName = cutName(name);
    if (_isWinPopup) {
        if (shownName.empty()) shownName = "YOU";
        if (auto* rank = indexTxt.tryGet())
            rank->setText(index == kNoRank ? std::string(kUnrankedText) : fmt::format("#{}", index));
    } else if (auto* rank = indexTxt.tryGet()) {
        rank->setText(index == kNoRank ? "?" : index >= 1000 ? Convert(index) : std::to_string(index));
    }
    showName(std::move(shownName), inRowColor);

    const std::string amount = Convert(money);
    if (!inRowColor) {
        if (auto* levelText = levelTxt.tryGet()) levelText->setText(fmt::format("LV: {}", level));
        if (auto* moneyText = moneyTxt.tryGet()) moneyText->setText(amount + " $");
    } else {
        if (auto* moneyText = moneyTxt.tryGet()) moneyText->setText("<color=#385E98>" + amount + " $</color>");
        if (auto* levelText = levelTxt.tryGet())
            levelText->setText(fmt::format("<color=#385E98>LV: {0}</color>", level));
    }
}

// Names come from other players through the server, so they are drawn literally: the row colour is the label's own
// colour rather than markup around a text that could close it or add its own.
void RankObject::showName(std::string name, bool inRowColor) {
    auto* label = nameTxt.tryGet();
    if (!label) return;
    if (!m_nameColorKnown) {
        m_plainNameColor = label->color();
        m_nameColorKnown = true;
    }
    label->setSupportRichText(false);
    label->setColor(inRowColor ? kRowTextColor : m_plainNameColor);
    label->setText(std::move(name));
}

} // namespace velmora
