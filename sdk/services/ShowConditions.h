#pragma once
// The condition records of an ads configuration: step lists, show intervals, special conditions and active-day
// spacing, each for a range of levels, sessions or days. Plain values; the active-day records are shared between
// configurations after a copy, so they are held by shared pointer.

#include "platform/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

/// Seconds to milliseconds in 64 bits, held to the 32-bit range: a huge spacing must not wrap to a negative one.
[[nodiscard]] int secondsToMillis(std::int64_t seconds);

/// Reads a step text ("cir:3,8#re:0") into its rotation and fallback lists; a list whose section is missing keeps
/// what it held. Pieces that are not integers are skipped.
void parseStepText(std::string_view text, std::vector<int>& circle, std::vector<int>& fallback);

/// The interstitial step lists for a range of levels: "start;end;steptext".
struct StepLevelShowfull {
    int startlevel = 0;
    int endLevel = 0;
    std::vector<int> fullStepShowCircle;
    std::vector<int> fullStepShowRe;

    StepLevelShowfull() = default;
    explicit StepLevelShowfull(const std::optional<std::string>& text);
};

/// Show opportunities between two shows for a range of levels: "start,end,delta"; -1 marks an unusable entry.
struct IntervalLevelShowfull {
    int startlevel = 0;
    int endLevel = 0;
    int deltal4Show = -1;

    IntervalLevelShowfull() = default;
    explicit IntervalLevelShowfull(std::string_view text);
};

/// Whether a level range's end level still belongs to the range.
enum class RangeEnd { Inclusive, Exclusive };

/// The first of `ranges` (anything with `startlevel` and `endLevel`) that holds `level`, or null.
template <class Range>
[[nodiscard]] const Range* firstRangeHolding(const std::vector<Range>& ranges, int level, RangeEnd end) {
    for (const auto& range : ranges) {
        const bool beforeEnd = end == RangeEnd::Inclusive ? level <= range.endLevel : level < range.endLevel;
        if (range.startlevel <= level && beforeEnd) return &range;
    }
    return nullptr;
}

/// Replacement step lists and spacing while the session count or play time lies in [startCon, endCon).
struct SpecialConditionShow {
    int startCon = 0;
    int endCon = 0;
    int deltal4Show = 0;
    std::optional<std::string> stepFull;
    std::optional<std::string> stepGift;

    SpecialConditionShow() = default;
    /// Reads what it can of the object; a member that does not convert ends the read, logged.
    explicit SpecialConditionShow(const JsonValue* object);
    /// Compact JSON, texts escaped so that the stored array always reads back.
    [[nodiscard]] std::string toJsonOb() const;
};

/// Interstitial spacing for a range of active days: "dayStart,dayEnd,seconds,deltaCall".
struct DayActiveCondition {
    int dayStart = 0;
    int dayEnd = 0;
    int deltaTime = 0;
    int deltaCall = 0;

    void fromStringData(std::string_view text);
    /// Empty for an entry without a range. Writing clears a deltaTime below 1000 on the record itself.
    [[nodiscard]] std::string toString();
    void setDeltaTime(std::int64_t seconds) { deltaTime = secondsToMillis(seconds); }
    void fromOther(const DayActiveCondition* other);
};

} // namespace korvel
