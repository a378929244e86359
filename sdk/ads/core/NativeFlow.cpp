/*
 * Prefixes native placements and passes the collapsible and rectangle calls on to AdMob; when the
 * context has no such adapter, these calls do nothing. Loading or showing a rectangle must first
 * pass the no-ads gates and the placement's rule, while the hides have no gate, so they still go
 * through after ads are turned off. Layout natives reach no adapter here: showNative and
 * loadNative fill the step list if it is empty and set a flag that this class does not clear.
 */
#include "sdk/ads/core/NativeFlow.h"

#include "platform/core/Text.h"
#include "sdk/ads/core/AdsBase.h"
#include "sdk/ads/core/AdsContext.h"
#include "sdk/ads/core/AdsLists.h"
#include "sdk/ads/core/native/AdsNativeObject.h"

namespace korvel {

void NativeFlow::loadNativeCl4NextShow(std::string placement) {
    // Each "bn_" becomes "cl_" before the prefix step, so "bn_home" goes on as "cl_home".
    placement = withPrefix(replaceAll(placement, "bn_", "cl_"), "cl_");
    if (auto* admob = m_ctx.admob()) admob->loadNtCl(placement, nullptr);
}

void NativeFlow::hideNtCl() {
    if (auto* admob = m_ctx.admob()) admob->hideNtCl();
}

void NativeFlow::loadRectNt(std::string placement) {
    placement = withPrefix(placement, "rectnt_");
    if (m_ctx.isNoAdsTime() || m_ctx.isDisableAds(3)) return;
    // With 1 as the default flag, a placement that has no rule yet is let through. The result is
    // used without a null test, so a default of 1 has to yield a rule.
    if (m_ctx.rule(placement, 1)->flagShow == 0) return;
    if (auto* admob = m_ctx.admob()) admob->loadRectNt(placement, nullptr);
}

void NativeFlow::showRectNt(std::string placement, int pos, int orien, float width, float height, float dx, float dy) {
    placement = withPrefix(placement, "rectnt_");
    if (m_ctx.isNoAdsTime() || m_ctx.isDisableAds(3)) return;
    if (m_ctx.rule(placement, 1)->flagShow == 0) return;
    if (auto* admob = m_ctx.admob()) admob->showRectNt(placement, pos, orien, width, height, dx, dy, nullptr);
}

void NativeFlow::hideRectNt() {
    if (auto* admob = m_ctx.admob()) admob->hideRectNt();
}

void NativeFlow::showNative(std::string placement, AdsNativeObject* obAds, bool /*isRefresh*/, AdCallBack /*cb*/,
                            int dfShow) {
    placement = withPrefix(placement, "nt_");
    const auto* rule = m_ctx.rule(placement, dfShow);
    // A missing rule counts as permission. Only a rule with flag 0 turns the slot off, and then
    // the object passed in is deactivated.
    if (!rule || rule->flagShow != 0) {
        if (m_ctx.lists().listStepShowNative.empty()) m_ctx.lists().initListNative();
        m_isShowNatie = true;
        return;
    }
    if (obAds) obAds->object().setActive(false);
}

void NativeFlow::loadNative4NextShow(std::string placement) {
    loadNative(placement + "_more");
}

void NativeFlow::loadNative(std::string placement) {
    placement = withPrefix(placement, "nt_");
    if (m_ctx.lists().listStepShowNative.empty()) m_ctx.lists().initListNative();
    m_isShowNatie = true;
}

} // namespace korvel
