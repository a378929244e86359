// Screenshots of the board mini-game: the countdown, the match and the end popup. Set VELMORA_SHOTS_DIR to keep them.
#include "game/screens/board/BRCameraFollow.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"
#include "tests/game/screens/board/BoardFixture.h"

namespace velmora::testing {
namespace {

using SlowBoardLook = BoardFixture;

TEST_F(SlowBoardLook, CountdownMatchAndPopup) {
    openBoard();
    app().wait(1);
    shot("board-countdown");
    // The opponents wait, so that the first spot is still there for the player.
    for (std::size_t i = 0; i < 2; ++i) rival(i).speed = 0;
    waitForStart();
    walkTo(match().m_ListMoney.front()->transform().position());
    app().wait(0.5);
    shot("board-carry");
    // Close behind the player, to see the stack on its back.
    auto* follow = match().object().getInChildren<BRCameraFollow>();
    const glm::vec3 offset = follow->cameraOffset;
    follow->cameraOffset = {0, 3.2f, -2.4f};
    app().wait(2);
    shot("board-carry-close");
    follow->cameraOffset = offset;
    for (std::size_t i = 0; i < 2; ++i) rival(i).speed = 4;
    walkTo(player().m_BoxMoneyEarn->parent()->transform().position());
    app().wait(0.3);
    shot("board-deposit");
    steer({0, 1}, 1.2);
    shot("board-match");
    app().wait(60);
    shot("board-popup");
    app().wait(3.2);
    shot("board-popup-next"); // the next match offered under the bonus
}

// The camera glides after the player; running flat out across the board it must not fall so far behind that the
// figure leaves the picture.
TEST_F(SlowBoardLook, ThePlayerStaysInFrameRunningAcrossTheBoard) {
    openBoard();
    waitForStart();
    const auto* camera = match().object().getInChildren<korvel::Camera>();
    ASSERT_NE(camera, nullptr);
    const glm::vec2 screen = korvel::UiSystem::current()->screen().pixels;
    for (const float across : {1.0f, -1.0f, -1.0f}) {
        steer({across, 0}, 1.2);
        const glm::vec3 at = camera->worldToScreenPoint(player().transform().position(), screen);
        EXPECT_GT(at.x, 0.15f * screen.x) << across;
        EXPECT_LT(at.x, 0.85f * screen.x) << across;
    }
}

} // namespace
} // namespace velmora::testing
