// Screenshots of the board mini-game: the countdown, the match and the end popup. Set VELMORA_SHOTS_DIR to keep them.
#include "tests/game/screens/board/BoardFixture.h"

namespace velmora::testing {
namespace {

using SlowBoardLook = BoardFixture;

TEST_F(SlowBoardLook, CountdownMatchAndPopup) {
    openBoard();
    app().wait(1);
    shot("board-countdown");
    waitForStart();
    steer({0, 1}, 1.2);
    shot("board-match");
    steer({1, 0}, 0.8);
    shot("board-match2");
    app().wait(60);
    shot("board-popup");
}

} // namespace
} // namespace velmora::testing
