/*
 * Checks the wheel of prizes: which slot an angle means, what each slot pays, and how the free
 * spins run out and return at midnight. The tests compare three things that must agree: the angle
 * at which the wheel rests, the prize in the popup and the change in gold or mission items. Time
 * comes from the fixture's clock, which the tests move close to midnight, and the count and day of
 * the free spins are kept in PlayerPrefsUtil.
 */
#include "game/screens/SpinPanel.h"
#include "game/screens/MissionController.h"
#include "game/screens/PopupSpin.h"
#include "platform/ui/Text.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/screens/ScreensFixture.h"

#include <cmath>

namespace velmora::testing {
namespace {

using namespace korvel;

class SpinPanelTest : public ScreensFixture {
protected:
    SpinPanelTest() { setMap(1, {}); }

    SpinPanel& panel() { return *ui().spinPanel->get<SpinPanel>(); }
    // Looks at the hierarchy and not at the image's own flag, so a closed popup gives -1 even if
    // one of its images is still switched on.
    [[nodiscard]] int shownPrize() {
        const auto& images = panel().popupSpin->images;
        for (std::size_t i = 0; i < images.size(); ++i)
            if (images[i]->activeInHierarchy()) return static_cast<int>(i);
        return -1;
    }
    // Several missions may ask for the same type, so their amounts are added up; a type without a
    // mission gives 0.
    [[nodiscard]] int collected(MissionType type) {
        int sum = 0;
        for (const auto& m : MissionController::Instance->missionObject.listMission)
            if (m.missionType == type) sum += m.currentAmount;
        return sum;
    }
};

// Slots are 45 degrees wide and centred on multiples of 45, so the borders lie at 22.5, 67.5 and
// so on, and a border belongs to the higher slot. Slot 0 lies on both sides of zero: 337.5 is
// already slot 0 again.
TEST_F(SpinPanelTest, SlotsCoverTheirEighthOfTheTurn) {
    const struct {
        float degrees;
        int slot;
    } cases[] = {{0, 0}, {22.4f, 0}, {22.5f, 1}, {45, 1}, {180, 4}, {337.4f, 7}, {337.5f, 0}, {359.9f, 0}};
    for (const auto& c : cases) EXPECT_EQ(SpinPanel::slotAt(c.degrees), c.slot) << c.degrees;
}

TEST_F(SpinPanelTest, EachSpinPaysTheSlotItStopsOnAndThreeAreFreeADay) {
    PlayerPrefsUtil::MissionData = std::string();
    startScreens();
    ASSERT_TRUE(tapWidget("m_BtnSpin"));
    EXPECT_TRUE(shown("spinPanel"));
    EXPECT_FALSE(shown("m_MainPanel"));
    EXPECT_EQ(panel().m_FreeSpinTxt->text(), "x3");
    // The prizes are random, so the loop works out the slot from the resting angle and derives the
    // expected payment from it.
    for (int spin = 0; spin < 3; ++spin) {
        const int goldBefore = gold();
        const int itemsBefore = collected(MissionType::CollectBike) + collected(MissionType::CollectMotobike) +
                                collected(MissionType::CollectCar) + collected(MissionType::CollectSupercar) +
                                collected(MissionType::CollectSofalove);
        ASSERT_TRUE(tapWidget("m_BtnFreeSpin"));
        EXPECT_TRUE(panel()._isSpinning);
        // The tap does reach the button, but it must not use up a spin: after the first round the
        // count is 2, not 1.
        ASSERT_TRUE(tapWidget("m_BtnFreeSpin")); // a second spin waits for the first: the count shows it
        // The result is ignored on purpose, since the panel has to stay open whether or not the
        // tap reaches the button.
        tapWidget("m_BtnCloseSpin");
        EXPECT_TRUE(shown("spinPanel")); // closing waits for the wheel too
        runFor(panel().spinDuration + 0.1);
        ASSERT_TRUE(shown("popupSpin"));
        // fmod keeps the sign of its first argument, so a negative angle is moved up by a turn:
        // -30 becomes 330, which is slot 7.
        float z = std::fmod(panel().m_Spin->transform().localEulerAngles().z, 360.0f);
        if (z < 0) z += 360;
        const int slot = SpinPanel::slotAt(z);
        EXPECT_EQ(shownPrize(), slot);
        // Slots 1, 3 and 6 pay 100, 50 and 30 gold. The other five pay no gold and add one
        // collected item instead.
        const int golds[] = {0, 100, 0, 50, 0, 0, 30, 0};
        EXPECT_EQ(gold() - goldBefore, golds[slot]) << slot;
        const int itemsAfter = collected(MissionType::CollectBike) + collected(MissionType::CollectMotobike) +
                               collected(MissionType::CollectCar) + collected(MissionType::CollectSupercar) +
                               collected(MissionType::CollectSofalove);
        EXPECT_EQ(itemsAfter - itemsBefore, golds[slot] == 0 ? 1 : 0) << slot;
        EXPECT_EQ(PlayerPrefsUtil::CountXnSpin, 2 - spin);
        ASSERT_TRUE(tapWidget("getIt"));
        EXPECT_FALSE(shown("popupSpin"));
    }
    EXPECT_FALSE(shown("m_BtnFreeSpin"));
    EXPECT_TRUE(shown("m_BtnAdsSpin"));
    EXPECT_FALSE(shown("iconNotifySpin"));
    ASSERT_TRUE(tapWidget("m_BtnCloseSpin"));
    EXPECT_TRUE(shown("m_MainPanel"));

    for (const auto& root : engine.world().roots()) Object::destroy(root);
    frame();
    startScreens();
    ui().OpenSpin();
    frame();
    EXPECT_TRUE(shown("m_BtnAdsSpin"));
    // The clock began at midnight and three spins have passed since, so the seconds depend on the
    // spin time and are left out of the comparison.
    EXPECT_EQ(panel().m_TimeFreeSpinTxt->text().substr(0, 6), "23:59:");
}

// The resting angle may depend on the random numbers alone. Were the turn added to the old angle,
// starts at 100 and 250 would end elsewhere than the start at 0.
TEST_F(SpinPanelTest, TheWheelRestsWhereItsRandomTurnSaysWhereverItRestedBefore) {
    startScreens();
    ui().OpenSpin();
    frame();
    const auto restAfterSpin = [&](float before) {
        panel().m_Spin->transform().setLocalEulerAngles({0, 0, before});
        // Seeded right before the spin, so each run draws the same numbers.
        engine.random().seed(7);
        PlayerPrefsUtil::CountXnSpin = 3;
        panel().OnFreeSpin();
        runFor(panel().spinDuration + 0.1);
        // Closes the popup so that the next run starts from a clean panel.
        tapWidget("getIt");
        const float z = std::fmod(panel().m_Spin->transform().localEulerAngles().z, 360.0f);
        return z < 0 ? z + 360 : z;
    };
    const float fromZero = restAfterSpin(0);
    EXPECT_NEAR(restAfterSpin(100), fromZero, 0.01f);
    EXPECT_NEAR(restAfterSpin(250), fromZero, 0.01f);
}

TEST_F(SpinPanelTest, MidnightBringsTheFreeSpinsBackOnce) {
    clock.setUnixMillis(kStartUnixMillis + 43'200'000); // noon: the tests' clock starts at midnight itself
    startScreens();
    PlayerPrefsUtil::CountXnSpin = 0;
    // The day is stored as year, month and day in one number. This is the day the tests' clock
    // starts on, so opening the panel finds no new day and leaves the count at 0.
    PlayerPrefsUtil::DaySpin = 20261229;
    ui().OpenSpin();
    frame();
    EXPECT_EQ(panel().m_TimeFreeSpinTxt->text(), "12:00:00");
    clock.setUnixMillis(kStartUnixMillis + 86'399'000); // 23:59:59
    frame();
    EXPECT_EQ(panel().m_TimeFreeSpinTxt->text(), "00:00:01");
    EXPECT_EQ(PlayerPrefsUtil::CountXnSpin, 0);
    // One second carries the clock over midnight while the panel is open, so the refill must come
    // from the running panel and not from opening it.
    runFor(1);
    EXPECT_EQ(PlayerPrefsUtil::CountXnSpin, 3);
    EXPECT_EQ(panel().m_FreeSpinTxt->text(), "x3");
    EXPECT_TRUE(ui().iconNotifySpin->activeSelf()); // on the menu, hidden behind the panel
    runFor(1);
    EXPECT_EQ(PlayerPrefsUtil::CountXnSpin, 3);
}

// The refill arrives while the wheel is turning. The spin belongs to the old day, so its end must
// not take one off the new three.
TEST_F(SpinPanelTest, ASpinThroughMidnightLeavesTheNewDaysThreeWhole) {
    clock.setUnixMillis(kStartUnixMillis + 86'398'000); // 23:59:58
    startScreens();
    PlayerPrefsUtil::CountXnSpin = 0;
    PlayerPrefsUtil::DaySpin = 20261229;
    ui().OpenSpin();
    frame();
    panel().OnFreeSpin(); // as the ad's reward starts it
    runFor(panel().spinDuration + 0.5);
    EXPECT_FALSE(panel()._isSpinning);
    EXPECT_EQ(PlayerPrefsUtil::CountXnSpin, 3);
    EXPECT_EQ(PlayerPrefsUtil::DaySpin, 20261230);
    EXPECT_EQ(panel().m_FreeSpinTxt->text(), "x3");
}

TEST_F(SpinPanelTest, OpeningOnANewDayRefillsTheSpinsItStamps) {
    PlayerPrefsUtil::CountXnSpin = 0;
    PlayerPrefsUtil::DaySpin = 20261228;
    startScreens(); // the menu refills too
    PlayerPrefsUtil::CountXnSpin = 0;
    PlayerPrefsUtil::DaySpin = 20261228; // as if the app had run on past midnight
    ui().OpenSpin();
    frame();
    // Count and day have to change together: a new day stored without the refill would cost the
    // player that day's free spins.
    EXPECT_EQ(PlayerPrefsUtil::CountXnSpin, 3);
    EXPECT_EQ(PlayerPrefsUtil::DaySpin, 20261229);
}

} // namespace
} // namespace velmora::testing
