#include "platform/standins/OverlayAnswer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/PinMesa.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <fstream>

namespace korvel {
namespace {

// A card with a button, as a screen of the game would have, in the real app.
class DrivenScreen : public ::testing::Test {
protected:
    /// The app past its start: the consent form refused by the stand-in, the splash gone.
    static velmora::Options refusingConsent(const testing::TempDir& dir) {
        // Unfilled ads: no first-open ad covers the screen under test.
        std::ofstream(dir / "settings.json") << R"({"consentAnswer": "refusal", "adFill": false})";
        velmora::Options options;
        options.settingsFile = dir / "settings.json";
        return options;
    }

    testing::TempDir settingsDir;
    testing::TestApp app{refusingConsent(settingsDir)};
    Handle<Object> canvas;
    int clicks = 0;

    // Made once the game scene has replaced the first one.
    DrivenScreen() {
        app.wait(5);
        canvas = Object::create("Canvas");
        canvas->add<Canvas>();
    }

    Button& button(const char* name, glm::vec2 anchoredAt) {
        RectTransform& rect = makeUiObject(name, canvas, {240, 120});
        rect.setAnchoredPosition(anchoredAt);
        rect.object().add<Image>();
        auto& made = rect.object().add<Button>();
        made.onClick.subscribe(canvas.get(), [this] { ++clicks; });
        return made;
    }
};

TEST_F(DrivenScreen, TapsWidgetsByNameAndRefusesHiddenOrCoveredOnes) {
    button("btnContinue", {0, 0});
    app.run("tap btnContinue\n");
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(app.run("tap btnMissing\n"), velmora::DriveError);
    // A panel over the button covers it.
    RectTransform& cover = makeUiObject("cover", canvas, {720, 1280});
    cover.object().add<Image>();
    EXPECT_THROW(app.run("tap btnContinue\n"), velmora::DriveError);
    cover.object().setActive(false);
    app.run("tap btnContinue\npress\nrelease\n");
    EXPECT_EQ(clicks, 3); // the raw press and release at the centre also click
}

// What a record holds is replayed into a real window, whose coordinates run from the view's top left: a press low on
// the screen must come out low, at the time the driver gave it.
TEST_F(DrivenScreen, RecordWritesEachPointerInputWithItsTimeFromTheTopLeft) {
    button("btnContinue", {0, 0});
    testing::TempDir dir;
    const auto file = (dir / "input.txt").string();
    app.run("record " + file + "\npress 0.25 0.75\nmove 0.5 0.8\nrelease\ntap btnContinue\n");
    std::ifstream in(file);
    struct Line {
        double seconds;
        std::string what;
        float x, y;
    };
    std::vector<Line> lines;
    for (Line line; in >> line.seconds >> line.what >> line.x >> line.y;) lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u);
    const std::string kinds[] = {"press", "move", "release", "press", "release"};
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].what, kinds[i]) << i;
    EXPECT_NEAR(lines[0].x, 0.25f, 1e-3f);
    EXPECT_NEAR(lines[0].y, 0.75f, 1e-3f);
    EXPECT_NEAR(lines[2].x, 0.5f, 1e-3f) << "a release is where the pointer is";
    EXPECT_NEAR(lines[2].y, 0.8f, 1e-3f);
    EXPECT_NEAR(lines[3].x, 0.5f, 1e-3f) << "a tap is at the widget's centre";
    EXPECT_NEAR(lines[3].y, 0.5f, 1e-3f);
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_GT(lines[i].seconds, lines[i - 1].seconds) << i;
}

TEST_F(DrivenScreen, UntilWaitsForAWidgetAndAnswersOverlaysOnTheWay) {
    auto& later = button("btnLater", {0, 300});
    later.object().setActive(false);
    auto& overlay = button(std::string(kPatientAnswer).c_str(), {0, -300});
    overlay.onClick.subscribe(canvas.get(), [&] {
        overlay.object().setActive(false);
        later.object().setActive(true);
    });
    app.run("until btnLater\n");
    EXPECT_TRUE(later.object().activeInHierarchy());
    EXPECT_EQ(clicks, 1); // the overlay's answer
    later.object().setActive(false);
    EXPECT_THROW(app.run("until btnLater\n"), velmora::DriveError); // 120 s of virtual time, then a failure
}

TEST_F(DrivenScreen, ScreenListsTappableWidgetsAndVisibleTexts) {
    button("btnPlay", {0, 0});
    RectTransform& label = makeUiObject("title", canvas, {400, 100});
    label.setAnchoredPosition({0, 400});
    label.object().add<Text>().setText("VELMORA");
    app.run("wait 0.1\nscreen\n");
    EXPECT_NE(app.output().find("btnPlay\n"), std::string::npos) << app.output();
    EXPECT_NE(app.output().find("VELMORA\n"), std::string::npos) << app.output();
}

TEST_F(DrivenScreen, TypesIntoAFocusedField) {
    RectTransform& rect = makeUiObject("nameField", canvas, {400, 100});
    rect.object().add<Image>();
    auto& field = rect.object().add<InputField>();
    app.run("tap nameField\ntype ệЖ\n");
    EXPECT_EQ(field.text(), "ệЖ");
}

} // namespace
} // namespace korvel

namespace korvel {
namespace {

TEST_F(DrivenScreen, ShotWritesTheFrameAsAPng) {
    button("btnPlay", {0, 0});
    RectTransform& label = makeUiObject("title", canvas, {600, 120});
    label.setAnchoredPosition({0, 400});
    label.object().add<Text>().setText("VELMORA");
    testing::pinMesa();
    testing::TempDir dir;
    const auto file = (dir / "menu.png").string();
    try {
        app.run("wait 0.1\nshot " + file + "\n");
    } catch (const velmora::DriveError& error) {
        if (std::string(error.what()).find("display") != std::string::npos) GTEST_SKIP() << error.what();
        throw;
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    if (const char* keep = std::getenv("VELMORA_KEEP_SHOT"))
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

} // namespace
} // namespace korvel
