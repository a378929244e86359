// The layout check on a screen laid over the real app: each kind of fault is listed by the widget's name, and what a
// player cannot see, or a button's own parts, is not.

#include "tools/drive/LayoutCheck.h"

#include "platform/standins/TestAdOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace korvel {
namespace {

class LayoutCheck : public ::testing::Test {
protected:
    static velmora::Options quietStart(const testing::TempDir& dir) {
        // No ads filled: nothing of the game's own covers the screen under test.
        std::ofstream(dir / "settings.json") << R"({"consentAnswer": "refusal", "adFill": false})";
        velmora::Options options;
        options.settingsFile = dir / "settings.json";
        return options;
    }

    LayoutCheck() {
        app.wait(5);
        canvas = Object::create("Sheet");
        canvas->add<Canvas>().setSortingOrder(500);
    }

    RectTransform& button(const char* name, glm::vec2 at, glm::vec2 size, Handle<Object> parent = {}) {
        RectTransform& rect = makeUiObject(name, parent ? parent : canvas, size);
        rect.setAnchoredPosition(at);
        rect.object().add<Image>();
        rect.object().add<Button>();
        return rect;
    }

    /// The findings that name this widget.
    std::vector<std::string> about(const std::string& name) {
        app.frames(1);
        std::vector<std::string> found;
        for (const auto& line : velmora::layoutFindings())
            if (line.find("/" + name) != std::string::npos) found.push_back(line);
        return found;
    }

    testing::TempDir settingsDir;
    testing::TestApp app{quietStart(settingsDir)};
    Handle<Object> canvas;
};

TEST_F(LayoutCheck, ListsOverlapsSmallWidgetsAndWhatLeavesTheScreen) {
    button("btnLeft", {-100, 0}, {240, 120});
    button("btnRight", {60, 0}, {240, 120});
    button("btnTiny", {0, 400}, {60, 96});
    button("btnEdge", {330, -400}, {120, 120});
    // Wholly off the screen is out of sight, like a panel parked for its slide in.
    button("btnParked", {900, 0}, {120, 120});
    const auto overlap = about("btnRight");
    ASSERT_EQ(overlap.size(), 1u);
    EXPECT_EQ(overlap[0], "tappables overlap: Sheet/btnLeft and Sheet/btnRight, 80 x 120 units");
    EXPECT_EQ(about("btnTiny"), std::vector<std::string>{"too small to tap: Sheet/btnTiny is 60 x 96 units"});
    EXPECT_EQ(about("btnEdge"), std::vector<std::string>{"off the screen: Sheet/btnEdge by 30 units"});
    EXPECT_TRUE(about("btnParked").empty());
}

TEST_F(LayoutCheck, LeavesOutWhatAPlayerCannotSeeAndAButtonsOwnParts) {
    button("btnBase", {0, 0}, {300, 150});
    button("btnHidden", {50, 0}, {240, 120}).object().setActive(false);
    button("btnClear", {-50, 0}, {240, 120}).object().get<Image>()->setAlpha(0);
    // A badge button wholly inside its parent button is part of it.
    auto& parent = button("btnParent", {0, 300}, {300, 150});
    button("btnBadge", {60, 0}, {100, 100}, parent.object());
    // Wholly covered by a card above, a button is not there for the player.
    button("btnCovered", {0, -300}, {200, 100});
    RectTransform& card = makeUiObject("Card", canvas, {400, 200});
    card.setAnchoredPosition({0, -300});
    card.object().add<Image>();
    for (const char* name : {"btnBase", "btnHidden", "btnClear", "btnParent", "btnBadge", "btnCovered"})
        EXPECT_TRUE(about(name).empty()) << name << ": " << (about(name).empty() ? "" : about(name)[0]);
}

TEST_F(LayoutCheck, MeasuresTextsByTheirInk) {
    RectTransform& box = makeUiObject("Box", canvas, {300, 120});
    box.object().add<Image>();
    RectTransform& inside = makeUiObject("Fits", box.object(), {280, 100});
    inside.object().add<Text>().setText("OK");
    // A wide box with short words: only the words must fit the card.
    RectTransform& wide = makeUiObject("WideBox", box.object(), {600, 100});
    wide.object().add<Text>().setText("GO");
    RectTransform& spill = makeUiObject("Spills", box.object(), {280, 100});
    spill.setAnchoredPosition({0, 200});
    auto& words = spill.object().add<Text>();
    words.setText("MUCH TOO LONG FOR ITS BOX");
    words.setWrap(false);
    words.setShrinkToFit(false);
    EXPECT_TRUE(about("Fits").empty());
    EXPECT_TRUE(about("WideBox").empty());
    const auto spilt = about("Spills");
    ASSERT_EQ(spilt.size(), 2u);
    EXPECT_EQ(spilt[0].rfind("text runs out of its box: Box/Spills \"MUCH TOO LONG FOR ITS BOX\" by ", 0), 0u);
    EXPECT_EQ(spilt[1].rfind("text runs out of Sheet/Box: Box/Spills", 0), 0u);
}

TEST_F(LayoutCheck, ListsWhatLiesUnderTheBanner) {
    struct Owner : Tracked {
    } owner;
    drawTestBanner("admob", "menu", false, owner);
    button("btnLow", {0, -560}, {200, 100});
    button("btnHigh", {0, 0}, {200, 100});
    // The strip is 110 units high at the foot of the screen.
    const auto low = about("btnLow");
    EXPECT_NE(std::find(low.begin(), low.end(), "under the banner: Sheet/btnLow by 80 units"), low.end());
    EXPECT_TRUE(about("btnHigh").empty());
}

} // namespace
} // namespace korvel
