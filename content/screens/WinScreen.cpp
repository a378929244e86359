#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/screens/GameCompleted.h"
#include "game/screens/RankObject.h"
#include "game/screens/UIController.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace velmora::screens {

using namespace korvel;

namespace {

constexpr glm::vec2 kRowSize{580, 66};
constexpr glm::vec2 kOwnRowSize{592, 74};
// Three rows; the gap below the third is trimmed so the fourth never shows its edge.
constexpr float kViewportHeight = 3 * GameCompleted::kRowPitch - 4;
/// The top of the strip's viewport, in the strip's own space: the own row rests below it at -50 and rises over the
/// podium rows at 169, 96 and 23.
constexpr float kViewportTop = 206.5f;
constexpr Color kRowColor{0xF5 / 255.0f, 0xE9 / 255.0f, 0xD3 / 255.0f, 1};
constexpr Color kOwnRowColor{0xFF / 255.0f, 0xE0 / 255.0f, 0x8A / 255.0f, 1};

void header(GameCompleted& screen, Handle<Object> panel) {
    iconImage("StarLeft", panel, "star", 104, {-140, 480});
    iconImage("StarMiddle", panel, "star", 140, {0, 510});
    iconImage("StarRight", panel, "star", 104, {140, 480});
    label("Title", panel, "LEVEL CLEARED", 60, {640, 80}, {0, 390});
    Text& status = label("m_Satus", panel, "RICH!", 84, {640, 100}, {0, 296});
    status.setColor(color::kGold);
    status.setOutlineWidth(6);
    screen.m_Satus = &status;
    RectTransform& pill = place("Earning", panel, {330, 96}, {0.5f, 0.5f}, {0, 190});
    shape(pill, color::kPill, 50).setRaycastTarget(false);
    iconImage("Coin", pill.object(), "coin", 92, {-110, 0});
    Text& earning = label("m_TextMoneyEarn", pill.object(), "+0", 64, {200, 90}, {40, 0});
    screen.m_TextMoneyEarn = &earning;
}

void rankingStrip(GameCompleted& screen, Handle<Object> panel) {
    // The title stands clear above the rows' window, so that a row scrolling out is seen leaving the list, not
    // slipping under the title.
    RectTransform& board = card("Ranking", panel, {630, 376}, {0, -48});
    label("Title", board.object(), "WORLD RANKING", 36, {560, 50}, {0, 160}, Ink::OnCard);
    RectTransform& strip = place("Strip", board.object(), {600, 10}, {0.5f, 0.5f}, {0, 114 - kViewportTop});

    RectTransform& viewport = place("Viewport", strip.object(), {kRowSize.x, kViewportHeight}, {0.5f, 0.5f},
                                    {0, kViewportTop - kViewportHeight / 2});
    viewport.object().add<RectMask>();
    shape(viewport, {0, 0, 0, 0}, 0);
    RectTransform& content = place("content", viewport.object(),
                                   {kRowSize.x, GameCompleted::kStripRows * GameCompleted::kRowPitch}, {0.5f, 1});
    content.setPivot({0.5f, 1});
    screen.content = &content;

    Handle<Object> prefab = Templates::instantiate(kRankRowTemplate, panel);
    prefab->setName("topPrefabs");
    prefab->setActive(false);
    screen.topPrefabs = prefab;

    Handle<Object> own = Templates::instantiate(kRankRowTemplate, strip.object());
    own->setName("user");
    // The own row is placed by its centre, and covers the row of its rank when it rises over it.
    if (auto* rect = own->get<RectTransform>()) {
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->setPivot({0.5f, 0.5f});
        rect->setSizeDelta(kOwnRowSize);
        rect->setAnchoredPosition({0, -50});
        if (Handle<Object> body = own->findChild("Body"))
            if (auto* bodyRect = body->get<RectTransform>()) bodyRect->setSizeDelta(kOwnRowSize);
    }
    if (auto* row = own->get<RankObject>(); row && row->bgImage) row->bgImage->setColor(kOwnRowColor);
    screen.user = own->get<RankObject>();
}

void buttons(GameCompleted& screen, Handle<Object> panel) {
    RectTransform& group = stretched("listBnt", panel);
    screen.listBnt = group.object();
    Button& bonus = fatButton("btnBonusMoney", group.object(), {480, 124}, {0.5f, 0.5f}, {0, -312}, color::kOffer,
                              "coin", "CLAIM x3");
    videoBadge(bonus.object());
    screen.btnBonusMoney = &bonus;
    screen.btnGetIt =
        &fatButton("btnGetIt", group.object(), {300, 92}, {0.5f, 0.5f}, {0, -442}, color::kCalm, "note", "TAKE");
    Button& next =
        fatButton("btnContinue", panel, {480, 124}, {0.5f, 0.5f}, {0, -312}, color::kGo, "arrowright", "CONTINUE");
    next.object().setActive(false);
    screen.btnContinue = &next;
}

} // namespace

void buildRankRow(Object& root) {
    RectTransform& rect = RectTransform::of(root);
    rect.setSizeDelta(kRowSize);
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setPivot({0.5f, 1});
    auto& row = root.add<RankObject>();
    Image& background = shape(rect, kRowColor, 18);
    background.setRaycastTarget(false);
    row.bgImage = &background;
    const Handle<Object> self = root;
    // Children are placed from the row's centre; its pivot is its top edge.
    RectTransform& body = place("Body", self, kRowSize, {0.5f, 0.5f});
    const Handle<Object> inside = body.object();
    Text& rank = label("Rank", inside, "#1", 30, {92, 50}, {-236, 0}, Ink::OnCard);
    rank.setShrinkToFit(true); // a long rank ("#15423") keeps clear of the flag
    row.indexTxt = &rank;
    RectTransform& flagRect = place("Flag", inside, {52, 38}, {0.5f, 0.5f}, {-158, 0});
    Image& flag = flagRect.object().add<Image>();
    flag.setRaycastTarget(false);
    row.flag = &flag;
    Text& name = label("Name", inside, "", 30, {190, 50}, {-25, 0}, Ink::OnCard);
    name.setAlignment(TextAnchor::MiddleLeft);
    row.nameTxt = &name;
    // The largest money ("2.1b $") and level ("LV: 9999") shrink to their own columns rather than run together.
    Text& money = label("Money", inside, "", 28, {116, 50}, {132, 0}, Ink::OnCard);
    money.setShrinkToFit(true);
    row.moneyTxt = &money;
    Text& level = label("Level", inside, "", 26, {92, 50}, {242, 0}, Ink::OnCard);
    level.setShrinkToFit(true);
    row.levelTxt = &level;
}

void buildWinScreen(UIController& ui, Handle<Object> canvas) {
    RectTransform& panel = stretched("m_PanelWin", canvas);
    ui.m_PanelWin = panel.object();
    dim(panel.object());
    auto& screen = panel.object().add<GameCompleted>();
    header(screen, panel.object());
    rankingStrip(screen, panel.object());
    buttons(screen, panel.object());
    panel.object().setActive(false);
}

} // namespace velmora::screens
