/*
 * Converts the two mission lists to JSON text and back. Writing builds one object per mission;
 * reading accepts absent or null fields and keeps their defaults, but a field of the wrong kind or
 * out of range fails its mission, and that failure passes up through the list to the whole
 * document. A caller therefore gets a complete MissionData or none.
 */
#include "game/screens/Mission.h"

#include "platform/core/Json.h"

#include <cstdint>

namespace velmora {

using korvel::JsonValue;

namespace {

JsonValue toJson(const Mission& m) {
    JsonValue record = JsonValue::object();
    record.set("description", m.description);
    record.set("id", m.id);
    record.set("isCompleted", m.isCompleted);
    record.set("currentAmount", m.currentAmount);
    record.set("requireAmount", m.requireAmount);
    record.set("goldReward", m.goldReward);
    // Enums are stored as their numbers, so reordering MissionType would change the meaning of
    // data already saved.
    record.set("missionType", static_cast<int>(m.missionType));
    record.set("rewardObject", static_cast<int>(m.rewardObject));
    return record;
}

/// A field of another kind makes the record undecodable, as a missing one does not.
bool readInt(const JsonValue& from, std::string_view key, int& into) {
    const JsonValue* at = from.find(key);
    if (!at || at->isNull()) return true;
    const auto value = at->asInt64();
    // Checked before narrowing, so 3000000000 fails the record instead of wrapping to a negative
    // int.
    if (!value || *value < std::int64_t{INT32_MIN} || *value > std::int64_t{INT32_MAX}) return false;
    into = static_cast<int>(*value);
    return true;
}

std::optional<Mission> missionFrom(const JsonValue& from) {
    if (!from.asObject()) return std::nullopt;
    Mission m;
    if (const JsonValue* text = from.find("description"); text && !text->isNull()) {
        if (!text->asString()) return std::nullopt;
        m.description = *text->asString();
    }
    if (const JsonValue* done = from.find("isCompleted"); done && !done->isNull()) {
        if (!done->asBool()) return std::nullopt;
        m.isCompleted = *done->asBool();
    }
    // Read as a plain int first, so that an unknown number can be refused before it becomes a
    // MissionType.
    int type = 0;
    if (!readInt(from, "id", m.id) || !readInt(from, "currentAmount", m.currentAmount) ||
        !readInt(from, "requireAmount", m.requireAmount) || !readInt(from, "goldReward", m.goldReward) ||
        !readInt(from, "missionType", type))
        return std::nullopt;
    if (type < 0 || type >= kMissionTypeCount) return std::nullopt;
    m.missionType = static_cast<MissionType>(type);
    return m;
}

bool listFrom(const JsonValue& record, std::string_view key, std::vector<Mission>& into) {
    const JsonValue* at = record.find(key);
    // No list is treated as an empty one, while a value that is not an array is an error.
    if (!at || at->isNull()) return true;
    const auto* items = at->asArray();
    if (!items) return false;
    for (const auto& each : *items) {
        auto mission = missionFrom(each);
        // Missions added before the bad one stay in `into`; fromJson drops them with its local
        // data.
        if (!mission) return false;
        into.push_back(std::move(*mission));
    }
    return true;
}

} // namespace

std::string MissionData::toJson() const {
    JsonValue record = JsonValue::object();
    JsonValue offered = JsonValue::array();
    // The namespace is spelled out because the member toJson hides the free function of that name.
    for (const auto& m : listMission) offered.push(velmora::toJson(m));
    JsonValue kept = JsonValue::array();
    for (const auto& m : mainMission) kept.push(velmora::toJson(m));
    record.set("listMission", std::move(offered));
    record.set("mainMission", std::move(kept));
    return record.dump();
}

std::optional<MissionData> MissionData::fromJson(std::string_view text) {
    const auto record = korvel::parseJson(text);
    if (!record || !record->asObject()) return std::nullopt;
    MissionData data;
    if (!listFrom(*record, "listMission", data.listMission) || !listFrom(*record, "mainMission", data.mainMission))
        return std::nullopt;
    return data;
}

} // namespace velmora
