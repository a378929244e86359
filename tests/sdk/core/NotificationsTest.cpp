/*
 * Writes a notification schedule into the assets, starts the SDK manager and checks what reaches
 * the plugin and which version is remembered. A schedule is sent when its version is newer than
 * the stored one, so prefs must carry over from one launch() to the next within a test. The last
 * test checks the parsing and grouping alone, without the fixture.
 */
#include "platform/io/Assets.h"
#include "sdk/core/NotifyObject.h"
#include "sdk/core/SDKManager.h"
#include "tests/sdk/core/SdkFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace korvel {
namespace {

constexpr const char* kSchedule = R"({"ver": 1, "data": [
    {"id": 1, "hour": 8, "minus": 5, "repeat": "daily", "titleNoti": "Say \"hi\"", "msgNoti": "Run!"},
    {"id": 2, "hour": 20, "minus": 30, "repeat": "daily", "titleNoti": "Spin", "msgNoti": "A free spin"}]})";

class Notifications : public testing::SdkFixture {
protected:
    // Replaces the schedule of an earlier call. Call it before launch(), which is when the file
    // gets read.
    void ship(const std::string& text) {
        std::filesystem::create_directories(assets.root() / "LocalNotify/Android");
        std::ofstream(assets.root() / "LocalNotify/Android/dataNotify.json") << text;
    }
    /// One start of the app as far as notifications go.
    void launch() {
        // The earlier manager is destroyed and a frame runs before the new one is spawned, so that
        // two never live side by side. Prefs and the plugin's records stay, as they would over a
        // restart.
        if (auto* previous = SDKManager::Instance.tryGet()) Object::destroy(Handle<Object>(&previous->object()));
        frame();
        auto& manager = spawn<SDKManager>("SDKManager");
        manager.IndexSceneLoading = 0;
        runFor(10.1);
    }
};

TEST_F(Notifications, AScheduleIsHandedOverOncePerVersion) {
    ship(kSchedule);
    launch();
    EXPECT_EQ(plugin.calls().count("setupEnviromentNotify"), 1u);
    ASSERT_EQ(plugin.schedules().size(), 1u);
    EXPECT_EQ(plugin.schedules()[0],
              R"([{"id":1,"hour":8,"minus":5,"repeat":"daily","titleNoti":"Say \"hi\"","msgNoti":"Run!"},)"
              R"({"id":2,"hour":20,"minus":30,"repeat":"daily","titleNoti":"Spin","msgNoti":"A free spin"}])");
    EXPECT_EQ(prefs.getInt("mem_ver_data_noti", 0), 1);
    // The second start prepares the environment again, but version 1 is already stored, so no
    // second schedule goes out.
    launch();
    EXPECT_EQ(plugin.calls().count("setupEnviromentNotify"), 2u);
    EXPECT_EQ(plugin.schedules().size(), 1u);
}

TEST_F(Notifications, AFailedHandOverIsTriedAgainAtTheNextStart) {
    ship(kSchedule);
    plugin.failMethod("setupPushNotify");
    launch();
    // The version stays unstored after a failure, which leaves the schedule new for the next
    // start.
    EXPECT_EQ(prefs.getInt("mem_ver_data_noti", 0), 0);
    EXPECT_EQ(log.count(LogLevel::Exception), 1);
}

TEST_F(Notifications, MissingEmptyOrOldSchedulesSendNothing) {
    const struct {
        const char* text;
        int storedVersion;
    } cases[] = {{"", 0}, {"not json", 0}, {R"({"ver": 0, "data": []})", 0}, {R"({"ver": 3})", 3}};
    // The rows share their prefs, so the one that stores 3 comes last. It has no data and sends
    // nothing, yet its version is remembered.
    for (const auto& [text, storedVersion] : cases) {
        ship(text);
        launch();
        EXPECT_TRUE(plugin.schedules().empty()) << text;
        EXPECT_EQ(prefs.getInt("mem_ver_data_noti", 0), storedVersion) << text;
    }
}

TEST(NotifyObject, GroupsByTimeFirstOneWins) {
    const auto schedule = NotifyObject::fromJson(
        R"({"ver":1,"data":[{"id":1,"hour":8,"minus":5},{"id":2,"hour":8,"minus":5},{"id":3,"hour":9,"minus":0}]})");
    ASSERT_TRUE(schedule);
    const auto groups = schedule->getGroupNoti();
    // Ids 1 and 2 both fall on 08:05 and make one group, which keeps id 1.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first, "08:05");
    EXPECT_EQ(groups[0].second.id, 1);
    EXPECT_EQ(groups[1].first, "09:00");
    EXPECT_EQ(NotifyObject{}.data2String(), "");
}

} // namespace
} // namespace korvel
