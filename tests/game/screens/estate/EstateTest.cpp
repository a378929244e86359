// The estate played by pointer through the real app: the tutorial, paid and ad upgrades, the camera, and what a
// restart keeps.
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/screens/estate/BuildingController.h"
#include "game/screens/estate/CheckBuilding.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScreen.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/screens/estate/EstateFixture.h"

namespace velmora::testing {
namespace {

using namespace korvel;

/// The tutorial's camera flight and the model swap of an upgrade, with a margin.
constexpr double kTutorialSettles = 2.3;
constexpr double kSwapEnds = 3.2;

class SlowEstate : public EstateFixture {
protected:
    /// Skips the tutorial: the player has upgraded before.
    void afterTutorial(int goldNow) {
        PlayerPrefsUtil::FirstBuilding = 1;
        GameRes::AddRes(RES_type::GOLD, goldNow - gold(), "", false, 0, nullptr);
    }
    glm::vec2 hand() { return screen().HandTut->anchoredPosition(); }
    bool handShown() { return screen().HandTut->object().activeInHierarchy(); }
    float fieldOfView() { return camera().cam->fieldOfView(); }
    glm::vec3 panAt() { return camera().ContainCamera->transform().position(); }
    bool canvasOpen(int id) { return item(id).isShowUpgrade; }
};

TEST_F(SlowEstate, FirstVisitTopsUpGuidesByHandAndEndsWithTheFirstUpgrade) {
    GameRes::AddRes(RES_type::GOLD, 500, "", false, 0, nullptr);
    openEstate();
    EXPECT_EQ(gold(), 1238);
    app().wait(kTutorialSettles);
    ASSERT_TRUE(handShown());
    EXPECT_EQ(hand(), glm::vec2(-67, -56));

    // Back is refused until the first upgrade; the hand points at the item again.
    tap("buttonBack");
    app().wait(1);
    EXPECT_TRUE(tappable("buttonBack"));
    EXPECT_EQ(hand(), glm::vec2(-67, -56));
    EXPECT_EQ(screen().HandTutText->text(), "TAP TO BUILD");

    // No pan or zoom yet.
    EXPECT_FALSE(tappable("buttonUpgrade")); // no view mode, which would ignore the item's tap
    const glm::vec3 before = panAt();
    drag({0.3f, 0.8f}, {0.7f, 0.6f});
    wheel(3);
    app().wait(0.5);
    EXPECT_EQ(panAt(), before);

    tapItem(1);
    app().wait(0.4);
    EXPECT_TRUE(canvasOpen(1));
    EXPECT_EQ(hand(), glm::vec2(106, 28));
    EXPECT_NEAR(screen().HandTut->transform().localEulerAngles().z, 113.7f, 0.01f);
    EXPECT_EQ(screen().HandTutText->text(), "PAY TO UPGRADE");
    const int rank = GameManager::Instance->topFake;
    tap("buttonUpgrade_1");
    EXPECT_EQ(gold(), 1238 - 618);
    EXPECT_EQ(item(1).levelItem(), 1);
    EXPECT_EQ(item(1).price(), 618 + 175);
    EXPECT_EQ(PlayerPrefsUtil::FirstBuilding, 1);
    EXPECT_EQ(PlayerPrefsUtil::CountTutBuilding, 1);
    EXPECT_GE(GameManager::Instance->topFake - rank, 15);
    EXPECT_LE(GameManager::Instance->topFake - rank, 19);
    EXPECT_FALSE(handShown());
    app().wait(0.6);
    EXPECT_TRUE(tappable("buttonUpgrade"));

    app().wait(3.5 + 1);
    EXPECT_NEAR(camera().cam->object().transform().localPosition().z, -510, 0.5f);
    EXPECT_FALSE(canvasOpen(1));
    leaveEstate();

    startApp();
    EXPECT_EQ(gold(), 620);
    openEstate();
    EXPECT_EQ(item(1).levelItem(), 1);
    EXPECT_EQ(item(1).imageStar[1]->sprite(), item(1).imageStar[0]->sprite());
    EXPECT_NE(item(1).imageStar[2]->sprite(), item(1).imageStar[0]->sprite());
    EXPECT_EQ(item(1).RootItem->childCount(), 1u);
}

TEST_F(SlowEstate, FirstVisitLeavesEnoughGoldAlone) {
    GameRes::AddRes(RES_type::GOLD, 1500, "", false, 0, nullptr);
    openEstate();
    EXPECT_EQ(gold(), 1500);
}

TEST_F(SlowEstate, PricesRiseBy175TimesTheIdAndTheTopLevelSellsNothing) {
    const struct {
        int id;
        int first;
        int second;
    } cases[] = {{1, 618, 793}, {2, 618, 968}, {3, 1236, 1761}, {4, 1236, 1936}, {10, 3090, 4840}};
    afterTutorial(100000);
    openEstate();
    for (const auto& c : cases) {
        Item& decoration = item(c.id);
        EXPECT_EQ(decoration.price(), c.first) << c.id;
        decoration.UpgradeItem();
        EXPECT_EQ(decoration.price(), c.second) << c.id;
        app().wait(kSwapEnds);
        decoration.UpgradeItem();
        app().wait(kSwapEnds);
        EXPECT_EQ(decoration.levelItem(), 2) << c.id;
        // Another upgrade at the top does nothing; the stored price stays at p + 350 id.
        decoration.UpgradeItem();
        EXPECT_EQ(decoration.levelItem(), 2) << c.id;
        EXPECT_EQ(decoration.price(), c.first + 350 * c.id) << c.id;
        EXPECT_FALSE(decoration.m_Arrow->activeSelf()) << c.id;
        EXPECT_FALSE(decoration.buttonUpgrade->object().activeSelf()) << c.id;
    }
}

TEST_F(SlowEstate, APaidUpgradeWithTooLittleGoldOffersTheAdInstead) {
    afterTutorial(1300);
    openEstate();
    // Two canvases open while both are affordable.
    item(1).ShowCanvasUI();
    item(3).ShowCanvasUI();
    app().wait(0.4);
    ASSERT_TRUE(item(3).Money->activeSelf());
    tap("buttonUpgrade_1");
    EXPECT_EQ(gold(), 1300 - 618);
    item(3).OnButtonUpgrade();
    EXPECT_EQ(gold(), 1300 - 618);
    EXPECT_EQ(item(3).levelItem(), 0);
    EXPECT_FALSE(item(3).Money->activeSelf());
    EXPECT_TRUE(item(3).Ads->activeSelf());
}

TEST_F(SlowEstate, AnAdUpgradeCostsNothingAndIsRefusedAtTheTopOrDuringTheSwap) {
    afterTutorial(100);
    openEstate();
    tap("BtnClose");
    app().wait(0.6);
    const int rank = GameManager::Instance->topFake;
    tapItem(3);
    app().wait(1.2);
    ASSERT_TRUE(tappable("buttonUpgradeFree_3"));
    tap("buttonUpgradeFree_3");
    watchAd();
    EXPECT_EQ(item(3).levelItem(), 1);
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(GameManager::Instance->topFake, rank);

    // While the swap plays, a second ad is not even asked for.
    ASSERT_TRUE(item(3).swapping());
    item(3).UpgradeFree();
    EXPECT_TRUE(noAdAsked());
    EXPECT_EQ(item(3).levelItem(), 1);

    app().wait(kSwapEnds);
    item(3).UpgradeItem();
    app().wait(kSwapEnds);
    item(3).UpgradeFree();
    EXPECT_TRUE(noAdAsked());
    EXPECT_EQ(item(3).levelItem(), 2);
}

TEST_F(SlowEstate, AStoredLevelAboveTheTopReadsAsTheTopAndOpensNothing) {
    afterTutorial(5000);
    PlayerPrefsBase::Instance().setInt("levelItem5", 3);
    openEstate();
    EXPECT_EQ(item(5).levelItem(), 2);
    EXPECT_EQ(item(5).imageStar[2]->sprite(), item(5).imageStar[0]->sprite());
    const glm::vec3 cameraAt = camera().cam->object().transform().position();
    tapItem(5);
    app().wait(1.2);
    EXPECT_FALSE(canvasOpen(5));
    EXPECT_EQ(camera().cam->object().transform().position(), cameraAt);
}

TEST_F(SlowEstate, ATappedItemIsZoomedInOnAndAGroundTapClosesEveryCanvas) {
    afterTutorial(5000);
    openEstate();
    tapItem(4);
    app().wait(1.5);
    EXPECT_TRUE(canvasOpen(4));
    // The view itself ends at the item zoom, and frames without a finger keep it there.
    EXPECT_FLOAT_EQ(fieldOfView(), CameraHandler::kItemZoom);
    app().wait(0.5);
    EXPECT_FLOAT_EQ(fieldOfView(), CameraHandler::kItemZoom);
    // Tapping it again while its canvas is open changes nothing.
    tapItem(4);
    app().wait(1.5);
    EXPECT_FLOAT_EQ(fieldOfView(), CameraHandler::kItemZoom);

    // The first pinch step jumps back into the pinch range.
    wheel(-1);
    app().wait(1);
    EXPECT_NEAR(fieldOfView(), 5, 0.02f);

    const glm::vec3 beside = item(4).object().transform().position() + glm::vec3(-40, 0, -20);
    app().driver().press(onScreen(beside));
    app().driver().frame();
    app().driver().release();
    app().wait(0.6);
    EXPECT_FALSE(canvasOpen(4));
}

// The release of a pan is no tap: it neither opens the decoration it ends on nor closes an open canvas.
TEST_F(SlowEstate, ADragsReleaseOpensAndClosesNothing) {
    afterTutorial(5000);
    openEstate();
    app().wait(0.5);
    item(4).ShowCanvasUI();
    const glm::vec2 ground = onScreen(item(4).object().transform().position() + glm::vec3(-40, 0, -20));
    drag(ground + glm::vec2(0.06f, 0), ground, 2);
    ASSERT_TRUE(onGround(ground));
    app().wait(0.6);
    EXPECT_TRUE(canvasOpen(4));
    item(4).HideCanvasUI();

    const auto onDecoration = [&](glm::vec2 at) {
        const glm::vec2 pixels = UiScreen::current().pixels;
        const Ray ray = camera().cam->screenPointToRay({at.x * pixels.x, (1 - at.y) * pixels.y}, pixels);
        const auto hit = Physics::raycast(ray.origin, ray.direction);
        return hit && hit->collider && hit->collider->object().compareTag("Deco");
    };
    const glm::vec2 target = onScreen(item(3).object().findChild("Hit")->transform().position());
    drag(target + glm::vec2(0.08f, 0.03f), target, 1);
    ASSERT_TRUE(onDecoration(target));
    app().wait(1);
    for (int id = 1; id <= static_cast<int>(screen().items.size()); ++id) EXPECT_FALSE(canvasOpen(id)) << id;
}

TEST_F(SlowEstate, DragsPanAndTheWheelZoomsWithinTheRange) {
    afterTutorial(700); // with something affordable no popup holds the camera
    openEstate();
    app().wait(0.5);
    const glm::vec3 start = panAt();
    // A drag to the right and up moves the camera's parent left and back, 0.85 units a pixel, within the range.
    // It ends on bare ground: a release on a decoration would open it.
    ASSERT_TRUE(onGround({0.15f, 0.93f}));
    drag({0.1f, 0.95f}, {0.15f, 0.93f}, 1);
    app().wait(2);
    const glm::vec2 pixels = UiScreen::current().pixels;
    EXPECT_NEAR(panAt().x, start.x - 0.85f * 0.05f * pixels.x, 1.5f);
    EXPECT_NEAR(panAt().z, start.z - 0.85f * 0.02f * pixels.y, 1.5f);
    ASSERT_TRUE(onGround({0.6f, 0.9f}));
    drag({0.05f, 0.98f}, {0.6f, 0.9f});
    app().wait(3);
    EXPECT_GE(panAt().x, camera().currentBoundX[0] - 0.2f);
    EXPECT_GE(panAt().z, camera().currentBoundZ[0] - 0.2f);

    const float wide = fieldOfView();
    wheel(2);
    app().wait(1);
    EXPECT_LT(fieldOfView(), wide);
    for (int i = 0; i < 10; ++i) wheel(5);
    app().wait(1);
    EXPECT_NEAR(fieldOfView(), 5, 0.02f);
    for (int i = 0; i < 20; ++i) wheel(-5);
    app().wait(1);
    EXPECT_NEAR(fieldOfView(), 25, 0.02f);
    // The range narrows and widens with the zoom.
    EXPECT_NEAR(camera().currentBoundX[0], -30, 0.02f);
    EXPECT_NEAR(camera().currentBoundZ[0], -450, 0.02f);
}

TEST_F(SlowEstate, TwoFingersPinchAndTheRangeFollowsTheZoom) {
    afterTutorial(700);
    openEstate();
    CameraHandler& handler = camera();
    handler.cam->setFieldOfView(15);
    handler.willZoom = 15;
    handler.calcuBound();
    EXPECT_FLOAT_EQ(handler.currentBoundX[0], -35);
    EXPECT_FLOAT_EQ(handler.currentBoundX[1], 130);
    EXPECT_FLOAT_EQ(handler.currentBoundZ[0], -460);
    EXPECT_FLOAT_EQ(handler.currentBoundZ[1], -360);

    // Fingers 140 pixels further apart lower the target by 2; a change of 1 pixel does nothing.
    Touch a{1, {100, 400}, {0, 0}, TouchPhase::Began};
    Touch b{2, {300, 400}, {0, 0}, TouchPhase::Began};
    handler.checkAddTouch(a);
    handler.checkAddTouch(b);
    b.position = {301, 400};
    handler.checkmoveTouch(b);
    handler.handZoom();
    EXPECT_FLOAT_EQ(handler.willZoom, 15);
    b.position = {440, 400};
    handler.checkmoveTouch(b);
    handler.handZoom();
    EXPECT_FLOAT_EQ(handler.willZoom, 13);
    EXPECT_TRUE(handler.flagZoom);
}

TEST_F(SlowEstate, AVisitOpenedSoonAfterTheMenuKeepsTwoFingersForItsWholeLength) {
    afterTutorial(700);
    openEstate(); // before the menu's own switch-off comes
    app().run("wait 6\n");
    ASSERT_TRUE(camera().object().activeInHierarchy());
    EXPECT_TRUE(Input::multiTouchEnabled());
    Input::touch(1, TouchPhase::Began, {100, 400});
    Input::touch(2, TouchPhase::Began, {300, 400});
    EXPECT_EQ(Input::touchCount(), 2) << "a pinch reaches the camera";
    Input::touch(1, TouchPhase::Ended, {100, 400});
    Input::touch(2, TouchPhase::Ended, {300, 400});
    leaveEstate();
    EXPECT_FALSE(Input::multiTouchEnabled()) << "the menu has one finger again";
}

TEST_F(SlowEstate, TheFreeUpgradePopupUpgradesItsItemForAnAd) {
    afterTutorial(10);
    openEstate();
    app().wait(0.6);
    // Nothing is affordable: the cheapest open upgrade is offered once.
    ASSERT_TRUE(tappable("BtnADS"));
    EXPECT_EQ(screen().currentID, 1);
    EXPECT_TRUE(camera().popupIsShow);
    tap("BtnADS");
    watchAd();
    app().wait(0.6);
    EXPECT_EQ(item(1).levelItem(), 1);
    EXPECT_EQ(gold(), 10);
    EXPECT_FALSE(camera().popupIsShow);
    EXPECT_FALSE(screen().UpgradeFree->activeSelf());
    // An id outside the list is skipped.
    screen().currentID = 11;
    screen().OnUpgradeFree();
    screen().currentID = 0;
    screen().OnUpgradeFree();
}

TEST_F(SlowEstate, TheMenuHintWaitsForWinsAndAnAffordablePrice) {
    const struct {
        int wins;
        int gold;
        int level;
        bool wiggles;
        bool hand;
    } cases[] = {
        {4, 700, 7, true, true}, {4, 700, 6, true, false}, {3, 700, 9, false, false}, {4, 618, 9, false, false}};
    for (const auto& c : cases) {
        PlayerPrefsUtil::CountTutBuilding = c.wins;
        GameRes::AddRes(RES_type::GOLD, c.gold - gold(), "", false, 0, nullptr);
        GameRes::SetLevel(Level_type::Normal, c.level);
        LoadMap::Instance->priceItems = {618, 99999};
        auto button = korvel::Object::find("onclickBtnBuilding");
        ASSERT_TRUE(button);
        auto* hint = button->get<CheckBuilding>();
        hint->object().get<Animator>()->setEnabled(false);
        hint->handTut->setActive(false);
        hint->CheckTutBuilding();
        EXPECT_EQ(button->get<Animator>()->enabled(), c.wiggles) << c.wins << " " << c.gold;
        EXPECT_EQ(hint->handTut->activeSelf(), c.hand) << c.level;
    }
}

} // namespace
} // namespace velmora::testing
