#pragma once
// The records of a map file or stage chunk: three lists of JSON texts, each the record of one placed object, door or
// troll trap. A missing key leaves its field at 0, false or empty.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {
class Object;
}

namespace velmora {

struct ObjectSave {
    std::string nameObject;
    float posX = 0, posY = 0, posZ = 0;
    float rotX = 0, rotY = 0, rotZ = 0;
    float scaX = 0, scaY = 0, scaZ = 0;

    /// The template's name: the text before the first blank ("Ground (3)" is "Ground").
    [[nodiscard]] std::string templateName() const;
    [[nodiscard]] glm::vec3 GetPosition() const { return {posX, posY, posZ}; }
    // The authoring tools keep this spelling.
    [[nodiscard]] glm::quat GetRotaion() const;
    [[nodiscard]] glm::vec3 GetScale() const { return {scaX, scaY, scaZ}; }
    /// From an object's name, world position, world Euler angles and local scale.
    void Set(const korvel::Object& object);
    /// From an object's name, local position, local Euler angles and local scale.
    void SetLocal(const korvel::Object& object);

private:
    void fillFrom(const std::string& name, glm::vec3 position, glm::vec3 degrees, glm::vec3 scale);
};

struct Door : ObjectSave {
    std::string nameItem;
};

struct TrollItemSave : ObjectSave {
    bool isTroll = false;
    int trollType = 0;
};

struct MapSaving {
    std::vector<std::string> m_ListObjects;
    std::vector<std::string> m_ListDoor;
    std::vector<std::string> m_ListTrollItem;

    /// Nothing when the text is not a JSON object.
    static std::optional<MapSaving> parse(std::string_view text);
};

/// One record's text, read; nothing (and a logged error naming it) when it is not a JSON object.
std::optional<ObjectSave> parseObjectSave(std::string_view text);
std::optional<Door> parseDoor(std::string_view text);
std::optional<TrollItemSave> parseTrollItemSave(std::string_view text);

} // namespace velmora
