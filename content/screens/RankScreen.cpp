/*
 * Builds the leaderboard: a board with two tabs, a scrolling list, the player's own row and a
 * loading cover, plus a name dialog over the whole screen. Each helper creates its part and stores
 * the widgets in the RankPanel, which lives on the screen's root object. The order of the helpers
 * is also the drawing order, so the cover comes after the list and the dialog after the board. The
 * screen is hidden once it is complete and then handed to UIController.
 */
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/screens/RankObject.h"
#include "game/screens/RankPanel.h"
#include "game/screens/UIController.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"

namespace velmora::screens {

using namespace korvel;

namespace {

// Size used for the background pictures alone; the spacing of the rows comes from kRowPitch.
constexpr glm::vec2 kRowPixels{1160, 132};
constexpr float kRowPitch = 74;
// Has to follow kRowPitch: 8 * 74 = 592. The loading cover uses the same height.
constexpr float kViewHeight = 592; // eight rows
constexpr Color kOwnRowColor{0xFF / 255.0f, 0xE0 / 255.0f, 0x8A / 255.0f, 1};

/// A tab: its "selected" marker (child 0) is a gold face laid under the caption.
Handle<Button> tab(Handle<Object> board, const char* name, const char* iconName, const char* caption, float x) {
    Button& button = fatButton(name, board, {290, 96}, {0.5f, 0.5f}, {x, 320}, color::kCalm, iconName, caption);
    RectTransform& marker = place("Selected", button.object(), {290, 96});
    shape(marker, color::kGold, 28).setRaycastTarget(false);
    // A new child goes last and would cover the icon and caption. Index 0 puts the marker behind
    // them, and buildRanking relies on that index to find it.
    marker.object().setSiblingIndex(0);
    return &button;
}

// The viewport clips the rows and the content moves inside it. The row template is kept under the
// board rather than in the content, and stays inactive, so it is neither scrolled nor shown.
void list(RankPanel& panel, Handle<Object> board) {
    RectTransform& viewport = place("scroll", board, {600, kViewHeight}, {0.5f, 0.5f}, {0, -32});
    viewport.object().add<RectMask>();
    // Fully transparent, but unlike the decorative shapes it remains a raycast target, so the
    // viewport can be hit between rows too.
    shape(viewport, {0, 0, 0, 0}, 0);
    auto& scroll = viewport.object().add<ScrollRect>();
    RectTransform& rows = place("content", viewport.object(), {600, kRowPitch}, {0.5f, 1});
    // With anchor and pivot both at the top edge, the content starts level with the viewport's top
    // and grows downwards when its height is raised. It begins one row high.
    rows.setPivot({0.5f, 1});
    scroll.setContent(&rows);
    panel.scroll = &scroll;
    panel.content = &rows;
    panel.rowPitch = kRowPitch;
    Handle<Object> prefab = Templates::instantiate(kRankRowTemplate, board);
    prefab->setName("topPrefabs");
    // The row backgrounds carry their own colours.
    if (auto* row = prefab->get<RankObject>(); row && row->bgImage) row->bgImage->setColor({1, 1, 1, 1});
    prefab->setActive(false);
    panel.topPrefabs = prefab;
    // Slot k takes the picture numbered k + 1, so bg[0] is "rank1". The size of panel.bg decides
    // how many pictures are needed.
    for (std::size_t k = 0; k < panel.bg.size(); ++k) panel.bg[k] = picture("rank" + std::to_string(k + 1), kRowPixels);
}

// A second instance of the row template, so its tint doesn't reach the list's rows. The list ends
// at -32 - 296 = -328, which leaves room for the caption at -356 and this row at -408.
void ownRow(RankPanel& panel, Handle<Object> board) {
    label("You", board, "YOU", 28, {120, 40}, {-240, -356}, Ink::OnCard);
    Handle<Object> own = Templates::instantiate(kRankRowTemplate, board);
    own->setName("user");
    RectTransform& rect = RectTransform::of(*own);
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setPivot({0.5f, 0.5f});
    rect.setAnchoredPosition({0, -408});
    auto* row = own->get<RankObject>();
    if (row && row->bgImage) row->bgImage->setColor(kOwnRowColor);
    panel.user = row;
}

// Has the viewport's size and position, so the two must be changed together. It covers the list
// only: the tabs and the player's own row stay visible. Its shape keeps its raycast target, so
// presses land on the cover instead of the rows below.
void loading(RankPanel& panel, Handle<Object> board) {
    RectTransform& cover = place("loadingPanel", board, {600, kViewHeight}, {0.5f, 0.5f}, {0, -32});
    shape(cover, {1, 0.97f, 0.93f, 0.85f}, 24);
    iconImage("Spinner", cover.object(), "refresh", 120, {0, 40}).setColor(color::kCalm);
    label("Text", cover.object(), "LOADING...", 40, {400, 60}, {0, -60}, Ink::OnCard);
    cover.object().setActive(false);
    panel.loadingPanel = cover.object();
}

// A child of the screen rather than of the board, so its dimming covers the board as well. The
// close button is wired here, while the OK button is only stored in the panel.
void nameDialog(RankPanel& panel, Handle<Object> screen) {
    RectTransform& dialog = stretched("inputNameDialog", screen);
    dim(dialog.object());
    RectTransform& box = card("Box", dialog.object(), {600, 440}, {0, -40});
    label("Title", box.object(), "WHAT'S YOUR NAME?", 44, {520, 70}, {0, 150}, Ink::OnCard);
    RectTransform& field = place("nametxt", box.object(), {500, 96}, {0.5f, 0.5f}, {0, 40});
    shape(field, {1, 1, 1, 1}, 24);
    auto& input = field.object().add<InputField>();
    Text& typed = label("Text", field.object(), "", 42, {460, 80}, {0, 0}, Ink::OnCard);
    Text& hint = label("Placeholder", field.object(), "Tap to type", 38, {460, 80}, {0, 0}, Ink::OnCard);
    hint.setColor({0.55f, 0.58f, 0.68f, 1});
    // The typed text and the placeholder share one rectangle, and the input field is told which is
    // which.
    input.setTextComponent(&typed);
    input.setPlaceholder(&hint);
    panel.nametxt = &input;
    panel.updateNameBtn =
        &fatButton("updateNameBtn", box.object(), {300, 100}, {0.5f, 0.5f}, {0, -120}, color::kGo, "", "OK");
    Button& close =
        fatButton("m_CloseInputBtn", box.object(), {88, 88}, {1, 1}, {-16, 16}, color::kDanger, "close", "");
    close.onClick.subscribe(panel, &RankPanel::CloseInputName);
    panel.m_CloseInputBtn = &close;
    dialog.object().setActive(false);
    panel.inputNameDialog = dialog.object();

    // Belongs to the dialog, so it disappears with it, but has its own active flag and starts
    // hidden. The box ends at -40 - 220 = -260 and the warning begins at -285, just below it.
    RectTransform& warning = place("m_WarningName", dialog.object(), {600, 90}, {0.5f, 0.5f}, {0, -330});
    RectTransform& pill = place("Pill", warning.object(), {600, 90});
    shape(pill, color::kDanger, 45).setRaycastTarget(false);
    label("Text", pill.object(), "", 34, {560, 70});
    warning.object().setActive(false);
    panel.m_WarningName = warning.object();
}

} // namespace

void buildRanking(UIController& ui, Handle<Object> canvas) {
    RectTransform& screen = stretched("rankingPanel", canvas);
    dim(screen.object());
    auto& panel = screen.object().add<RankPanel>();
    RectTransform& board = card("Board", screen.object(), {680, 990}, {0, -22});
    label("Title", board.object(), "LEADERBOARD", 54, {440, 76}, {0, 425}, Ink::OnCard);
    panel.worldBtn = tab(board.object(), "worldBtn", "globe", "WORLD", -150);
    panel.countryBtn = tab(board.object(), "countryBtn", "pin", "COUNTRY", 150);
    // Both tabs are built with their marker showing; hiding this one makes WORLD the tab that
    // looks selected at first.
    panel.countryBtn->object().child(0).setActive(false);
    panel.backBtn = &fatButton("backBtn", board.object(), {92, 92}, {1, 1}, {-58, -58}, color::kDanger, "close", "");
    Button& refresh = fatButton("Refresh", board.object(), {92, 92}, {0, 1}, {58, -58}, color::kCalm, "refresh", "");
    refresh.onClick.subscribe(panel, &RankPanel::Refresh);
    list(panel, board.object());
    ownRow(panel, board.object());
    loading(panel, board.object());
    nameDialog(panel, screen.object());
    screen.object().setActive(false);
    ui.rankingPanel = screen.object();
}

} // namespace velmora::screens
