/*
 * Turns the configured step ids into the lists that the ad flows rotate through, using the
 * registry to tell which adapters are enabled. The banner and native lists hold adapter handles,
 * while the full, second-unit and gift lists are id lists filtered in place inside the editable
 * config, so a removed step stays out until something puts it back. Once a rotation list other
 * than the native one is rebuilt, its flow gets the new length through keepRotationWithin. The
 * registry must be filled before any of this runs.
 */
#include "sdk/ads/core/AdsLists.h"

#include "platform/core/Log.h"
#include "sdk/ads/core/AdsContext.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/Waterfall.h"

namespace korvel {

namespace {

/// Step ids that stand for another adapter's kind, per list.
struct StepVariant {
    AdsLists::Kind kind;
    int id;
    int adapter;
};

// An id counts only for the list named in its row: 24 is known to the interstitial list and 61 to
// the second unit. Rewarded has no rows, so that list keeps registered ids alone.
constexpr StepVariant kVariants[] = {
    {AdsLists::Kind::Interstitial, 20, 0}, {AdsLists::Kind::Interstitial, 24, 0}, {AdsLists::Kind::Interstitial, 25, 0},
    {AdsLists::Kind::Interstitial, 70, 1}, {AdsLists::Kind::Interstitial, 71, 1}, {AdsLists::Kind::SecondUnit, 20, 0},
    {AdsLists::Kind::SecondUnit, 21, 0},   {AdsLists::Kind::SecondUnit, 61, 60},  {AdsLists::Kind::SecondUnit, 70, 1},
    {AdsLists::Kind::SecondUnit, 71, 1},
};

constexpr int kBannerNativeStep = 20;

} // namespace

// False for an unknown key, for an empty handle and for a disabled adapter alike.
bool AdsLists::enabled(int key) const {
    const auto it = m_ctx.registry().find(key);
    return it != m_ctx.registry().end() && it->second && it->second->isEnable();
}

// A registered id is judged by its own adapter and never reaches the table. Otherwise the row
// decides: 61 in the second-unit list stays if adapter 60 is enabled. Ids found in neither place
// are dropped.
bool AdsLists::keeps(Kind kind, int id) const {
    if (m_ctx.registry().contains(id)) return enabled(id);
    for (const auto& variant : kVariants)
        if (variant.kind == kind && variant.id == id) return enabled(variant.adapter);
    return false;
}

std::string AdsLists::idsText(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += std::to_string(id) + ",";
    return text;
}

// Leaves the rotation with at least one step: enabled adapters of type 6 or 3 first, and 0 if
// there are none. That 0 goes in without an enabled test.
void AdsLists::refillEmpty(std::vector<int>& rotation) const {
    if (!rotation.empty()) return;
    for (const auto& [key, adapter] : m_ctx.registry())
        if (adapter && adapter->isEnable() && (adapter->adsType == 6 || adapter->adsType == 3))
            rotation.push_back(adapter->adsType);
    if (rotation.empty()) rotation.push_back(0);
}

void AdsLists::initListBN() {
    bool anyEnabled = false;
    // When no adapter at all is enabled, fill keeps the disabled ones too. With steps 0 and 3 and
    // only 3 enabled, the list is 3 alone; with nothing enabled, it is both.
    for (const auto& entry : m_ctx.registry()) anyEnabled = anyEnabled || (entry.second && entry.second->isEnable());
    const auto fill = [&](const std::vector<int>& ids, std::vector<Handle<AdsBase>>& list) {
        list.clear();
        for (const int id : ids) {
            const auto it = m_ctx.registry().find(id);
            if (it != m_ctx.registry().end() && it->second) {
                if (!it->second->isEnable() && anyEnabled) continue;
                list.push_back(it->second);
            } else if (id == kBannerNativeStep) {
                const auto lower = m_ctx.registry().find(AdsHelper::kAdmobMyLower);
                if (lower != m_ctx.registry().end() && lower->second) list.push_back(lower->second);
            }
        }
    };
    fill(m_ctx.editConfig().bnStepShowCircle, listStepShowBNCircle);
    // Fallbacks apply to the circle list only, so the Re list filled below may stay empty.
    if (listStepShowBNCircle.empty())
        for (const auto& [key, adapter] : m_ctx.registry())
            if (adapter && adapter->isEnable() && (adapter->adsType == 6 || adapter->adsType == 3))
                listStepShowBNCircle.push_back(adapter);
    if (listStepShowBNCircle.empty() && m_ctx.bannerFallback()) listStepShowBNCircle.push_back(m_ctx.bannerFallback());
    fill(m_ctx.editConfig().bnStepShowRe, listStepShowBNRe);
    // Must follow the fallbacks, as they can change the length the banner flow has to stay within.
    m_ctx.banner().keepRotationWithin(listStepShowBNCircle.size());
    std::string taken;
    for (const auto& adapter : listStepShowBNCircle) taken += std::to_string(adapter->adsType) + ",";
    Log::info("korvelsdk: ads bn listbn=" + taken);
    m_ctx.reloadRules();
}

// Ignores the config: the list is the kAdmobMy adapter, enabled or not, or empty if there is none.
void AdsLists::initListNative() {
    listStepShowNative.clear();
    const auto it = m_ctx.registry().find(AdsHelper::kAdmobMy);
    if (it != m_ctx.registry().end() && it->second) listStepShowNative.push_back(it->second);
}

// Filtering comes before refillEmpty, since it may remove the last step, and the length is passed
// on after both. The Re list gets no refill.
void AdsLists::initListFull() {
    auto& config = m_ctx.editConfig();
    filterSteps(config.fullStepShowCircle, [&](int id) { return keeps(Kind::Interstitial, id); });
    refillEmpty(config.fullStepShowCircle);
    filterSteps(config.fullStepShowRe, [&](int id) { return keeps(Kind::Interstitial, id); });
    Log::info("korvelsdk: ads full helper listfull=" + idsText(config.fullStepShowCircle));
    m_ctx.interstitial().keepRotationWithin(config.fullStepShowCircle.size());
}

// Unlike the full and gift lists there is no refill, so this rotation can end up empty and the
// flow can be given a length of 0.
void AdsLists::initListFull2() {
    auto& config = m_ctx.editConfig();
    filterSteps(config.full2StepShowCircle, [&](int id) { return keeps(Kind::SecondUnit, id); });
    filterSteps(config.full2StepShowRe, [&](int id) { return keeps(Kind::SecondUnit, id); });
    Log::info("korvelsdk: ads full helper init ListFull323=" + idsText(config.full2StepShowCircle));
    m_ctx.secondUnit().keepRotationWithin(config.full2StepShowCircle.size());
}

// Same order as initListFull, but a step stays only if its own registered adapter is enabled.
void AdsLists::initListGift() {
    auto& config = m_ctx.editConfig();
    filterSteps(config.giftStepShowCircle, [&](int id) { return keeps(Kind::Rewarded, id); });
    refillEmpty(config.giftStepShowCircle);
    filterSteps(config.giftStepShowRe, [&](int id) { return keeps(Kind::Rewarded, id); });
    Log::info("korvelsdk: ads gift helper listgift=" + idsText(config.giftStepShowCircle));
    m_ctx.rewarded().keepRotationWithin(config.giftStepShowCircle.size());
}

// Nothing is caught here, so a throw in one step leaves the later lists unbuilt; AdsHelper::reinit
// catches it.
void AdsLists::initAll() {
    initListBN();
    initListNative();
    initListFull();
    initListFull2();
    initListGift();
}

} // namespace korvel
