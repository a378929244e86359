#pragma once
// A finish staged on a short straight road in the real app: the map, and a player who answers what the finish asks
// (the power bar's option, the second choice, the building board, the fight) as a test row says.

#include "content/finish/FinishNames.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/finish/PowerBar.h"
#include "game/screens/UIController.h"
#include "platform/core/Json.h"
#include "platform/scene/Object.h"
#include "tests/support/TestApp.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

namespace velmora::testing {

/// A straight road with `extra` at z 20 (when given) and the finish at z 40.
inline std::string finishMap(const char* extra) {
    korvel::JsonValue map = korvel::JsonValue::object();
    korvel::JsonValue& list = map.set("m_ListObjects", korvel::JsonValue::array());
    auto add = [&](const std::string& name, float z) {
        korvel::JsonValue record = korvel::JsonValue::object();
        record.set("nameObject", name);
        for (const char* key : {"posX", "posY", "rotX", "rotY", "rotZ"}) record.set(key, 0.0);
        record.set("posZ", static_cast<double>(z));
        for (const char* key : {"scaX", "scaY", "scaZ"}) record.set(key, 1.0);
        list.push(record.dump());
    };
    for (int i = 0; i < 5; ++i) add(i == 0 ? "Ground" : fmt::format("Ground ({})", i), -5.0f + 10.0f * i);
    if (extra) add(extra, 20);
    add("IsWin", 40);
    add("SUPERFINISH", 40);
    map.set("m_ListDoor", korvel::JsonValue::array());
    map.set("m_ListTrollItem", korvel::JsonValue::array());
    return map.dump();
}

enum class Pick { None, Kiss, Style, Dance };

/// A finish to stage, and how it ends.
struct Ending {
    const char* name;
    int money;       // sets the status: 600 POOR, 1200 DECENT, 2500 BILLIONAIRE
    int notes;       // how far up the ramp: 30 lands low, 300 reaches the top
    const char* map; // a record before the finish, or none
    Pick pick;       // the power bar's option
    int second;      // the second choice, 1 to 10
    bool punch;      // taps during a fight
    bool won;
};

/// Every finish: the partner, the billionaire's options and second choices, the board, the fight and the gate.
inline constexpr Ending kEndings[] = {
    {"sad stop", 600, 30, nullptr, Pick::None, 0, false, true},
    {"proposal", 1200, 30, nullptr, Pick::None, 0, false, true},
    {"tour, kiss", 2500, 30, nullptr, Pick::Kiss, 0, false, true},
    {"tour, samba", 2500, 30, nullptr, Pick::Dance, 0, false, true},
    {"second choice 1", 2500, 30, nullptr, Pick::Style, 1, false, true},
    {"second choice 2", 2500, 30, nullptr, Pick::Style, 2, false, true},
    {"second choice 3", 2500, 30, nullptr, Pick::Style, 3, false, true},
    {"second choice 4", 2500, 30, nullptr, Pick::Style, 4, false, true},
    {"second choice 5", 2500, 30, nullptr, Pick::Style, 5, false, true},
    {"second choice 6", 2500, 30, nullptr, Pick::Style, 6, false, true},
    {"second choice 7", 2500, 30, nullptr, Pick::Style, 7, false, true},
    {"second choice 8", 2500, 30, nullptr, Pick::Style, 8, false, true},
    {"second choice 9", 2500, 30, nullptr, Pick::Style, 9, false, true},
    {"second choice 10", 2500, 30, nullptr, Pick::Style, 10, false, true},
    {"building board", 1200, 300, nullptr, Pick::None, 0, false, true},
    {"fight won", 1200, 30, kFightArenaTemplate, Pick::None, 0, true, true},
    {"fight lost", 1200, 30, kFightArenaTemplate, Pick::None, 0, false, false},
    {"review gate passed", 2500, 30, kReviewGateTemplate, Pick::None, 0, false, true},
    {"review gate failed", 600, 30, kReviewGateTemplate, Pick::None, 0, false, false},
};

inline bool shownNow(std::string_view name) {
    const auto object = korvel::Object::find(name);
    return object && object->activeInHierarchy();
}

/// Builds the staged level and starts it with that much money (which sets the status) and that many notes (how far
/// up the ramp the runner flies).
inline void startFinish(korvel::testing::TestApp& app, const char* extra, int money, int notes) {
    const std::string text = finishMap(extra);
    LoadMap::setMapSource([text](std::string_view) -> std::optional<std::string> { return text; });
    GameManager::Instance->Restart();
    app.run("until m_TapToPlay\ntap m_TapToPlay\n");
    auto& runner = *GameManager::Instance->player;
    runner.UpdateMoney(money);
    for (int i = 0; i < notes; ++i) runner.addNote();
}

/// Answers what the finish asks now; true when it did something.
inline bool answerFinish(korvel::testing::TestApp& app, const Ending& row) {
    auto* ui = UIController::Instance.tryGet();
    if (row.pick != Pick::None && ui->powerBar->activeInHierarchy()) {
        auto* bar = ui->powerBar->get<PowerBar>();
        if (bar->m_IsStop == 0) {
            // Set where the needle is and where it goes; the tap lands two frames later.
            bar->currentPoint = row.pick == Pick::Kiss ? -70.0f : row.pick == Pick::Dance ? -40.0f : 0.0f;
            bar->isRight = true;
            app.run("tap StopRotate\n");
            return true;
        }
    }
    if (row.second && ui->chooseOt2->activeInHierarchy()) {
        app.run(fmt::format("tap ChooseOpt{}\n", row.second));
        return true;
    }
    if (shownNow("DoneClick")) {
        app.run("press 0.5 0.74\nmove 0.5 0.66\nwait 2\nrelease\ntap DoneClick\n");
        return true;
    }
    if (row.punch && shownNow("battlePanel")) {
        app.run("press 0.5 0.7\nrelease\nwait 0.2\n");
        return true;
    }
    return false;
}

} // namespace velmora::testing
