/*
 * Checks looking at, buying and wearing skins, separately for the man and the woman. Ownership is
 * read straight from the preferences and the icons from the shop's items, so the stored state and
 * the display are compared independently. The preferences outlast restart(), which is how the
 * tests show that a purchase is kept.
 */
#include "game/screens/ItemShop.h"
#include "game/screens/ShopCtr.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/screens/ScreensFixture.h"

namespace velmora::testing {
namespace {

using namespace korvel;

class SkinShop : public ScreensFixture {
protected:
    // Sex and templates are in place before a test starts the screens. Each template holds a
    // single named child, so shown("ManSkin") tells whether a man's skin has been put on.
    SkinShop() {
        setMap(1, {});
        PlayerPrefsUtil::IsMan = 1;
        for (int id = 1; id < 6; ++id) {
            Templates::add("BaseMan_Skin" + std::to_string(id), [](Object& root) { Object::create("ManSkin", root); });
            Templates::add("BaseGirl_Skin" + std::to_string(id),
                           [](Object& root) { Object::create("GirlSkin", root); });
        }
    }

    ShopCtr& shop() { return *ui().m_ShopPanel->get<ShopCtr>(); }
    ItemShop& item(int id) { return *shop().item(id); }
    // The sex is part of the key, capitals included: owned("male", 1) reads check_unlocked_male1,
    // while the woman's keys use "Female". A key that was never written counts as not owned.
    static bool owned(const char* sex, int id) {
        return PlayerPrefsBase::Instance().getInt(std::string("check_unlocked_") + sex + std::to_string(id), 0) == 1;
    }
    // Adds the difference to the present balance: from 120 gold, setGold(500) adds 380, and a
    // lower target adds a negative amount.
    static void setGold(int amount) { GameRes::AddRes(RES_type::GOLD, amount - gold(), "test", false, 0, nullptr); }
    void restart() {
        for (const auto& root : engine.world().roots()) Object::destroy(root);
        frame();
        startScreens();
    }
};

// Selecting, owning and wearing are three separate states: a tap on a locked skin moves the
// selection alone, and the purchase then changes the other two.
TEST_F(SkinShop, ASkinIsLookedAtBoughtWithExactlyItsPriceAndWornAfterARestart) {
    startScreens();
    ASSERT_TRUE(tapWidget("m_ShopBtn"));
    EXPECT_TRUE(shown("m_ShopPanel"));
    EXPECT_FALSE(shown("m_MainPanel"));
    EXPECT_TRUE(item(0).m_Tick->activeSelf());
    EXPECT_TRUE(item(1).m_LockIcon->activeSelf());
    EXPECT_TRUE(item(1).m_MaleIcon->activeSelf());
    EXPECT_FALSE(item(1).m_FemaleIcon->activeSelf());

    ASSERT_TRUE(tapWidget("Item1"));
    EXPECT_TRUE(item(1).m_BgChoosen->activeSelf());
    EXPECT_TRUE(item(0).m_Tick->activeSelf()); // the worn skin keeps its tick while a locked one is looked at
    EXPECT_EQ(shop().m_MoneyUnlockTxt->text(), "500");
    ASSERT_TRUE(tapWidget("m_UnlockBtn")); // too little gold
    EXPECT_FALSE(owned("male", 1));

    // Exactly the price, so the purchase must go through at equality and leave 0 gold.
    setGold(500);
    ASSERT_TRUE(tapWidget("m_UnlockBtn"));
    EXPECT_EQ(gold(), 0);
    EXPECT_TRUE(owned("male", 1));
    // The same number under the other sex must stay locked.
    EXPECT_FALSE(owned("Female", 1));
    EXPECT_EQ(PlayerPrefsUtil::CurrIdInShopMale, 1);
    EXPECT_TRUE(item(1).m_Tick->activeSelf());
    EXPECT_FALSE(item(1).m_LockIcon->activeSelf());
    EXPECT_FALSE(item(0).m_Tick->activeSelf());
    EXPECT_TRUE(shown("ManSkin")); // on the runner
    ASSERT_TRUE(tapWidget("m_CloseBtn"));
    EXPECT_FALSE(shown("m_ShopPanel"));
    EXPECT_TRUE(shown("m_MainPanel"));

    // Nothing but the preferences carries over, so tick, lock and current id are all read back
    // from storage.
    restart();
    ui().OpenShop();
    frame();
    EXPECT_TRUE(item(1).m_Tick->activeSelf());
    EXPECT_FALSE(item(1).m_LockIcon->activeSelf());
    EXPECT_EQ(shop().m_CurrentId, 1);
}

// Skin 2 is owned by the man, yet it has to be locked when the woman opens the shop, and her worn
// skin is the default 0.
TEST_F(SkinShop, TheWomanHasHerOwnSkins) {
    PlayerPrefsUtil::IsMan = 1;
    PlayerPrefsBase::Instance().setInt("check_unlocked_male2", 1);
    PlayerPrefsUtil::IsMan = 0;
    startScreens();
    ui().OpenShop();
    frame();
    EXPECT_TRUE(item(2).m_LockIcon->activeSelf());
    EXPECT_TRUE(item(2).m_FemaleIcon->activeSelf());
    EXPECT_FALSE(item(2).m_MaleIcon->activeSelf());
    EXPECT_TRUE(item(0).m_Tick->activeSelf());
}

// From 0 the calls wear 1, 2 and then 0 again, so the second round hands out skins that are
// already owned. Skin 3 is never reached.
TEST_F(SkinShop, TheGetSkinRewardGivesSkinsOneAndTwoThenCyclesTheFirstThree) {
    PlayerPrefsUtil::CurrIdInShopMale = 42; // names no skin: read as 0
    startScreens();
    const int expected[] = {1, 2, 0, 1, 2, 0};
    for (int worn : expected) {
        // The reward has to work on a shop whose panel was not opened, so it cannot rely on
        // anything that opening sets up.
        shop().unlockRandomcha(); // the shop has never been open
        EXPECT_EQ(PlayerPrefsUtil::CurrIdInShopMale, worn);
    }
    EXPECT_TRUE(owned("male", 1));
    EXPECT_TRUE(owned("male", 2));
    EXPECT_FALSE(owned("Female", 1));
    EXPECT_FALSE(owned("male", 3));
    // Opening afterwards must pick up the skin worn last, which is 0 after six calls.
    ui().OpenShop();
    frame();
    EXPECT_EQ(shop().m_CurrentId, 0);
}

} // namespace
} // namespace velmora::testing
