/*
 * Builds the settings panel: a dim, a card with three switch rows, and the rate and close buttons.
 * Each widget is handed to the SettingsController on the panel, which is where presses and saved
 * settings meet the pictures made here. The finished panel is hidden and given to the
 * UIController.
 */
#include "content/screens/NativeSlot.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/screens/SettingsController.h"
#include "game/screens/UIController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace velmora::screens {

using namespace korvel;

namespace {

constexpr glm::vec2 kSwitchSize{180, 96};
constexpr Color kRowColor{0xF5 / 255.0f, 0xE9 / 255.0f, 0xD3 / 255.0f, 1};

/// A setting's row: its icon and name, and a switch that reads OFF on red until its "on" face (child 0) covers it.
Handle<Button> toggleRow(Handle<Object> board, const char* name, const char* iconName, const char* caption, float y) {
    // The row takes the name with "Row" added, because the button inside it carries the plain
    // name.
    RectTransform& row = place(std::string(name) + "Row", board, {560, 120}, {0.5f, 0.5f}, {0, y});
    shape(row, kRowColor, 28).setRaycastTarget(false);
    iconImage("Icon", row.object(), iconName, 84, {-220, 0});
    Text& text = label("Caption", row.object(), caption, 40, {240, 60}, {-50, 0}, Ink::OnCard);
    text.setAlignment(TextAnchor::MiddleLeft);

    // The red face lies in the row, not in the button, and is made first; the button of the same
    // size and place then lies over it.
    RectTransform& off = place("Off", row.object(), kSwitchSize, {0.5f, 0.5f}, {170, 0});
    shape(off, color::kDanger, kSwitchSize.y / 2).setRaycastTarget(false);
    label("Text", off.object(), "OFF", 34, {100, 60}, {30, 0});
    // The knob's centre is 46 from the left end, so with its radius of 38 it keeps 8 clear. The
    // green face mirrors this from the right end.
    shape(place("Knob", off.object(), {76, 76}, {0, 0.5f}, {46, 0}), color::kCard, 38).setRaycastTarget(false);

    RectTransform& rect = place(name, row.object(), kSwitchSize, {0.5f, 0.5f}, {170, 0});
    // A fully clear image gives the button an area to press while the red face shows through it.
    rect.object().add<Image>().setAlpha(0);
    auto& button = rect.object().add<Button>();
    // Must stay the first object made under the button, as the switch is found by its child index.
    // Its knob and text are its own children, so hiding it hides them together.
    RectTransform& on = place("On", rect.object(), kSwitchSize);
    shape(on, color::kGo, kSwitchSize.y / 2).setRaycastTarget(false);
    label("Text", on.object(), "ON", 34, {100, 60}, {-30, 0});
    shape(place("Knob", on.object(), {76, 76}, {1, 0.5f}, {-46, 0}), color::kCard, 38).setRaycastTarget(false);
    return &button;
}

} // namespace

void buildSettings(UIController& ui, Handle<Object> canvas) {
    RectTransform& panel = stretched("m_SettingPanel", canvas);
    // Made before the board so that it lies behind it.
    dim(panel.object());
    RectTransform& board = card("Board", panel.object(), {640, 760}, {0, 120});
    label("Title", board.object(), "SETTINGS", 58, {420, 80}, {0, 300}, Ink::OnCard);
    auto& settings = panel.object().add<SettingsController>();
    // Rows stand 140 apart (180, 40, -100) and are 120 high, which leaves gaps of 20.
    settings.soundButton = toggleRow(board.object(), "soundButton", "speaker", "SOUND", 180);
    settings.bgMusic = toggleRow(board.object(), "bgMusic", "music", "MUSIC", 40);
    settings.vibrationButton = toggleRow(board.object(), "vibrationButton", "vibrate", "VIBRATE", -100);
    // At 400 by 110 the button is long, so the star stands beside the caption.
    settings.rattingButton = &fatButton("rattingButton", board.object(), {400, 110}, {0.5f, 0.5f}, {0, -270},
                                        color::kGold, "star", "RATE US");
    settings.closeButton =
        &fatButton("closeButton", board.object(), {92, 92}, {1, 1}, {-58, -58}, color::kDanger, "close", "");
    Handle<Object> rating = Object::create("panelRating", panel.object());
    rating->setActive(false);
    settings.panelRating = rating;
    // Between the board and the banner.
    nativeSlot(panel.object(), E_PlacementNative::nt_setting, {680, 240}, {0, -392});
    // Hidden last, once the controller has its widgets.
    panel.object().setActive(false);
    ui.m_SettingPanel = panel.object();
}

} // namespace velmora::screens
