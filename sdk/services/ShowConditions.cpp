/*
 * Turns the compact texts and JSON objects of an ads configuration into plain records, and two of
 * those records back again. The constructors catch their own conversion errors, log them and leave
 * the record with what was read so far, so callers get no exception for a malformed value. The
 * small readers here either skip a bad piece (readNumbers) or throw (requireInt, memberInt,
 * memberText), and the record that calls them decides what a failure means.
 */
#include "sdk/services/ShowConditions.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace korvel {

// Clamps twice. The first clamp, to 2147484 seconds either way, keeps the multiplication within 64
// bits; the second brings the product into int. So 2147483 gives 2147483000 exactly, while 2147484
// and anything larger gives 2147483647.
int secondsToMillis(std::int64_t seconds) {
    constexpr std::int64_t kMax = std::numeric_limits<int>::max() / 1000 + 1;
    const std::int64_t clamped = std::clamp<std::int64_t>(seconds, -kMax, kMax) * 1000;
    return static_cast<int>(
        std::clamp<std::int64_t>(clamped, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

namespace {

// Clears the list before reading, so a section that is present but holds no integers empties it.
// "3,x,8" gives 3 and 8.
void readNumbers(std::string_view rest, std::vector<int>& into) {
    into.clear();
    for (const auto& piece : split(rest, ',', SplitMode::DropEmpty))
        if (const auto value = parseInt(piece)) into.push_back(*value);
}

// The strict counterpart of readNumbers: it throws, for range bounds where a skipped piece would
// shift the meaning of the others.
int requireInt(std::string_view piece) {
    const auto value = parseInt(piece);
    if (!value) throw std::invalid_argument("not an integer: " + std::string(piece));
    return *value;
}

// The record readers accept what the remote converter does: a number rounded half to even, a numeric text, a
// boolean or null.
int memberInt(const JsonValue& value, std::string_view name) {
    const auto converted = value.toInt32();
    if (!converted) throw std::invalid_argument("member " + std::string(name) + " is not a 32-bit integer");
    return *converted;
}

// Null counts as an absent text rather than an error; any other value that is not a text throws
// and so ends the caller's read.
std::optional<std::string> memberText(const JsonValue& value, std::string_view name) {
    if (value.isNull()) return std::nullopt;
    if (const auto* text = value.asString()) return *text;
    throw std::invalid_argument("member " + std::string(name) + " is not a text");
}

} // namespace

// "cir:3,8#re:0" puts 3 and 8 in circle and 0 in fallback. Sections may come in either order, and
// when one is repeated the last wins, because readNumbers starts from an empty list. A section
// with another prefix is ignored.
void parseStepText(std::string_view text, std::vector<int>& circle, std::vector<int>& fallback) {
    for (const auto& section : split(text, '#', SplitMode::DropEmpty)) {
        if (section.starts_with("cir:"))
            readNumbers(std::string_view(section).substr(4), circle);
        else if (section.starts_with("re:"))
            readNumbers(std::string_view(section).substr(3), fallback);
    }
}

StepLevelShowfull::StepLevelShowfull(const std::optional<std::string>& text) {
    if (!text) {
        Log::info("korvelsdk: StepLevelShowfull fromStringData ex=the text is absent");
        return;
    }
    const auto pieces = split(*text, ';');
    if (pieces.size() != 3) return;
    try {
        // The bounds are stored one at a time, so "5;x;cir:1" leaves startlevel 5 with endLevel 0,
        // a range that holds no level, and its step lists stay empty.
        startlevel = requireInt(pieces[0]);
        endLevel = requireInt(pieces[1]);
    } catch (const std::exception& error) {
        Log::info(std::string("korvelsdk: StepLevelShowfull fromStringData ex=") + error.what());
        return;
    }
    if (!pieces[2].empty()) {
        Log::info("korvelsdk: StepLevelShowfull fromStringData data=" + pieces[2]);
        parseStepText(pieces[2], fullStepShowCircle, fullStepShowRe);
    }
}

IntervalLevelShowfull::IntervalLevelShowfull(std::string_view text) {
    const auto pieces = split(text, ',');
    if (pieces.size() != 3) return;
    try {
        startlevel = requireInt(pieces[0]);
        endLevel = requireInt(pieces[1]);
        const int delta = requireInt(pieces[2]);
        // The delta is stored last, once all three pieces have converted, and only for a range
        // that rises: "1,5,3" gives 3, while "5,5,3" gives -1.
        deltal4Show = startlevel < endLevel ? delta : -1;
    } catch (const std::exception& error) {
        deltal4Show = -1;
        Log::info(std::string("korvelsdk: fromStringData ex=") + error.what());
    }
}

// Members are read in a fixed order: start, end, delta, full, gift. A bad "delta" therefore keeps
// both bounds and leaves the spacing at 0 and the two texts absent. A null pointer or a value that
// is not an object takes the same logged path and leaves the defaults.
SpecialConditionShow::SpecialConditionShow(const JsonValue* object) {
    try {
        if (!object || !object->asObject()) throw std::invalid_argument("the condition is not an object");
        if (const auto* v = object->find("start")) startCon = memberInt(*v, "start");
        if (const auto* v = object->find("end")) endCon = memberInt(*v, "end");
        if (const auto* v = object->find("delta")) deltal4Show = memberInt(*v, "delta");
        if (const auto* v = object->find("full")) stepFull = memberText(*v, "full");
        if (const auto* v = object->find("gift")) stepGift = memberText(*v, "gift");
    } catch (const std::exception& error) {
        Log::info(std::string("korvelsdk: fromStringData ex=") + error.what());
    }
}

std::string SpecialConditionShow::toJsonOb() const {
    auto json = JsonValue::object();
    json.set("start", startCon);
    json.set("end", endCon);
    json.set("delta", deltal4Show);
    // A step text needs more than three characters to be written: a bare "re:" is left out, "re:0"
    // is kept. A text left out reads back as absent.
    if (stepFull && charCount(*stepFull) > 3) json.set("full", *stepFull);
    if (stepGift && charCount(*stepGift) > 3) json.set("gift", *stepGift);
    return json.dump();
}

// Changes nothing unless the text has exactly four non-empty pieces, so "1,7,,2" is ignored as a
// whole. A piece that is not an integer counts as 0. "1,7,30,2" gives days 1 to 7, a deltaTime of
// 30000 ms and a deltaCall of 2.
void DayActiveCondition::fromStringData(std::string_view text) {
    if (text.size() < 4) return;
    const auto pieces = split(text, ',', SplitMode::DropEmpty);
    if (pieces.size() != 4) return;
    dayStart = parseInt(pieces[0]).value_or(0);
    dayEnd = parseInt(pieces[1]).value_or(0);
    setDeltaTime(parseInt(pieces[2]).value_or(0));
    deltaCall = parseInt(pieces[3]).value_or(0);
}

// Writes the form fromStringData reads, with the spacing back in whole seconds: 30000 ms becomes
// 30, and 30500 ms is cut to 30 as well. The check on dayEnd comes first, so a record without a
// range keeps its deltaTime untouched.
std::string DayActiveCondition::toString() {
    if (dayEnd <= 0) return {};
    if (deltaTime < 1000) deltaTime = 0;
    return std::to_string(dayStart) + "," + std::to_string(dayEnd) + "," + std::to_string(deltaTime / 1000) + "," +
           std::to_string(deltaCall);
}

void DayActiveCondition::fromOther(const DayActiveCondition* other) {
    if (other) *this = *other;
}

} // namespace korvel
