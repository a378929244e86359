#pragma once
// Times the loads and shows that adapters report, logs each report and sends the splash interstitial's events.

#include <cstdint>
#include <map>
#include <string>

namespace korvel {

class TrackingHub {
public:
    std::map<std::string, std::int64_t> dicforTimeLoad;
    std::map<std::string, std::int64_t> dicforTimeShow;

    void onAdLoad(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                  const std::string& mediation);
    void onAdLoadResult(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                        const std::string& mediation, const std::string& adNetwork, bool loadResult, int isNtfullNewId);
    void onAdShowStart(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                       const std::string& adUnitId);
    void onAdShowEnd(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                     const std::string& adNetwork, const std::string& adUnitId, bool isShow, const std::string& resion,
                     int isNtfullNewId);
    static void onAdClick(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                          const std::string& adNetwork, const std::string& adUnitId);
    static void onAdImpresstion(const std::string& placement, const std::string& adUnitId, const std::string& adFormat,
                                const std::string& mediation, const std::string& adNetwork, float revalue,
                                std::int64_t originMicro);

    /// 1 when the id occurs within one of the two built-in interstitial entries (an empty id always does).
    [[nodiscard]] static int builtInId(const std::string& adUnitId);

private:
    /// The time since the start under key, removing it; 0 (and the missing line with the key) when no start was
    /// remembered.
    static std::int64_t takeDuration(std::map<std::string, std::int64_t>& starts, const std::string& key,
                                     std::string_view missingLine);
};

} // namespace korvel
