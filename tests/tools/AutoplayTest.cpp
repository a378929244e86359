#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/RunLayers.h"
#include "platform/core/Json.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Templates.h"
#include "sdk/core/GameRes.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace korvel;

/// Wins the level when the runner reaches it, as a finish would.
class FinishLine final : public Component {
public:
    void onTriggerEnter(Collider& other) override {
        if (!m_done && other.object().compareTag("Player") && GameManager::Instance) {
            m_done = true;
            GameManager::Instance->WinGame(0.5f);
        }
    }

private:
    bool m_done = false;
};

Templates::Builder gate(std::string tag) {
    return [tag](Object& root) {
        root.setTag(tag);
        auto& box = root.add<BoxCollider>();
        box.setSize({8, 2, 0.4f});
        box.setCenter({0, 1, 0});
        box.setTrigger(true);
    };
}

std::string mapOf(const std::vector<std::pair<std::string, float>>& objects) {
    JsonValue map = JsonValue::object();
    JsonValue& list = map.set("m_ListObjects", JsonValue::array());
    for (const auto& [name, z] : objects) {
        JsonValue record = JsonValue::object();
        record.set("nameObject", name);
        for (const char* key : {"posX", "posY", "rotX", "rotY", "rotZ"}) record.set(key, 0.0);
        record.set("posZ", static_cast<double>(z));
        for (const char* key : {"scaX", "scaY", "scaZ"}) record.set(key, 1.0);
        list.push(record.dump());
    }
    map.set("m_ListDoor", JsonValue::array());
    map.set("m_ListTrollItem", JsonValue::array());
    return map.dump();
}

class Autoplay : public ::testing::Test {
protected:
    korvel::testing::TestApp app;

    explicit Autoplay() {
        Templates::add("Ground", [](Object& root) {
            root.setLayer(kGroundLayer);
            auto& box = root.add<BoxCollider>();
            box.setSize({8, 1, 400});
            box.setCenter({0, -0.5f, 150});
        });
        Templates::add("DeadZone", gate("Dead"));
        Templates::add("TutStart", gate("TutStart"));
        Templates::add("FinishLine", [](Object& root) {
            gate("IsFinishLine")(root);
            root.add<FinishLine>();
        });
    }
    ~Autoplay() override { LoadMap::setMapSource(nullptr); }

    void level(std::string text) {
        LoadMap::setMapSource([text](std::string_view path) -> std::optional<std::string> {
            if (path == "Map/Map 1") return text;
            return std::nullopt;
        });
    }
};

TEST_F(Autoplay, RunsIntoHarmAndReportsTheLoss) {
    level(mapOf({{"Ground", 0}, {"DeadZone", 6}}));
    app.run("autoplay\n");
    EXPECT_EQ(app.output(), "lost\n");
}

TEST_F(Autoplay, AnswersTheHoldHintAndReachesTheWin) {
    korvel::testing::LogCapture log;
    level(mapOf({{"Ground", 0}, {"TutStart", 4}, {"FinishLine", 20}}));
    app.run("autoplay\n");
    EXPECT_EQ(app.output(), "won\n");
    int resumed = 0; // the hint stops the game until it is tapped
    for (const auto& line : log.lines()) resumed += line.text.starts_with("korvelsdk: timescale13=");
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 2);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 2 + 1); // the new level plus the first cube's square
}

} // namespace
} // namespace velmora
