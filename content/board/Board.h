#pragma once
// The board mini-game: the pooled template "MiniGame" with its board, cars, money spots, the player and two
// opponents, the follow camera and the match's screen.

namespace velmora {

void registerBoard();

} // namespace velmora
