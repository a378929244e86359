#pragma once
// A game scene of the run on the virtual clock, with the real physics, tweens, animators and preferences, the SDK's
// level reports and analytics queue, a small set of track templates, and maps held in memory.

#include "content/run/RunObjects.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "platform/animation/Animators.h"
#include "platform/animation/Tweens.h"
#include "platform/audio/SilentAudio.h"
#include "platform/io/Prefs.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "sdk/core/SdkPlatform.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <map>
#include <string>
#include <vector>

namespace velmora::testing {

/// A box collider on an object, for the test templates of the run.
korvel::BoxCollider& box(korvel::Object& object, glm::vec3 size, glm::vec3 center, bool trigger);

/// One placed object of a map written in a test: template name, position and yaw.
struct Placed {
    std::string name;
    glm::vec3 position{0};
    float yaw = 0;
    glm::vec3 scale{1};
};

/// The text of a map file with these objects (and, optionally, troll and door records).
std::string mapText(const std::vector<Placed>& objects, const std::vector<std::string>& trollRecords = {},
                    const std::vector<std::string>& doorRecords = {});
std::string trollRecord(const Placed& placed, bool isTroll, int trollType);
std::string doorRecord(const Placed& placed, const std::string& label);

class RunFixture : public korvel::testing::EngineFixture {
protected:
    RunFixture();
    ~RunFixture() override;

    /// Builds the scene and runs its first frames. Set maps and prefs before.
    void startScene();
    /// Makes the scene's objects inside the caller's build scope, so that the test can wire them first.
    void startSceneObjects();
    /// A straight road from the origin with these objects on it, as level `level`'s fixed map.
    void setMap(int level, const std::vector<Placed>& objects);

    PlayerController& runner() { return *m_objects.runner; }
    RunObjects& objects() { return m_objects; }
    GameManager& game() { return *GameManager::Instance; }
    LoadMap& map() { return *LoadMap::Instance; }
    [[nodiscard]] std::vector<std::string> events() const;
    /// Presses and holds the play control.
    void press() { runner().BtnJumpDown(); }
    void release() { runner().BtnJumpUp(); }
    /// Presses and releases at once: runs without a money jump.
    void tap() {
        press();
        release();
    }
    [[nodiscard]] int notes() { return static_cast<int>(runner().m_ListMoney.size()); }
    /// Steps frames until the condition holds, for at most `seconds` of game time; false when it never did.
    bool runUntil(const std::function<bool()>& condition, double seconds = 10);

    /// How many log lines contain the text.
    [[nodiscard]] int logged(std::string_view part) const;
    /// What the sound device was asked to play, by clip file.
    [[nodiscard]] std::vector<std::string> played() const;

    std::map<std::string, std::string> maps;
    /// Every map path the builder asked for, in order.
    std::vector<std::string> requested;

private:
    korvel::testing::LogCapture m_log;
    korvel::Prefs m_prefs;
    korvel::SilentAudio m_audio;
    korvel::SdkPlatform m_sdk;
    korvel::Tweens m_tweens{engine};
    korvel::Animators m_animators{engine};
    korvel::PhysicsWorld m_physics;
    RunObjects m_objects;
};

} // namespace velmora::testing
