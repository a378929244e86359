/*
 * Tests two panels against a running controller: a loading overlay that waits for an interstitial,
 * and the editor's rectangle. The overlay answers 1 when an ad becomes ready and 0 when it gives
 * up. Its answers gather in one vector, so a doubled answer would show as a second element.
 */
#include "platform/ui/RectTransform.h"
#include "sdk/ads/core/editor/AdsEditorCtr.h"
#include "tests/sdk/ads/core/AdsFixture.h"

namespace korvel::testing {
namespace {

using Slot = ScriptedAdapter::Slot;

class AdsEditorPanels : public AdsFixture {
protected:
    void SetUp() override {
        start({true, true, false}, [](AdsHelper& helper) { helper.editConfig().full2TypeShow = 0; });
        auto parent = Object::create("LoadingParent");
        auto overlay = Object::create("Loading", parent);
        loading = &overlay->add<LoadingAdsCtr>();
        // The parent begins inactive, and find() must not return it once the overlay has answered.
        parent->setActive(false);
    }
    LoadingAdsCtr* loading = nullptr;
    std::vector<int> answers;
};

TEST_F(AdsEditorPanels, TheOverlayAnswersOnceWhenAnInterstitialIsReady) {
    loading->showPgr("full_win", [this](int state) { answers.push_back(state); });
    runFor(1.0);
    iron->load(Slot::Full);
    runFor(3.0);
    EXPECT_EQ(answers, std::vector{1});
    EXPECT_FALSE(Object::find("LoadingParent"));
}

TEST_F(AdsEditorPanels, TheOverlayGivesUpAfterThreeSeconds) {
    // A count of 0 leaves the slot empty, so nothing is ready before the time runs out.
    admob->load(Slot::NativeIcFull, 0);
    loading->showPgr("full_win", [this](int state) { answers.push_back(state); });
    runFor(4.0);
    EXPECT_EQ(answers, std::vector{0});
}

TEST_F(AdsEditorPanels, TheRectanglePanelSitsAtItsAnchor) {
    auto root = Object::create("Editor");
    auto& editor = root->add<AdsEditorCtr>();
    auto rect = Object::create("Rect", root);
    editor.rectEditor = &rect->add<RectTransform>();
    // BOTTOM without offsets gives the pivot (0.5, 0), centred across and resting on the lower
    // edge.
    editor.showRect(AD_BANNER_POS::BOTTOM, 0, 0, 0, 0.1f);
    EXPECT_EQ(editor.rectEditor->pivot(), glm::vec2(0.5f, 0));
    EXPECT_GT(editor.rectEditor->sizeDelta().x, 0);
    editor.hideRect();
    EXPECT_FALSE(rect->activeSelf());
}

} // namespace
} // namespace korvel::testing
