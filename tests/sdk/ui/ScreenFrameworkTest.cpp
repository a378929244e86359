/*
 * Exercises the stacks of screens and popups: who is on top, who is hidden, and whether a closed
 * one is destroyed or cached. The fixture registers templates for both managers and two screens,
 * and the managers and screens are then made through their Instance calls. Screen A has no clips
 * and screen B has them, so hides at once and hides over time are both covered. Time moves only
 * when a test runs frames, so a check placed before a frame sees what the call itself did.
 */
#include "platform/animation/Tweens.h"
#include "platform/core/Time.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ui/screens/Singletons.h"
#include "sdk/ui/screens/UiStack.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

class ScreenA final : public SingletonScreen<ScreenA> {};
class ScreenB final : public SingletonScreen<ScreenB> {};
// Counts how often its show has finished, then passes the call on so that the base class still
// does its own part.
class PlainPopup final : public BasePopup {
public:
    int shown = 0;
    void OnShowFinish() override {
        ++shown;
        BasePopup::OnShowFinish();
    }
};

// The managers and a few screen and popup templates, on a bare engine with tweens.
class ScreenFramework : public testing::EngineFixture {
protected:
    // Only registers builders; a manager comes into being when a test first asks for its instance.
    // A test can therefore still replace a template before that.
    ScreenFramework() {
        Templates::add("Prefabs/ScreenManager", [](Object& root) {
            auto& canvas = root.add<Canvas>();
            canvas.setSortingOrder(7);
            auto& manager = root.add<ScreenManager>();
            manager.canvas = &canvas;
            manager.parent = Object::create("Screens", Handle<Object>(&root));
            manager.addPrefab<ScreenA>("Test/ScreenA");
            manager.addPrefab<ScreenB>("Test/ScreenB");
        });
        Templates::add("Popup/PopupManager", [](Object& root) {
            root.add<Canvas>();
            auto& manager = root.add<PopupManager>();
            manager.parent = Object::create("Popups", Handle<Object>(&root));
            // The dim layer shares its parent with the popups, so its sibling index decides which
            // of them it lies under.
            manager.transparent = Object::create("Transparent", manager.parent);
            manager.transparent->setActive(false);
        });
        Templates::add("Test/ScreenA", [](Object& root) { root.add<ScreenA>(); });
        Templates::add("Test/ScreenB", [](Object& root) {
            root.add<UiAnimation>();
            auto& screen = root.add<ScreenB>();
            screen.showAnimationClip = UiClip{"In", 0.3f, UiClip::Kind::PopIn};
            screen.hideAnimationClip = UiClip{"Out", 0.4f, UiClip::Kind::PopOut};
        });
    }
    // The time scale is shared by the whole process, and a test here sets it to 0; left so, it
    // would stop scaled time for later tests.
    ~ScreenFramework() override { Time::setTimeScale(1); }

    /// A popup under the manager's parent, with hide and show clips of these lengths (0: none).
    PlainPopup& popup(const char* name, float hideSeconds, bool cache = false) {
        Handle<Object> parent = PopupManager::Instance()->parent;
        const Handle<Object> made = Object::create(name, parent);
        if (hideSeconds > 0) made->add<UiAnimation>();
        auto& p = made->add<PlainPopup>();
        if (hideSeconds > 0) {
            p.showAnimationClip = UiClip{"In", 0.2f, UiClip::Kind::PopIn};
            p.hideAnimationClip = UiClip{"Out", hideSeconds, UiClip::Kind::PopOut};
        }
        p.isCache = cache;
        // The popup starts inactive, so that a later active state can only come from its being
        // shown.
        made->setActive(false);
        return p;
    }
    Object& dim() { return *PopupManager::Instance()->transparent; }

    // Being a member of the derived class, it is made after the engine it refers to and destroyed
    // before it.
    Tweens tweens{engine};
};

