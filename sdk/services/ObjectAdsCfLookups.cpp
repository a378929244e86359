// The texts and range look-ups of an ads configuration: which step list, spacing or active-day record holds a level
// or a day, and the saved form of those lists.
#include "sdk/services/ObjectAdsCf.h"

#include "platform/core/Text.h"
#include "sdk/services/ServiceLinks.h"

#include <fmt/core.h>

namespace korvel {

std::string ObjectAdsCf::listIntervaltoString(const std::vector<IntervalLevelShowfull>& list) {
    std::vector<std::string> pieces;
    for (const auto& interval : list)
        pieces.push_back(fmt::format("{},{},{}", interval.startlevel, interval.endLevel, interval.deltal4Show));
    return join(pieces, ";");
}

std::string ObjectAdsCf::dayActiveToString() {
    std::string text;
    for (std::size_t i = 0; i < fullDayActiveCon.size(); ++i) {
        if (i > 0) text += ";";
        text += fullDayActiveCon[i]->toString();
    }
    return text;
}

const StepLevelShowfull* ObjectAdsCf::GetStepLevelShowfull(int lv) const {
    return firstRangeHolding(fullListStepLevelShow, lv, RangeEnd::Inclusive);
}

const DayActiveCondition* ObjectAdsCf::getDayImpact() const {
    if (fullDayActiveIdx < 0 || fullDayActiveIdx >= static_cast<int>(fullDayActiveCon.size())) return nullptr;
    return fullDayActiveCon[static_cast<std::size_t>(fullDayActiveIdx)].get();
}

void ObjectAdsCf::checkDayActive() {
    const auto activeDay = ServiceLinks::activeDay();
    if (!activeDay) return;
    for (std::size_t i = 0; i < fullDayActiveCon.size(); ++i) {
        const auto& record = *fullDayActiveCon[i];
        if (record.dayStart <= *activeDay && *activeDay <= record.dayEnd) {
            fullDayActiveIdx = static_cast<int>(i);
            return;
        }
    }
}

} // namespace korvel
