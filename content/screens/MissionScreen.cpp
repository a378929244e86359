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
constexpr glm::vec2 kRowSize{620, 96};
constexpr float kRowPitch = 102;
constexpr float kFirstRowY = 310;
/// The card keeps clear of the gold counter above it and of the banner below it.
constexpr glm::vec2 kCardSize{680, 940};
constexpr float kCardY = -10;
constexpr Color kRowColor{0xF5 / 255.0f, 0xE9 / 255.0f, 0xD3 / 255.0f, 1};
constexpr Color kBarTrack{0xD9 / 255.0f, 0xCB / 255.0f, 0xB2 / 255.0f, 1};
constexpr Color kRewardPill{0xFF / 255.0f, 0xE0 / 255.0f, 0x8A / 255.0f, 1};

/// The item pictures, in MissionType order.
constexpr const char* kItemEmoji[kMissionTypeCount] = {"🚲", "🏍️", "🚗", "🏎️", "🏡", "🏰", "🛋️", "🔊"};

/// A colour emoji as a picture, without the outline that text over the world has.
Text& emojiPicture(Handle<Object> parent, const char* emoji, float size) {
    Text& picture = label("Item", parent, emoji, size, {size * 1.3f, size * 1.3f});
    picture.setOutlineWidth(0);
    picture.setRaycastTarget(false);
    return picture;
}

/// The row's item: every type's picture on a white plate, the row showing its own mission's.
void itemPicture(MissionItemUI& item, Handle<Object> row) {
    RectTransform& plate = place("Picture", row, {78, 78}, {0.5f, 0.5f}, {-260, 0});
    shape(plate, color::kCard, 39).setRaycastTarget(false);
    for (const char* emoji : kItemEmoji) {
        Text& picture = emojiPicture(plate.object(), emoji, 54);
        picture.object().setActive(false);
        item.pictures.emplace_back(picture.object());
    }
}

void missionRow(Handle<Object> holder, int k) {
    RectTransform& row = place("Mission" + std::to_string(k), holder, kRowSize, {0.5f, 0.5f},
                               {0, kFirstRowY - kRowPitch * static_cast<float>(k)});
    shape(row, kRowColor, 26).setRaycastTarget(false);
    auto& item = row.object().add<MissionItemUI>();
    itemPicture(item, row.object());
    Text& description = label("descriptionText", row.object(), "Collect", 28, {300, 40}, {-55, 18}, Ink::OnCard);
    description.setAlignment(TextAnchor::MiddleLeft);
    description.setShrinkToFit(true);
    item.descriptionText = description;

    RectTransform& track = place("Track", row.object(), {300, 32}, {0.5f, 0.5f}, {-55, -20});
    shape(track, kBarTrack, 16).setRaycastTarget(false);
    RectTransform& fill = place("process", track.object(), {300, 32});
    Image& bar = shape(fill, color::kGo, 16);
    bar.setRaycastTarget(false);
    bar.setType(Image::Type::Filled);
    bar.setFillMethod(Image::FillMethod::Horizontal);
    item.process = bar;
    item.processText = label("processText", track.object(), "0/0", 26, {280, 32});

    // The reward waits in a gold pill at the row's end; the claim button takes its place once the target is met.
    RectTransform& reward = place("Reward", row.object(), {160, 76}, {1, 0.5f}, {-92, 0});
    shape(reward, kRewardPill, 38).setRaycastTarget(false);
    iconImage("Coin", reward.object(), "coin", 52, {-44, 0});
    Text& gold = label("textGoldReward", reward.object(), "0", 32, {90, 50}, {26, 0}, Ink::OnCard);
    gold.setAlignment(TextAnchor::MiddleLeft);
    gold.setShrinkToFit(true);
    item.textGoldReward = gold;

    item.claimBtn = &fatButton("claimBtn", row.object(), {196, 88}, {1, 0.5f}, {-106, 4}, color::kGo, "coin", "CLAIM");
}

/// The picture that flies from the middle of the screen to the missions button when an item is counted.
void collectIcon(MissionController& controller, UIController& ui, Handle<Object> canvas) {
    RectTransform& icon = place("CollectIcon", canvas, {220, 220}, {0.5f, 0.5f}, {0, 120});
    for (const char* emoji : kItemEmoji) {
        Text& picture = emojiPicture(icon.object(), emoji, 170);
        picture.object().setActive(false);
        controller.images.emplace_back(picture.object());
    }
    if (auto* missions = ui.m_BtnMission.tryGet()) controller.endPos = missions->object();
}

} // namespace

void buildMissions(UIController& ui, Handle<Object> canvas) {
    RectTransform& panel = stretched("missionPanel", canvas);
    dim(panel.object());
    RectTransform& board = card("Board", panel.object(), kCardSize, {0, kCardY});
    label("Title", board.object(), "MISSIONS", 58, {440, 80}, {0, kCardSize.y / 2 - 56}, Ink::OnCard);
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
