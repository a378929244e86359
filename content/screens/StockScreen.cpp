#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/screens/UIController.h"
#include "game/screens/UpdateStock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace velmora::screens {

using namespace korvel;

namespace {

/// The chart is drawn in units of 0 to 800 and shown at this share of that height.
constexpr float kChartScale = 0.48f;
constexpr float kChartBottom = -282;
/// The navy back reaches this far beyond the chart above and below.
constexpr float kChartPadding = 38;
/// The card keeps clear of the gold counter above it and of the banner below it.
constexpr float kCardHeight = 960;
constexpr float kCardY = -20;
/// The buttons' lower lips stay inside the card, with the card's own margin below them.
constexpr float kButtonsY = 220;
constexpr glm::vec2 kTradeButton{300, 110};
constexpr glm::vec2 kPlayButton{420, 110};
constexpr Color kBoughtTint{0xFF / 255.0f, 0xE0 / 255.0f, 0x8A / 255.0f, 1};
constexpr Color kSoldTint{0xFF / 255.0f, 0xCF / 255.0f, 0xA6 / 255.0f, 1};
constexpr Color kHoldTint{0xCF / 255.0f, 0xE6 / 255.0f, 1, 1};
constexpr Color kChartBack{0x1E / 255.0f, 0x28 / 255.0f, 0x50 / 255.0f, 1};
constexpr Color kGrid{1, 1, 1, 0.12f};
constexpr Color kGridLabel{1, 1, 1, 0.55f};
constexpr Color kLine{0x3E / 255.0f, 0xCF / 255.0f, 0x5E / 255.0f, 1};
/// The price's area: what lies under the price line, from the first frame, so the box reads as a chart before the
/// line has drawn anything.
constexpr Color kArea{0x3E / 255.0f, 0xCF / 255.0f, 0x5E / 255.0f, 0.16f};
/// Prices marked by a grid line and its figure at the chart's left, and the time lines across it.
constexpr int kGridPrices[] = {200, 400, 600};
constexpr int kTimeLines = 4;

/// A thin white line at the price now, with its tag at the chart's right edge; the tag undoes the chart's squash.
void priceLine(UpdateStock& stock, Handle<Object> area) {
    RectTransform& line = makeUiObject("m_LinePrice", area);
    line.setAnchors({0, 0}, {1, 0});
    line.setPivot({0.5f, 0.5f});
    line.setSizeDelta({0, 4});
    shape(line, {1, 1, 1, 0.45f}, 0).setRaycastTarget(false);
    // Under the line and down to a price of 0; drawn before the chart's line, as a child of the chart, not of the
    // price line, which is drawn over the chart's line.
    RectTransform& below = makeUiObject("m_PriceArea", area);
    below.setAnchors({0, 0}, {1, 0});
    below.setPivot({0.5f, 0});
    below.setSizeDelta({0, 0});
    shape(below, kArea, 0).setRaycastTarget(false);
    below.object().setAsFirstSibling();
    stock.m_PriceArea = &below;
    RectTransform& tag = place("Tag", line.object(), {104, 46}, {1, 0.5f}, {-6, 0});
    tag.transform().setLocalScale({1, 1 / kChartScale, 1});
    shape(tag, color::kCard, 23).setRaycastTarget(false);
    Text& price = label("m_PriceTxt", tag.object(), "441", 30, {96, 42}, {0, 0}, Ink::OnCard);
    price.setShrinkToFit(true);
    stock.m_PriceTxt = &price;
    stock.m_LinePrice = &line;
}

void chart(UpdateStock& stock, Handle<Object> screen) {
    RectTransform& back = makeUiObject("ChartBack", screen);
    back.setAnchors({0, 0.5f}, {1, 0.5f});
    back.setSizeDelta({-60, UpdateStock::kHighest * kChartScale + 2 * kChartPadding});
    back.setAnchoredPosition({0, kChartBottom + UpdateStock::kHighest * kChartScale / 2});
    shape(back, kChartBack, 30).setRaycastTarget(false);
    // The back is not squashed, so its figures keep their shape; a price p stands p * kChartScale above the chart's
    // foot, which is half the chart's height below the back's middle.
    for (const int price : kGridPrices) {
        const float y = (static_cast<float>(price) - UpdateStock::kHighest / 2) * kChartScale;
        RectTransform& grid = makeUiObject("Grid", back.object());
        grid.setAnchors({0, 0.5f}, {1, 0.5f});
        grid.setSizeDelta({-40, 3});
        grid.setAnchoredPosition({0, y});
        shape(grid, kGrid, 0).setRaycastTarget(false);
        Text& figure = label("Price", back.object(), std::to_string(price), 22, {46, 28}, {0, y - 14});
        RectTransform::of(figure.object()).setAnchors({0, 0.5f}, {0, 0.5f});
        RectTransform::of(figure.object()).setAnchoredPosition({28, y - 14});
        figure.setOutlineWidth(0);
        figure.setColor(kGridLabel);
    }
    for (int column = 1; column < kTimeLines; ++column) {
        RectTransform& time = makeUiObject("Time", back.object());
        const float share = static_cast<float>(column) / kTimeLines;
        time.setAnchors({share, 0}, {share, 1});
        time.setSizeDelta({3, -40});
        shape(time, kGrid, 0).setRaycastTarget(false);
    }

    RectTransform& area = makeUiObject("Chart", screen);
    area.setAnchors({0, 0.5f}, {1, 0.5f});
    area.setPivot({0, 0});
    area.setSizeDelta({-160, UpdateStock::kHighest});
    area.setAnchoredPosition({80, kChartBottom});
    area.transform().setLocalScale({1, kChartScale, 1});
    for (int k = 0; k <= UpdateStock::kSegments; ++k) {
        RectTransform& point = place("Point", area.object(), {10, 15}, {0, 0});
        point.setPivot({0, 0.5f});
        Image& line = shape(point, kLine, 0);
        line.setRaycastTarget(false);
        line.setType(Image::Type::Filled);
        line.setFillMethod(Image::FillMethod::Horizontal);
        RectTransform& dot = place("Dot", point.object(), {22, 22}, {0, 0.5f});
        shape(dot, color::kCard, 11).setRaycastTarget(false);
        dot.object().setActive(false);
        stock.m_listPoint.emplace_back(line);
    }
    const auto marker = [&](const char* name, Color colour) {
        RectTransform& lineRect = makeUiObject(name, area.object());
        lineRect.setAnchors({0, 0}, {1, 0});
        lineRect.setPivot({0.5f, 0.5f});
        lineRect.setSizeDelta({0, 5});
        shape(lineRect, {colour.r, colour.g, colour.b, 0.7f}, 0).setRaycastTarget(false);
        RectTransform& mark = place("Mark", lineRect.object(), {30, 30}, {0, 0.5f});
        shape(mark, colour, 15).setRaycastTarget(false);
        lineRect.object().setActive(false);
        return &lineRect;
    };
    stock.m_LineBuy = marker("m_LineBuy", color::kGold);
    stock.m_LineSell = marker("m_LineSell", color::kOffer);
    priceLine(stock, area.object());
}

/// What was bought and sold this game, and what the shares held are worth now, in tinted pills over the chart.
void totals(UpdateStock& stock, Handle<Object> screen) {
    const auto total = [&](const char* name, const char* caption, float x, Color tint) {
        RectTransform& pill = place(std::string(name) + "Pill", screen, {206, 100}, {0.5f, 0.5f}, {x, 215});
        shape(pill, tint, 28).setRaycastTarget(false);
        label("Caption", pill.object(), caption, 26, {190, 36}, {0, 24}, Ink::OnCard);
        RectTransform& row = place("Amount", pill.object(), {190, 50}, {0.5f, 0.5f}, {0, -18});
        iconImage("Coin", row.object(), "coin", 40, {-70, 0});
        Text& text = label(name, row.object(), "0", 34, {136, 48}, {24, 0}, Ink::OnCard);
        text.setAlignment(TextAnchor::MiddleLeft);
        text.setShrinkToFit(true); // up to ten digits
        return &text;
    };
    stock.m_BuyMoneyTxt = total("m_BuyMoneyTxt", "BOUGHT", -218, kBoughtTint);
    stock.m_HoldTxt = total("m_HoldTxt", "HOLDING", 0, kHoldTint);
    stock.m_SellMoneyTxt = total("m_SellMoneyTxt", "SOLD", 218, kSoldTint);
}

/// The price of a buy, said before the first press.
void requirement(Handle<Object> screen) {
    RectTransform& need = place("Requirement", screen, {420, 52}, {0.5f, 0.5f}, {0, 300});
    shape(need, kBoughtTint, 26).setRaycastTarget(false);
    iconImage("Coin", need.object(), "coin", 42, {-176, 0});
    label("Text", need.object(), "EACH BUY COSTS 500", 28, {340, 44}, {20, 0}, Ink::OnCard);
}

void controls(UpdateStock& stock, Handle<Object> screen) {
    Button& buy = fatButton("m_BuyBtn", screen, kTradeButton, {0.5f, 0}, {-170, kButtonsY}, color::kGo, "coin", "BUY");
    buy.object().setActive(false);
    stock.m_BuyBtn = &buy;
    Button& sell =
        fatButton("m_SellBtn", screen, kTradeButton, {0.5f, 0}, {170, kButtonsY}, color::kOffer, "chart", "SELL");
    sell.object().setActive(false);
    stock.m_SellBtn = &sell;

    Button& free =
        fatButton("m_BtnFreeStock", screen, kPlayButton, {0.5f, 0}, {0, kButtonsY}, color::kGo, "play", "PLAY");
    RectTransform& count = place("Count", free.object(), {80, 60}, {1, 1}, {-24, -4});
    shape(count, color::kDanger, 30).setRaycastTarget(false);
    stock.m_FreeStockTxt = &label("m_FreeStockTxt", count.object(), "3", 36, {76, 56});
    stock.m_BtnFreeStock = &free;

    Button& ad =
        fatButton("m_BtnAdsStock", screen, kPlayButton, {0.5f, 0}, {0, kButtonsY}, color::kOffer, "play", "PLAY");
    videoBadge(ad.object());
    // Above the button, between it and the chart: below it would lie on the banner.
    RectTransform& next = place("NextFree", ad.object(), {420, 40}, {0.5f, 1}, {0, 27});
    label("Caption", next.object(), "FREE GAMES IN", 26, {220, 40}, {-70, 0}, Ink::OnCard);
    stock.m_TimeFreeStockTxt =
        &label("m_TimeFreeStockTxt", next.object(), "00:00:00", 28, {150, 40}, {110, 0}, Ink::OnCard);
    ad.object().setActive(false);
    stock.m_BtnAdsStock = &ad;

    stock.m_CloseBtn = &fatButton("m_CloseBtn", screen, {92, 92}, {1, 1}, {-70, -230}, color::kDanger, "close", "");

    RectTransform& warn = place("warning", screen, {600, 90}, {0.5f, 0}, {0, 360});
    shape(warn, color::kDanger, 45).setRaycastTarget(false);
    label("Text", warn.object(), "You need 500 gold to trade", 34, {560, 70});
    warn.object().setActive(false);
    stock.warning = warn.object();
}

void resultPopup(UpdateStock& stock, Handle<Object> screen) {
    RectTransform& popup = stretched("ResultPopup", screen);
    dim(popup.object());
    RectTransform& box = card("Box", popup.object(), {560, 520}, {0, 40});
    stock.youEarn = &label("youEarn", box.object(), "You Earn", 60, {480, 90}, {0, 160}, Ink::OnCard);
    Text& amount = label("money", box.object(), "+0$", 84, {500, 120}, {0, 30});
    amount.setShrinkToFit(true);
    amount.setOutlineColor(color::kNavy);
    stock.money = &amount;
    stock.okBtn = &fatButton("okBtn", box.object(), {300, 110}, {0.5f, 0.5f}, {0, -160}, color::kGo, "", "OK");
    popup.object().setActive(false);
}

} // namespace

void buildStock(UIController& ui, Handle<Object> canvas) {
    RectTransform& screen = stretched("stockPanel", canvas);
    dim(screen.object());
    // The menu stays open under the market: the card keeps its buttons out of the way.
    RectTransform& board = makeUiObject("Board", screen.object());
    board.setAnchors({0, 0.5f}, {1, 0.5f});
    board.setSizeDelta({-30, kCardHeight});
    board.setAnchoredPosition({0, kCardY});
    shape(board, color::kCard, 36);
    label("Title", screen.object(), "STOCK MARKET", 60, {440, 80}, {0, 412}, Ink::OnCard);
    label("Hint", screen.object(), "Buy low, sell high!", 32, {560, 44}, {0, 356}, Ink::OnCard);
    requirement(screen.object());
    auto& stock = screen.object().add<UpdateStock>();
    totals(stock, screen.object());
    chart(stock, screen.object());
    controls(stock, screen.object());
    resultPopup(stock, screen.object());
    screen.object().setActive(false);
    ui.stockPanel = screen.object();
}

} // namespace velmora::screens
