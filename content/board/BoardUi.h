#pragma once
// The board's screen: joystick and its hint, countdown, clock, earnings, back button and the end popup.

namespace velmora {
class BoardMinigame;
class EarnPlayer;
} // namespace velmora

namespace korvel {
class Object;
}

namespace velmora::board {

void buildBoardUi(korvel::Object& root, BoardMinigame& match, EarnPlayer& player);

} // namespace velmora::board