TEST_F(ScreenFramework, ScreensStackHideToTheBackgroundAndComeBackWhenTheTopFinishes) {
    ScreenA* a = ScreenA::Instance();
    ASSERT_NE(a, nullptr);
    frame();
    ScreenManager& manager = *ScreenManager::Instance();
    EXPECT_EQ(manager.currentScreen.tryGet(), a);
    ScreenB* b = ScreenB::Instance();
    b->Show(false, nullptr, nullptr);
    frame();
    EXPECT_EQ(manager.currentScreen.tryGet(), b);
    EXPECT_FALSE(a->object().activeSelf()); // hidden without a clip: to the background at once
    EXPECT_EQ(manager.screenStacks.size(), 2u);
    EXPECT_GT(b->object().siblingIndex(), a->object().siblingIndex());

    int hidden = 0;
    b->Finish(true, [&] { ++hidden; });
    // No frame has run since the call, so the callback must come from within Finish, although this
    // screen has a hide clip.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(manager.currentScreen.tryGet(), a); // the new top is shown again
    EXPECT_TRUE(a->object().activeSelf());
    // The destroyed object is looked for only after a frame has passed.
    frame();
    EXPECT_FALSE(ScreenB::_instance.valid()); // not cached: destroyed
    // A fresh instance comes from the templates.
    EXPECT_NE(ScreenB::Instance(), nullptr);
}

TEST_F(ScreenFramework, AnAnimatedHideIsRememberedAndTimeStoppedEndsAHideAtOnce) {
    ScreenB* b = ScreenB::Instance();
    b->Show(true, nullptr, nullptr);
    runFor(0.5);
    b->Hide(nullptr);
    EXPECT_TRUE(b->object().activeSelf()); // the hide clip runs first
    // Half a second outlasts the hide clip of 0.4 s.
    runFor(0.5);
    EXPECT_FALSE(b->object().activeSelf());
    b->Show(false, nullptr, nullptr);
    EXPECT_TRUE(b->isAniShow); // shown animated after an animated hide
    runFor(0.5);
    // With time stopped, a hide that waited for scaled time would never end, so it has to be
    // complete when the call returns.
    Time::setTimeScale(0);
    b->Hide(nullptr);
    EXPECT_FALSE(b->object().activeSelf());
}

TEST_F(ScreenFramework, ACachedScreenWaitsInTheCacheAndIsHandedOutOnce) {
    ScreenA* a = ScreenA::Instance();
    a->isCache = true;
    frame();
    a->Finish(false, nullptr);
    ScreenManager& manager = *ScreenManager::Instance();
    ASSERT_EQ(manager.cacheScreen.size(), 1u);
    EXPECT_FALSE(a->object().activeSelf());
    // Dropping the stored handle forces the next Instance call to look in the cache; getting the
    // same pointer back shows that nothing new was built.
    ScreenA::_instance.reset();
    EXPECT_EQ(ScreenA::Instance(), a);
    EXPECT_TRUE(manager.cacheScreen.empty());
    a->Show(false, nullptr, nullptr);
    a->Destroy();
    a->Destroy(); // a second entry is refused
    EXPECT_EQ(manager.cacheScreen.size(), 1u);
}

TEST_F(ScreenFramework, MoveToTopKeepsTheOthersInSequenceAndAnUnknownOrderChangesNothing) {
    ScreenManager& manager = *ScreenManager::Instance();
    // The copies are made straight from the template, because Instance would hand out the same
    // screen again.
    for (int i = 0; i < 3; ++i) Templates::instantiate("Test/ScreenA", manager.parent);
    frame();
    auto& stack = manager.screenStacks;
    ASSERT_EQ(stack.size(), 3u);
    // The orders are read before the move, as moving a screen changes sort orders.
    const int bottom = stack[0]->mSortOrder;
    const int middle = stack[1]->mSortOrder;
    uistack::moveElementToTopStack(stack, middle, false, "t");
    // The moved screen must sit one above its new neighbour: if that one holds 2, the moved one
    // holds 3.
    EXPECT_EQ(stack.back()->mSortOrder, stack[1]->mSortOrder + 1);
    EXPECT_EQ(stack[0]->mSortOrder, bottom);
    // This is a copy, while stack refers to the manager's live list; with a reference the
    // comparison below would compare the list with itself.
    const auto before = stack;
    uistack::moveElementToTopStack(stack, 999, false, "t");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), stack.begin()));
}

