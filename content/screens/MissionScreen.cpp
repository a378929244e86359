#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/screens/MissionController.h"
#include "game/screens/MissionItemUI.h"
#include "game/screens/MissionPanel.h"
#include "game/screens/UIController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace velmora::screens {

using namespace korvel;

namespace {

constexpr int kRows = static_cast<int>(MissionController::kMostOpen);
constexpr glm::vec2 kRowSize{620, 98};
constexpr float kRowPitch = 106;
constexpr float kFirstRowY = 330;
constexpr Color kRowColor{0xF5 / 255.0f, 0xE9 / 255.0f, 0xD3 / 255.0f, 1};
constexpr Color kBarTrack{0xD9 / 255.0f, 0xCB / 255.0f, 0xB2 / 255.0f, 1};

/// The item pictures, in MissionType order.
constexpr const char* kItemEmoji[kMissionTypeCount] = {"🚲", "🏍️", "🚗", "🏎️", "🏡", "🏰", "🛋️", "🔊"};

void missionRow(Handle<Object> holder, int k) {
    RectTransform& row = place("Mission" + std::to_string(k), holder, kRowSize, {0.5f, 0.5f},
                               {0, kFirstRowY - kRowPitch * static_cast<float>(k)});
    shape(row, kRowColor, 26).setRaycastTarget(false);
    auto& item = row.object().add<MissionItemUI>();
    Text& description = label("descriptionText", row.object(), "Collect", 30, {290, 44}, {-150, 20}, Ink::OnCard);
    description.setAlignment(TextAnchor::MiddleLeft);
    item.descriptionText = description;

    RectTransform& track = place("Track", row.object(), {290, 34}, {0.5f, 0.5f}, {-150, -22});
    shape(track, kBarTrack, 15).setRaycastTarget(false);
    RectTransform& fill = place("process", track.object(), {290, 34});
    Image& bar = shape(fill, color::kGo, 15);
    bar.setRaycastTarget(false);
    bar.setType(Image::Type::Filled);
    bar.setFillMethod(Image::FillMethod::Horizontal);
    item.process = bar;
    item.processText = label("processText", track.object(), "0/0", 28, {280, 34});

    RectTransform& reward = place("Reward", row.object(), {150, 60}, {0.5f, 0.5f}, {75, 0});
    iconImage("Coin", reward.object(), "coin", 50, {-46, 0});
    Text& gold = label("textGoldReward", reward.object(), "0", 32, {96, 50}, {26, 0}, Ink::OnCard);
    gold.setAlignment(TextAnchor::MiddleLeft);
    item.textGoldReward = gold;

    item.claimBtn = &fatButton("claimBtn", row.object(), {150, 78}, {1, 0.5f}, {-84, 4}, color::kGo, "", "CLAIM");
}

/// The picture that flies from the middle of the screen to the missions button when an item is counted.
void collectIcon(MissionController& controller, UIController& ui, Handle<Object> canvas) {
    RectTransform& icon = place("CollectIcon", canvas, {220, 220}, {0.5f, 0.5f}, {0, 120});
    for (const char* emoji : kItemEmoji) {
        Text& picture = label("Item", icon.object(), emoji, 170, {220, 220});
        picture.setOutlineWidth(0);
        picture.object().setActive(false);
        controller.images.emplace_back(picture.object());
    }
    if (auto* missions = ui.m_BtnMission.tryGet()) controller.endPos = missions->object();
}

} // namespace

void buildMissions(UIController& ui, Handle<Object> canvas) {
    RectTransform& panel = stretched("missionPanel", canvas);
    dim(panel.object());
    RectTransform& board = card("Board", panel.object(), {680, 990}, {0, -35});
    label("Title", board.object(), "MISSIONS", 58, {440, 80}, {0, 430}, Ink::OnCard);
    RectTransform& holder = stretched("holderItem", board.object());
    for (int k = 0; k < kRows; ++k) missionRow(holder.object(), k);
    auto& screen = panel.object().add<MissionPanel>();
    screen.holderItem = holder.object();
    screen.closeBtn = &fatButton("closeBtn", board.object(), {92, 92}, {1, 1}, {-58, -58}, color::kDanger, "close", "");
    panel.object().setActive(false);
    ui.missionPanel = panel.object();

    Handle<Object> holderObject = Object::create("MissionController");
    auto& controller = holderObject->add<MissionController>();
    collectIcon(controller, ui, canvas);
    screen.missionController = controller;
}

} // namespace velmora::screens
