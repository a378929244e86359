#include "content/Content.h"
#include "game/run/track/ObjectItem.h"
#include "platform/animation/AnimatorControllers.h"
#include "platform/animation/Animators.h"
#include "platform/animation/Tweens.h"
#include "platform/scene/Templates.h"
#include "tests/content/LevelMaps.h"
#include "tests/content/RegisteredContent.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <map>

namespace velmora {
namespace {

using namespace korvel;

constexpr float kRunSpeed = 5;

class Levels : public korvel::testing::EngineFixture {
protected:
    Tweens tweens{engine};
    Animators animators{engine};
    testing::RegisteredContent content;

    /// The money a template's pick-up gives or takes; 0 for what is not a pick-up.
    int moneyOf(const std::string& templ) {
        if (auto known = m_money.find(templ); known != m_money.end()) return known->second;
        auto object = Templates::instantiate(templ);
        const int money = object->get<ObjectItem>() ? object->get<ObjectItem>()->moneyUpdate : 0;
        Object::destroy(object);
        return m_money[templ] = money;
    }

    std::map<std::string, int> m_money;
};

/// The length of the route from the start through its corners to the finish marker.
float routeLength(const std::vector<ObjectSave>& records) {
    float length = 0;
    glm::vec2 from{0, 0};
    for (const auto& r : records) {
        const std::string name = r.templateName();
        if (name != "TurnLeft" && name != "TurnRight" && name != "IsWin") continue;
        length += std::abs(r.posX - from.x) + std::abs(r.posZ - from.y);
        from = {r.posX, r.posZ};
    }
    return length;
}

TEST_F(Levels, LastBetweenTwentyFiveAndSixtySecondsAndOfferTheirMoney) {
    // Enough for the billionaire's power bar from level 5, and for the top of the ramp from level 12, once climbs
    // have taken their share.
    auto atLeast = [](int level) { return level < 5 ? 1000 : level < 12 ? 2400 : 2900; };
    for (int level = 1; level <= testing::kLevels; ++level) {
        const auto map = testing::loadLevelMap(level);
        ASSERT_TRUE(map) << level;
        const auto records = testing::recordsOf(*map);
        // The road, up to the ramp; the flight and the walk to the win screen come on top.
        const float seconds = routeLength(records) / kRunSpeed;
        EXPECT_GE(seconds, 25) << "level " << level;
        EXPECT_LE(seconds, 60) << "level " << level;
        int offered = 0;
        for (const auto& r : records) offered += std::max(0, moneyOf(r.templateName()));
        EXPECT_GE(offered, atLeast(level)) << "level " << level;
    }
}

TEST_F(Levels, TheFirstTeachesTheHoldBeforeEveryCrateAndHasNothingDeadly) {
    const auto map = testing::loadLevelMap(1);
    ASSERT_TRUE(map);
    const auto records = testing::recordsOf(*map);
    for (const auto& r : records) {
        const std::string name = r.templateName();
        for (const char* deadly : {"Trap", "Lava", "ATM", "HotBG", "Debt", "Troll"})
            EXPECT_NE(name.rfind(deadly, 0), 0u) << r.nameObject << " can end the first level";
        if (name != "Box") continue;
        bool hinted = false;
        for (const auto& h : records)
            if (h.templateName() == "HoldHint") {
                const float ahead = std::abs(r.posX - h.posX) + std::abs(r.posZ - h.posZ);
                if (ahead > 0 && ahead <= 10) hinted = true;
            }
        EXPECT_TRUE(hinted) << r.nameObject << " has no hold hint just before it";
    }
    EXPECT_GE(map->m_ListObjects.size(), 20u);
}

} // namespace
} // namespace velmora
