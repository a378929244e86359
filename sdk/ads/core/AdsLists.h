#pragma once
// Builds the waterfall lists from the configuration's step ids and the adapters that are registered and enabled:
// the banner adapter lists, the native list, and the interstitial, second-unit and rewarded id lists, which are
// filtered in place in the configuration.

#include "platform/core/Handle.h"

#include <string>
#include <vector>

namespace korvel {

class AdsBase;
class AdsContext;

class AdsLists {
public:
    explicit AdsLists(AdsContext& ctx) : m_ctx(ctx) {}

    std::vector<Handle<AdsBase>> listStepShowBNCircle, listStepShowBNRe;
    std::vector<Handle<AdsBase>> listStepShowNative;

    void initListBN();
    void initListNative();
    void initListFull();
    void initListFull2();
    void initListGift();
    void initAll();

    /// A step id the kind's list keeps: a registered, enabled adapter, or a variant whose adapter is.
    enum class Kind { Interstitial, SecondUnit, Rewarded };
    [[nodiscard]] bool keeps(Kind kind, int id) const;

private:
    [[nodiscard]] bool enabled(int key) const;
    void refillEmpty(std::vector<int>& rotation) const;
    [[nodiscard]] static std::string idsText(const std::vector<int>& ids);

    AdsContext& m_ctx;
};

} // namespace korvel
