#pragma once
// A level made up in a test: a list of template names along +Z as the map data holds them, a plain ground under it
// and a line that wins the level, so that a driven run meets exactly what the test places.

#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/RunLayers.h"
#include "platform/core/Json.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Templates.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::testing {

/// Wins the level when the runner reaches it, as a finish would.
class FinishLine final : public korvel::Component {
public:
    void onTriggerEnter(korvel::Collider& other) override {
        if (!m_done && other.object().compareTag("Player") && GameManager::Instance) {
            m_done = true;
            GameManager::Instance->WinGame(0.5f);
        }
    }

private:
    bool m_done = false;
};

/// A trigger across the road, tagged.
inline korvel::Templates::Builder gate(std::string tag) {
    return [tag](korvel::Object& root) {
        root.setTag(tag);
        auto& box = root.add<korvel::BoxCollider>();
        box.setSize({8, 2, 0.4f});
        box.setCenter({0, 1, 0});
        box.setTrigger(true);
    };
}

/// Registers "Ground" (400 units of plain road) and "FinishLine".
inline void addGroundAndFinishLine() {
    korvel::Templates::add("Ground", [](korvel::Object& root) {
        root.setLayer(kGroundLayer);
        auto& box = root.add<korvel::BoxCollider>();
        box.setSize({8, 1, 400});
        box.setCenter({0, -0.5f, 150});
    });
    korvel::Templates::add("FinishLine", [](korvel::Object& root) {
        gate("IsFinishLine")(root);
        root.add<FinishLine>();
    });
}

/// A map record of a template placed at that distance along +Z.
inline korvel::JsonValue recordAt(const std::string& name, float z) {
    korvel::JsonValue record = korvel::JsonValue::object();
    record.set("nameObject", name);
    for (const char* key : {"posX", "posY", "rotX", "rotY", "rotZ"}) record.set(key, 0.0);
    record.set("posZ", static_cast<double>(z));
    for (const char* key : {"scaX", "scaY", "scaZ"}) record.set(key, 1.0);
    return record;
}

/// An armed troll trap of that type, for the troll list of a map.
struct ArmedTrap {
    std::string name;
    float z;
    int type;
};

/// The map data of templates placed at these distances along +Z, and of armed troll traps.
inline std::string mapOf(const std::vector<std::pair<std::string, float>>& objects,
                         const std::vector<ArmedTrap>& traps = {}) {
    korvel::JsonValue map = korvel::JsonValue::object();
    korvel::JsonValue& list = map.set("m_ListObjects", korvel::JsonValue::array());
    for (const auto& [name, z] : objects) list.push(recordAt(name, z).dump());
    map.set("m_ListDoor", korvel::JsonValue::array());
    korvel::JsonValue& trolls = map.set("m_ListTrollItem", korvel::JsonValue::array());
    for (const auto& trap : traps) {
        korvel::JsonValue record = recordAt(trap.name, trap.z);
        record.set("isTroll", true);
        record.set("trollType", trap.type);
        trolls.push(record.dump());
    }
    return map.dump();
}

/// Level 1 becomes this map until the next call; pass nothing to go back to the real maps.
inline void playLevelOne(std::optional<std::string> map) {
    if (!map) {
        LoadMap::setMapSource(nullptr);
        return;
    }
    LoadMap::setMapSource([text = *map](std::string_view path) -> std::optional<std::string> {
        if (path == "Map/Map 1") return text;
        return std::nullopt;
    });
}

} // namespace velmora::testing
