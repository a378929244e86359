/*
 * Turns the leaderboard reply text into a PlayerData and back. Decoding checks the outer shape
 * first, then reads the numbers and the list entries through two helpers that give a default for
 * an absent or null member and throw on a wrong type. fromJson wraps decode and turns its
 * exceptions into an empty optional, while toJson writes under the member names that decode looks
 * up.
 */
#include "sdk/services/PlayerData.h"

#include "platform/core/Json.h"

#include <stdexcept>

namespace korvel {
namespace {

// A result of 0 can mean absent, null or a real 0. A number that does not fit 32 bits throws
// instead of being cut down.
int intMember(const JsonValue& object, std::string_view key) {
    const JsonValue* value = object.find(key);
    if (!value || value->isNull()) return 0;
    const auto converted = value->toInt32();
    if (!converted) throw std::invalid_argument("member " + std::string(key) + " is not a 32-bit integer");
    return *converted;
}

std::string textMember(const JsonValue& object, std::string_view key) {
    const JsonValue* value = object.find(key);
    if (!value || value->isNull()) return {};
    const std::string* text = value->asString();
    if (!text) throw std::invalid_argument("member " + std::string(key) + " is not a text");
    return *text;
}

} // namespace

std::optional<PlayerData> PlayerData::decode(const std::string& text) {
    const auto json = parseJson(text);
    if (!json) throw std::invalid_argument("the reply is not JSON");
    if (json->isNull()) return std::nullopt;
    if (!json->asObject()) throw std::invalid_argument("the reply is not a JSON object");
    PlayerData reply;
    reply.top_global = intMember(*json, "top_global");
    reply.top_country = intMember(*json, "top_country");
    reply.status = intMember(*json, "status");
    if (const JsonValue* data = json->find("data"); data && !data->isNull()) {
        const auto* entries = data->asArray();
        if (!entries) throw std::invalid_argument("member data is not a list");
        for (const JsonValue& entry : *entries) {
            // Null entries are dropped, so the result can be shorter than the server's list, while
            // one entry of another wrong type fails the whole reply.
            if (entry.isNull()) continue;
            if (!entry.asObject()) throw std::invalid_argument("a data entry is not an object");
            reply.data.push_back({textMember(entry, "userId"), textMember(entry, "name"), textMember(entry, "country"),
                                  intMember(entry, "money"), intMember(entry, "level"), intMember(entry, "top")});
        }
    }
    return reply;
}

std::optional<PlayerData> PlayerData::fromJson(std::string_view text) {
    try {
        return decode(std::string(text));
    } catch (const std::exception&) {
        // A JSON null and a malformed text look the same from here; a caller that must tell them
        // apart uses decode.
        return std::nullopt;
    }
}

std::string PlayerData::toJson() const {
    auto json = JsonValue::object();
    json.set("top_global", top_global);
    json.set("top_country", top_country);
    json.set("status", status);
    auto& list = json.set("data", JsonValue::array());
    for (const auto& entry : data) {
        auto item = JsonValue::object();
        item.set("userId", entry.userId);
        item.set("name", entry.name);
        item.set("country", entry.country);
        item.set("money", entry.money);
        item.set("level", entry.level);
        item.set("top", entry.top);
        list.push(std::move(item));
    }
    return json.dump();
}

} // namespace korvel
