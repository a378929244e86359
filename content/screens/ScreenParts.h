#pragma once
// The builders of the single screens, called by buildGameScreens in this order. Each fills the fields of
// UIController (or its own screen component) that name its widgets.

#include "platform/core/Handle.h"

#include <string>
#include <vector>

namespace korvel {
class Object;
}

namespace velmora {
class PlayerController;
class UIController;
} // namespace velmora

namespace velmora::screens {

constexpr const char* kRankRowTemplate = "UI/RankRow";

void buildMenu(UIController& ui, korvel::Handle<korvel::Object> canvas);
/// The files of the pictures that the menu and what is over it draw as they first show.
[[nodiscard]] std::vector<std::string> menuPictures();
void buildHud(UIController& ui, korvel::Handle<korvel::Object> canvas);
/// What shows while the runner is put back after a continue; its animation gives the control back.
void buildContinuePanel(UIController& ui, korvel::Handle<korvel::Object> canvas);
void buildWinScreen(UIController& ui, korvel::Handle<korvel::Object> canvas);
void buildLoseScreen(UIController& ui, korvel::Handle<korvel::Object> canvas);
/// The gold counter, over every panel: it is seen on the menu, the win screen and the other screens.
void buildGoldCounter(UIController& ui, korvel::Handle<korvel::Object> canvas);
void buildRankRow(korvel::Object& root);
/// The missions screen, its controller and the collect icon that flies to the missions button.
void buildMissions(UIController& ui, korvel::Handle<korvel::Object> canvas);
void buildSettings(UIController& ui, korvel::Handle<korvel::Object> canvas);
void buildRanking(UIController& ui, korvel::Handle<korvel::Object> canvas);
void buildSpin(UIController& ui, korvel::Handle<korvel::Object> canvas);
void buildStock(UIController& ui, korvel::Handle<korvel::Object> canvas);
/// The skin shop, and the outfit preview that the runner plays while it is open.
void buildShop(UIController& ui, korvel::Handle<korvel::Object> canvas, PlayerController& runner);
/// The cloud overlay of the changes of mode, over everything else.
void buildClouds(UIController& ui, korvel::Handle<korvel::Object> canvas);

} // namespace velmora::screens
