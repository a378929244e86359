#pragma once
// Props beside the route, from the surroundings that a level wears: laid after every build along the straight pieces
// of road, so every level and chunk has them, and clear of the road itself, its corners and the finish, so that none
// stands on the runner's path, in a gap or in a camera's way. They are decoration: no collider, and no number drawn
// from the game's random source, so a run plays and stores exactly as it would without them.

#include "game/run/track/RoadDressing.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace velmora {

class Roadside final : public korvel::Component {
public:
    /// One prop: its shapes (each drawn by an object of its own, so look-alike props share one mesh), built with the
    /// road on its +X side.
    struct Kind {
        std::vector<RoadDressing::Look> shapes;
        float radius = 1; // of its footprint, kept clear of every road
        float base = 0;   // of its origin below or above the road
    };
    /// Props at one distance from the road's centre line (negative on the left), one every so many units on average.
    struct Row {
        float side = 0;
        float every = 10;
        std::vector<Kind> kinds;
        float scale = 1; // of every prop in the row, footprint and base included
    };
    /// By surroundings id.
    std::vector<std::vector<Row>> rows;
    float roadHalfWidth = 3;
    /// Kept clear beyond a road's edge, around a corner (where the camera swings), around a billboard's foot, and
    /// around the finish.
    float roadMargin = 0.8f;
    float cornerClear = 14;
    float billboardClear = 5;
    float finishClear = 12;
    /// The camera rides behind the runner and to its right: what rises above the deck's underside keeps out of this
    /// band right of every straight.
    float cameraReach = 10;
    float underDeck = -1.5f;

    /// Lays the props of those surroundings along the level's road pieces, after letting go of the last level's.
    /// corners are the route's turns and its end, billboards where they stand; finish, when given, is kept clear.
    void lay(int surroundings, std::span<const korvel::Handle<korvel::Object>> level,
             std::span<const glm::vec2> corners, std::span<const glm::vec2> billboards, const korvel::Object* finish);
    void clear();
    [[nodiscard]] korvel::Handle<korvel::Object> laid() const { return m_laid; }

private:
    korvel::Handle<korvel::Object> m_laid;
};

} // namespace velmora
