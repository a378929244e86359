/*
 * Reads and writes named integer counters straight through the current Prefs and keeps no copy in
 * memory, so a counter never written reads as 0.
 */
#include "sdk/services/AnalyticCommonParam.h"

#include "platform/io/Prefs.h"

namespace korvel {

AnalyticCommonParam& AnalyticCommonParam::Instance() {
    static AnalyticCommonParam instance;
    return instance;
}

int AnalyticCommonParam::get(std::string_view name) {
    return Prefs::current().getInt("analy_pr_" + std::string(name), 0);
}

void AnalyticCommonParam::set(std::string_view name, int value) {
    Prefs::current().setInt("analy_pr_" + std::string(name), value);
}

} // namespace korvel
