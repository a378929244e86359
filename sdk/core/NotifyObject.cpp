/*
 * Reads the notification schedule from JSON, writes its records back as text, and picks one record
 * for each time of day. Reading is lenient: only a text that is no JSON object is refused, while
 * missing or mistyped fields become 0 or empty text. The written form is a bare array without the
 * version, so fromJson does not accept it.
 */
#include "sdk/core/NotifyObject.h"

#include "platform/core/Json.h"

#include <fmt/core.h>

namespace korvel {
namespace {

int intField(const JsonValue& object, std::string_view key) {
    const JsonValue* value = object.find(key);
    // A missing key and a value that gives no 32-bit integer both end as 0, so callers cannot tell
    // them from a real 0.
    return value ? value->toInt32().value_or(0) : 0;
}

std::string textField(const JsonValue& object, std::string_view key) {
    const JsonValue* value = object.find(key);
    const std::string* text = value ? value->asString() : nullptr;
    return text ? *text : std::string();
}

} // namespace

std::optional<NotifyObject> NotifyObject::fromJson(std::string_view text) {
    const auto json = parseJson(text);
    if (!json || !json->asObject()) return std::nullopt;
    NotifyObject schedule;
    schedule.ver = intField(*json, "ver");
    if (const JsonValue* list = json->find("data"); list && list->asArray())
        for (const JsonValue& entry : *list->asArray()) {
            // Skips only the bad entry; the records around it are kept.
            if (!entry.asObject()) continue;
            schedule.data.push_back({intField(entry, "id"), intField(entry, "hour"), intField(entry, "minus"),
                                     textField(entry, "repeat"), textField(entry, "titleNoti"),
                                     textField(entry, "msgNoti")});
        }
    return schedule;
}

std::string NotifyObject::data2String() const {
    if (data.empty()) return "";
    std::string text = "[";
    for (std::size_t i = 0; i < data.size(); ++i) {
        const NotiData& record = data[i];
        JsonValue object = JsonValue::object();
        object.set("id", record.id);
        object.set("hour", record.hour);
        object.set("minus", record.minus);
        object.set("repeat", record.repeat);
        object.set("titleNoti", record.titleNoti);
        object.set("msgNoti", record.msgNoti);
        if (i > 0) text += ",";
        text += object.dump();
    }
    return text + "]";
}

std::vector<std::pair<std::string, NotiData>> NotifyObject::getGroupNoti() const {
    std::vector<std::pair<std::string, NotiData>> groups;
    for (const NotiData& record : data) {
        // Padded to two digits so that equal times compare equal: hour 7 and minute 5 give
        // "07:05". The numbers are not range-checked, so hour 25 gives "25:05".
        std::string time = fmt::format("{:02}:{:02}", record.hour, record.minus);
        bool seen = false;
        for (const auto& [existing, ignored] : groups) seen = seen || existing == time;
        // Groups stay in the order in which their times first appear in data, not sorted by time.
        if (!seen) groups.emplace_back(std::move(time), record);
    }
    return groups;
}

} // namespace korvel
