#include "sdk/services/ObjectAdsCf.h"

#include "platform/core/Text.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/SDKManager.h"

namespace korvel {

namespace {

void fillList(std::string_view numbers, std::vector<int>& list) {
    list.clear();
    for (const auto& piece : split(numbers, ',', SplitMode::DropEmpty))
        if (const auto value = parseInt(piece)) list.push_back(*value);
}

} // namespace

bool ObjectAdsCf::checkFlagVn() const {
    return (GameHelper::getFlagVn() & full2Flag4VN) != 0;
}

void ObjectAdsCf::parseStepText(const std::string& step, std::vector<int>& circle, std::vector<int>& re) {
    for (const auto& section : split(step, '#', SplitMode::DropEmpty)) {
        if (section.starts_with("cir:"))
            fillList(std::string_view(section).substr(4), circle);
        else if (section.starts_with("re:"))
            fillList(std::string_view(section).substr(3), re);
    }
}

void ObjectAdsCf::parSerStepFull(const std::string& step) {
    if (step.empty()) return;
    stepShowFull = step;
    parseStepText(step, fullStepShowCircle, fullStepShowRe);
}

void ObjectAdsCf::parSerStepGift(const std::string& step) {
    if (step.empty()) return;
    stepShowGift = step;
    parseStepText(step, giftStepShowCircle, giftStepShowRe);
}

const StepLevelShowfull* ObjectAdsCf::GetStepLevelShowfull(int lv) const {
    for (const auto& entry : fullListStepLevelShow)
        if (entry.startlevel <= lv && lv <= entry.endLevel) return &entry;
    return nullptr;
}

const DayActiveCondition* ObjectAdsCf::getDayImpact() const {
    if (fullDayActiveIdx < 0 || fullDayActiveIdx >= static_cast<int>(fullDayActiveCon.size())) return nullptr;
    return &fullDayActiveCon[static_cast<std::size_t>(fullDayActiveIdx)];
}

void ObjectAdsCf::checkDayActive() {
    const auto* sdk = SDKManager::Instance.tryGet();
    if (!sdk) return;
    for (std::size_t i = 0; i < fullDayActiveCon.size(); ++i) {
        const auto& entry = fullDayActiveCon[i];
        if (entry.dayStart <= sdk->activeDay() && sdk->activeDay() <= entry.dayEnd) {
            fullDayActiveIdx = static_cast<int>(i);
            return;
        }
    }
}

} // namespace korvel
