#pragma once
// The second AdMob channel's plugin proxy: a second plugin object of the same class, with its own listener. It
// passes on interstitial reports only, and turns the commands of kinds the channel does not serve into nothing.

#include "sdk/ads/admob/AdsAdmobMyAndroid.h"

namespace korvel {

class AdsAdmobMyLowAndroid final : public AdsAdmobMyAndroid {
public:
    using AdsAdmobMyAndroid::AdsAdmobMyAndroid;
    ~AdsAdmobMyLowAndroid() override { disconnect(); }

    void targetingAdContent(bool, bool, int) override {}
    void loadBnNt(const std::string&, const std::string&, bool) override {}
    void hideBnNt() override {}
    void destroyBnNt() override {}
    void loadRectNt(const std::string&, const std::string&) override {}
    void hideRectNt() override {}
    void setCfNtFull(int, int, int, int, int, int) override {}
    void setCfNtdayClick(const std::string&) override {}
    void setCfNtFullFbExcluse(int, int, const std::string&) override {}
    void setCfNtCl(int, int, int, int) override {}
    void setCfNtClFbExcluse(int, int, const std::string&, int) override {}
    void setTypeBnnt(bool) override {}
    void loadFullRwInter(const std::string&, const std::string&) override {}
    void loadFullRwRw(const std::string&, const std::string&) override {}
    bool showBnNt(const std::string&, int, int, int, int, bool, float, float, int) override { return false; }
    bool showRectNt(const std::string&, int, int, float, float, float, float) override { return false; }
    bool showFullRwInter(const std::string&, int) override { return false; }
    bool showFullRwRw(const std::string&, int) override { return false; }

protected:
    [[nodiscard]] bool routesKind(AdmobKind kind) const override { return kind == AdmobKind::Full; }
};

} // namespace korvel
