/*
 * Calls each content area's register function in turn, from the controllers to the board. It keeps
 * no state of its own, so a new area joins through one more call here.
 */
#include "content/Content.h"

#include "content/board/Board.h"
#include "content/estate/Estate.h"
#include "content/figure/Figures.h"
#include "content/finish/Finish.h"
#include "content/finish/FinishNames.h"
#include "content/motion/Controllers.h"
#include "content/track/Track.h"
#include "content/world/Environments.h"

namespace velmora {

void registerContent() {
    registerControllers();
    registerFigures();
    registerRoad();
    registerTrackObjects();
    registerEffects();
    registerEnvironments();
    registerFinish();
    registerFinishArenas();
    registerEstate();
    registerBoard();
}

} // namespace velmora
