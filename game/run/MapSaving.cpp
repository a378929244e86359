/*
 * Reads map text in two stages. MapSaving::parse opens the outer object and copies out three lists
 * of strings, and each string is itself JSON that parseObjectSave, parseDoor or parseTrollItemSave
 * parses later. A malformed record therefore costs only itself, not the whole map. Going the other
 * way, Set and SetLocal fill a record from a live object.
 */
#include "game/run/MapSaving.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace velmora {

using namespace korvel;

namespace {

// Gives 0 both for a missing key and for a value that does not read as a number. That holds for
// scale too: a record without scaX gets a scale of 0 on that axis, not 1.
float number(const JsonValue& record, std::string_view key) {
    const JsonValue* value = record.find(key);
    if (!value) return 0;
    return static_cast<float>(value->asDouble().value_or(0));
}

std::string text(const JsonValue& record, std::string_view key) {
    const JsonValue* value = record.find(key);
    // Points into the parsed record, so the return below copies the string out before the record
    // goes away.
    const std::string* found = value ? value->asString() : nullptr;
    return found ? *found : std::string();
}

std::vector<std::string> texts(const JsonValue& record, std::string_view key) {
    std::vector<std::string> out;
    const JsonValue* value = record.find(key);
    const auto* list = value ? value->asArray() : nullptr;
    if (!list) return out;
    // Entries that are not strings are dropped without a log, so an index in the result can differ
    // from the index in the file.
    for (const auto& each : *list)
        if (const std::string* s = each.asString()) out.push_back(*s);
    return out;
}

std::optional<JsonValue> readObject(std::string_view source, std::string_view what) {
    auto parsed = parseJson(source);
    if (!parsed || parsed->kind() != JsonValue::Kind::Object) {
        // Only the first 80 bytes are quoted, to keep a long record from flooding the log; substr
        // clamps, so shorter text is fine.
        Log::error("map: unreadable {} record: {}", what, source.substr(0, 80));
        return std::nullopt;
    }
    return parsed;
}

void fill(ObjectSave& out, const JsonValue& record) {
    out.nameObject = text(record, "nameObject");
    out.posX = number(record, "posX");
    out.posY = number(record, "posY");
    out.posZ = number(record, "posZ");
    out.rotX = number(record, "rotX");
    out.rotY = number(record, "rotY");
    out.rotZ = number(record, "rotZ");
    out.scaX = number(record, "scaX");
    out.scaY = number(record, "scaY");
    out.scaZ = number(record, "scaZ");
}

/// A record of the placed-object keys plus what `extra` reads of its own kind.
template <class Record, class Extra>
std::optional<Record> parseRecord(std::string_view source, std::string_view what, Extra extra) {
    auto record = readObject(source, what);
    if (!record) return std::nullopt;
    Record out;
    fill(out, *record);
    // Runs after the shared keys are filled, and only for a valid object, so the callback need not
    // check the record's kind.
    extra(out, *record);
    return out;
}

} // namespace

std::string ObjectSave::templateName() const {
    // Without a blank, find gives npos and substr keeps the whole name; a name that starts with a
    // blank yields an empty template name.
    return nameObject.substr(0, nameObject.find(' '));
}

glm::quat ObjectSave::GetRotaion() const {
    return euler::toQuat({rotX, rotY, rotZ});
}

// Overwrites every placed-object field but leaves those of a derived record, such as a door's
// nameItem, as they were.
void ObjectSave::fillFrom(const std::string& name, glm::vec3 position, glm::vec3 degrees, glm::vec3 scale) {
    nameObject = name;
    posX = position.x, posY = position.y, posZ = position.z;
    rotX = degrees.x, rotY = degrees.y, rotZ = degrees.z;
    scaX = scale.x, scaY = scale.y, scaZ = scale.z;
}

void ObjectSave::Set(const Object& object) {
    const Transform& t = object.transform();
    fillFrom(object.name(), t.position(), t.eulerAngles(), t.localScale());
}

void ObjectSave::SetLocal(const Object& object) {
    const Transform& t = object.transform();
    fillFrom(object.name(), t.localPosition(), t.localEulerAngles(), t.localScale());
}

std::optional<MapSaving> MapSaving::parse(std::string_view source) {
    auto parsed = parseJson(source);
    // Unlike the record parsers, this logs nothing, so reporting an unreadable map is left to the
    // caller.
    if (!parsed || parsed->kind() != JsonValue::Kind::Object) return std::nullopt;
    MapSaving map;
    map.m_ListObjects = texts(*parsed, "m_ListObjects");
    map.m_ListDoor = texts(*parsed, "m_ListDoor");
    map.m_ListTrollItem = texts(*parsed, "m_ListTrollItem");
    return map;
}

std::optional<ObjectSave> parseObjectSave(std::string_view source) {
    return parseRecord<ObjectSave>(source, "object", [](ObjectSave&, const JsonValue&) {});
}

std::optional<Door> parseDoor(std::string_view source) {
    return parseRecord<Door>(source, "door",
                             [](Door& out, const JsonValue& record) { out.nameItem = text(record, "nameItem"); });
}

std::optional<TrollItemSave> parseTrollItemSave(std::string_view source) {
    return parseRecord<TrollItemSave>(source, "troll", [](TrollItemSave& out, const JsonValue& record) {
        // A missing key keeps the member's default, and a value of the wrong kind falls back to
        // the same false or 0.
        if (const JsonValue* v = record.find("isTroll")) out.isTroll = v->asBool().value_or(false);
        if (const JsonValue* v = record.find("trollType")) out.trollType = v->toInt32().value_or(0);
    });
}

} // namespace velmora