TEST_F(ScreenFramework, APopupWithoutOverlayWaitsForTheOpenOnesToHide) {
    struct Case {
        bool overlay;
        double startsAfter;
    };
    // The 0.8 s are the two hide clips, 0.3 and 0.5 s, one after the other. With overlay the popup
    // has nothing to wait for.
    for (const Case c : {Case{false, 0.8}, Case{true, 0.0}}) {
        PlainPopup& first = popup("first", 0.3f);
        PlainPopup& second = popup("second", 0.5f);
        PlainPopup& third = popup("third", 0);
        // The first two popups may be destroyed during the run, after which their references must
        // not be used; the handles can still be asked.
        const Handle<PlainPopup> firstHandle(&first);
        const Handle<PlainPopup> secondHandle(&second);
        first.Show(nullptr, nullptr, true, false);
        second.Show(nullptr, nullptr, true, false);
        runFor(0.5);
        third.Show(nullptr, nullptr, c.overlay, false);
        EXPECT_EQ(third.object().activeSelf(), c.overlay) << c.overlay;
        // The margin of 0.05 s makes three more frames: 0.05 * 60 + 0.5 is 3.5, cut to 3.
        runFor(c.startsAfter + 0.05);
        EXPECT_TRUE(third.object().activeSelf());
        EXPECT_EQ(third.shown, 1);
        if (!c.overlay) {
            // Hidden and destroyed before the new one showed.
            EXPECT_FALSE(firstHandle.valid());
            EXPECT_FALSE(secondHandle.valid());
        }
        // Showing it again keeps its callbacks and replays nothing without a clip.
        third.Show(nullptr, nullptr, true, false);
        // Hiding changes the manager's list, so the loop walks a copy, and tryGet skips popups
        // that are gone by then.
        for (auto& entry : std::vector<Handle<BasePopup>>(PopupManager::Instance()->popupStacks))
            if (auto* p = entry.tryGet()) p->Hide(nullptr, false);
        // One second lets the remaining hide clips end before the next case starts.
        runFor(1);
    }
}

TEST_F(ScreenFramework, TheDimLayerSitsUnderTheTopPopupAndGoesWithTheLast) {
    PlainPopup& cached = popup("cached", 0, true);
    PlainPopup& lower = popup("lower", 0);
    PlainPopup& upper = popup("upper", 0);
    // This popup is shown and hidden first, so that an inactive child stays under the parent. The
    // dim layer must follow the open popups, not the number of children.
    cached.Show(nullptr, nullptr, true, false);
    cached.Hide(nullptr, false);
    EXPECT_FALSE(cached.object().activeSelf());
    lower.Show(nullptr, nullptr, true, false);
    upper.Show(nullptr, nullptr, true, false);
    EXPECT_TRUE(dim().activeSelf());
    // The dim layer comes directly before the top popup, which leaves the lower popup beneath it.
    EXPECT_EQ(dim().siblingIndex() + 1, upper.object().siblingIndex());
    upper.Hide(nullptr, false);
    lower.Hide(nullptr, false);
    // The cached popup still sits under the parent; the dim layer goes anyway.
    EXPECT_FALSE(dim().activeSelf());
    EXPECT_TRUE(PopupManager::Instance()->popupStacks.empty());
    EXPECT_EQ(PopupManager::Instance()->cachePopup.size(), 1u);
}

TEST_F(ScreenFramework, MissingTemplatesAndForeignChildrenGiveNothingRatherThanACrash) {
    // Takes the place of the fixture's template under the same name. This one adds no screen
    // prefabs and puts a child without a screen component under the parent.
    Templates::add("Prefabs/ScreenManager", [](Object& root) {
        auto& manager = root.add<ScreenManager>();
        manager.parent = Object::create("Screens", Handle<Object>(&root));
        Object::create("NotAScreen", manager.parent);
    });
    EXPECT_EQ(ScreenA::Instance(), nullptr); // no template of the type
    EXPECT_TRUE(ScreenManager::Instance()->ExistScreen.empty());
    Templates::clear();
    // The managers made so far are still held by these handles. They are let go so that Instance
    // has to turn to the templates, of which none are left.
    ScreenManager::mInstance.reset();
    PopupManager::mInstance.reset();
    EXPECT_EQ(ScreenManager::Instance(), nullptr);
    EXPECT_EQ(PopupManager::Instance(), nullptr);
}

} // namespace
} // namespace korvel
