#pragma once
// The estate screen: opens behind clouds with its own music, hands the way back to the menu once the tutorial's
// first upgrade is done, switches between the upgrade and the view mode, and offers a free upgrade for an ad.
// It sits on a child of the pooled "Building" template and hands that root back to the pool when it closes.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace korvel {
class Button;
class RectTransform;
class Text;
} // namespace korvel

namespace velmora {

class Item;

class BuildingScreen final : public korvel::Component {
public:
    static inline korvel::Handle<BuildingScreen> Instance;
    /// The hand's words while it points at an item, and at the item's pay button.
    static constexpr std::string_view kTapItemWords = "TAP TO BUILD";
    static constexpr std::string_view kPayWords = "PAY TO UPGRADE";

    korvel::Handle<korvel::Object> CloudSTransition2;
    korvel::Handle<korvel::Object> buildingScreen;
    korvel::Handle<korvel::Button> buttonBack;
    korvel::Handle<korvel::Button> buttonUpgrade;
    korvel::Handle<korvel::Button> buttonView;
    korvel::Handle<korvel::Object> UpgradeFree;
    korvel::Handle<korvel::RectTransform> HandTut;
    /// What the hand asks for, in a bubble below it; the bubble's parent, at the hand's pivot, is turned back so that
    /// the words stay upright and below however the hand turns.
    korvel::Handle<korvel::Text> HandTutText;
    std::vector<korvel::Handle<Item>> items;
    /// 1-based: the item that the free-upgrade popup upgrades.
    int currentID = 1;

    void OnButtonBack();
    void OnUpgradeFree();
    /// Into the view mode: taps on items open nothing.
    void OnButtonUpgrade();
    /// Back into the upgrade mode.
    void OnButtonView();
    void HideButton(korvel::Handle<korvel::Object> button);
    void ShowButton(korvel::Handle<korvel::Object> button);
    void LightingForBuilding();
    void RefreshTextGold() {}
    void OnButtonAdd500();

    /// Places the tutorial hand at a point of the screen's canvas, turned about z, and shows it with its words.
    void pointHand(glm::vec2 at, float degrees, std::string_view words);

protected:
    void onCreate() override;
    void onActivate() override;
    void onDestroy() override;

private:
    korvel::Routine opening();
    korvel::Routine closing();
    void offerFreeUpgrade();

    bool m_offeredFree = false;
};

} // namespace velmora
