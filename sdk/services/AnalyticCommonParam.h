#pragma once
// Analytics counters kept only in the preferences store, under "analy_pr_" and the property name.

#include <string>
#include <string_view>

namespace korvel {

class AnalyticCommonParam {
public:
    /// One per run, made at first use.
    static AnalyticCommonParam& Instance();

    [[nodiscard]] int countShowAdsFull() const { return get("countShowAdsFull"); }
    void countShowAdsFull(int value) { set("countShowAdsFull", value); }
    [[nodiscard]] int countShowAdsGift() const { return get("countShowAdsGift"); }
    void countShowAdsGift(int value) { set("countShowAdsGift", value); }
    [[nodiscard]] int spendMoneyBuySkin() const { return get("spendMoneyBuySkin"); }
    void spendMoneyBuySkin(int value) { set("spendMoneyBuySkin", value); }
    [[nodiscard]] int selectCurrentGun() const { return get("selectCurrentGun"); }
    void selectCurrentGun(int value) { set("selectCurrentGun", value); }
    [[nodiscard]] int spendMoneyBuyGun() const { return get("spendMoneyBuyGun"); }
    void spendMoneyBuyGun(int value) { set("spendMoneyBuyGun", value); }
    [[nodiscard]] int totalEarnMoney() const { return get("totalEarnMoney"); }
    void totalEarnMoney(int value) { set("totalEarnMoney", value); }
    /// What was spent on guns: the one spending counter kept.
    [[nodiscard]] int totalSpendMoney() const { return spendMoneyBuyGun(); }

    void LoadData() {}
    void saveData() {}

private:
    [[nodiscard]] static int get(std::string_view name);
    static void set(std::string_view name, int value);
};

} // namespace korvel
