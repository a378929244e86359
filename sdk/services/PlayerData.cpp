#include "sdk/services/PlayerData.h"

#include "platform/core/Json.h"

namespace korvel {
namespace {

int intField(const JsonValue& object, std::string_view key) {
    const JsonValue* value = object.find(key);
    return value ? value->toInt32().value_or(0) : 0;
}

std::string textField(const JsonValue& object, std::string_view key) {
    const JsonValue* value = object.find(key);
    const std::string* text = value ? value->asString() : nullptr;
    return text ? *text : std::string();
}

} // namespace

std::optional<PlayerData> PlayerData::fromJson(std::string_view text) {
    const auto json = parseJson(text);
    if (!json || !json->asObject()) return std::nullopt;
    PlayerData reply;
    reply.top_global = intField(*json, "top_global");
    reply.top_country = intField(*json, "top_country");
    reply.status = intField(*json, "status");
    if (const JsonValue* data = json->find("data"); data && data->asArray())
        for (const JsonValue& entry : *data->asArray()) {
            if (!entry.asObject()) continue;
            reply.data.push_back({textField(entry, "userId"), textField(entry, "name"), textField(entry, "country"),
                                  intField(entry, "money"), intField(entry, "level"), intField(entry, "top")});
        }
    return reply;
}

} // namespace korvel
