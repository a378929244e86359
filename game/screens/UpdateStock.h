#pragma once
// The stock chart: a random price chart of 40 segments draws itself in about ten seconds while the player buys
// shares for 500 gold a tap and sells them all at the current price; what is held at the end is sold for them.
// Three games a day are free, more cost a rewarded ad.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace korvel {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace korvel

namespace velmora {

class UpdateStock final : public korvel::Component {
public:
    static constexpr int kSegments = 40;
    static constexpr int kShareLot = 500;
    static constexpr float kHighest = 800;

    korvel::Handle<korvel::Button> m_CloseBtn;
    korvel::Handle<korvel::Button> m_BuyBtn;
    korvel::Handle<korvel::Button> m_SellBtn;
    korvel::Handle<korvel::Button> m_BtnFreeStock;
    korvel::Handle<korvel::Button> m_BtnAdsStock;
    korvel::Handle<korvel::Button> okBtn;
    korvel::Handle<korvel::Text> m_BuyMoneyTxt;
    korvel::Handle<korvel::Text> m_SellMoneyTxt;
    korvel::Handle<korvel::Text> m_FreeStockTxt;
    korvel::Handle<korvel::Text> m_TimeFreeStockTxt;
    korvel::Handle<korvel::Text> youEarn;
    /// The result popup is its grandparent.
    korvel::Handle<korvel::Text> money;
    /// 41 images: point k and the segment from it to point k + 1; child 0 of each is the point's dot.
    std::vector<korvel::Handle<korvel::Image>> m_listPoint;
    korvel::Handle<korvel::Object> warning;
    /// Horizontal lines at the price of the last buy and sale; child 0 marks where along the chart.
    korvel::Handle<korvel::RectTransform> m_LineBuy;
    korvel::Handle<korvel::RectTransform> m_LineSell;
    /// The price now, from the first frame: a line across the chart with its tag, and what the shares held are worth.
    korvel::Handle<korvel::RectTransform> m_LinePrice;
    /// The area under the price now, from the chart's foot up to the price line.
    korvel::Handle<korvel::RectTransform> m_PriceArea;
    korvel::Handle<korvel::Text> m_PriceTxt;
    korvel::Handle<korvel::Text> m_HoldTxt;

    bool m_IsStart = false;
    int _i = 0;
    float m_timeUpdate = 0;
    float m_ValueStock = 0;
    float m_SharesNum = 0;
    int m_BuyTotal = 0;
    int m_SellTotal = 0;

    void Init();
    void RandomStock();
    [[nodiscard]] int GetValueRandom(int _startValue);
    void UpdateXnStock();
    void UpdateTimeCountDown(int _timer);
    void SetYouEarn(std::string_view _youEarn, std::string_view _money);
    korvel::Routine ShowWarning();
    void CheckScreen();
    void StartStock();
    void OnAdsStock();
    void BuyShares();
    void SellShares();
    void ClosePopupEarn();
    void ClosePanel();
    [[nodiscard]] static float GetAngle(glm::vec2 _from, glm::vec2 _to, float _space);

    /// The chart's points, in chart units.
    [[nodiscard]] const std::array<glm::vec2, kSegments + 1>& points() const { return m_points; }

protected:
    void onCreate() override;
    void onActivate() override;
    void onUpdate() override;

private:
    void endGame();
    void moveMarker(const korvel::Handle<korvel::RectTransform>& line);
    void showReadouts();
    [[nodiscard]] bool enoughGold() const;
    [[nodiscard]] korvel::Object* resultPopup() const;

    std::array<glm::vec2, kSegments + 1> m_points{};
    korvel::RoutineHandle m_warning;
};

} // namespace velmora
