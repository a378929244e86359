#include "game/run/world/Roadside.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora {

using namespace korvel;

namespace {

/// A stretch of road seen from above: its centre, its direction, and its half length and half width.
struct Footprint {
    glm::vec2 centre;
    glm::vec2 forward;
    float halfLength;
    float halfWidth;
};

glm::vec2 flat(glm::vec3 v) {
    return {v.x, v.z};
}

/// The same numbers for the same place, whatever was laid or drawn before: a level looks the same each time.
std::uint32_t hash(glm::vec3 at, std::uint32_t salt) {
    std::uint32_t h = salt * 0x9E3779B9u;
    for (const float c : {at.x, at.y, at.z}) {
        h ^= static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(c * 8))) + 0x7F4A7C15u + (h << 6) +
             (h >> 2);
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
    }
    return h;
}

float unit(std::uint32_t h) {
    return static_cast<float>(h >> 8) / 16777216.0f;
}

bool onAnyRoad(glm::vec2 at, float radius, float margin, std::span<const Footprint> roads) {
    return std::any_of(roads.begin(), roads.end(), [&](const Footprint& road) {
        const glm::vec2 d = at - road.centre;
        const glm::vec2 across{road.forward.y, -road.forward.x};
        return std::abs(glm::dot(d, road.forward)) < road.halfLength + radius + margin &&
               std::abs(glm::dot(d, across)) < road.halfWidth + radius + margin;
    });
}

/// The height of a prop's highest point over its origin.
float top(const Roadside::Kind& kind) {
    float high = 0;
    for (const auto& shape : kind.shapes)
        if (shape.mesh) high = std::max(high, shape.mesh->bounds().max.y);
    return high;
}

/// A flat box around what must stay clear, empty until something is taken in.
struct Area {
    glm::vec2 low{1}, high{-1};

    void take(glm::vec2 min, glm::vec2 max) {
        const bool empty = low.x > high.x;
        low = empty ? min : glm::min(low, min);
        high = empty ? max : glm::max(high, max);
    }
    [[nodiscard]] bool near(glm::vec2 at, float reach) const {
        return low.x <= high.x && at.x > low.x - reach && at.x < high.x + reach && at.y > low.y - reach &&
               at.y < high.y + reach;
    }
};

bool nearAny(glm::vec2 at, float reach, std::span<const glm::vec2> spots) {
    return std::any_of(spots.begin(), spots.end(), [&](glm::vec2 spot) { return glm::distance(at, spot) < reach; });
}

/// Draws each of a prop's shapes, casting no shadow.
void dressProp(const Handle<Object>& prop, const Roadside::Kind& kind) {
    for (std::size_t s = 0; s < kind.shapes.size(); ++s) {
        const RoadDressing::Look& shape = kind.shapes[s];
        if (!shape.mesh) continue;
        Object& holder = s == 0 ? *prop : *Object::create("Shape", prop);
        holder.add<MeshRenderer>(shape.mesh, shape.material).setCastShadows(false);
    }
}

/// The road pieces of a level as seen from above, the straight ones among them, and the band right of each straight
/// that the camera rides through.
struct Plan {
    struct Piece {
        const Object* object;
        Footprint footprint;
    };
    std::vector<Piece> straights;
    std::vector<Footprint> roads, cameraSides;
    std::span<const glm::vec2> corners, billboards;
    Area finish;
};

Plan planFor(const Roadside& side, std::span<const Handle<Object>> level, const Object* finish) {
    Plan plan;
    for (const auto& handle : level) {
        const Object* piece = handle.tryGet();
        const RoadDressing* road = piece ? piece->get<RoadDressing>() : nullptr;
        if (!road || !piece->activeInHierarchy()) continue;
        const Transform& at = piece->transform();
        const glm::vec3 scale = at.lossyScale();
        const glm::vec2 forward = flat(at.forward());
        if (glm::length(forward) < 1e-3f) continue;
        const Footprint footprint{flat(at.position()), glm::normalize(forward), road->length * scale.z / 2,
                                  side.roadHalfWidth * scale.x};
        plan.roads.push_back(footprint);
        if (!road->straight) continue;
        plan.straights.push_back({piece, footprint});
        const glm::vec2 right{footprint.forward.y, -footprint.forward.x};
        const float band = (side.cameraReach - footprint.halfWidth) / 2;
        plan.cameraSides.push_back(
            {footprint.centre + right * (footprint.halfWidth + band), footprint.forward, footprint.halfLength, band});
    }
    if (finish)
        for (const MeshRenderer* renderer : finish->getAllInChildren<MeshRenderer>(true))
            plan.finish.take(flat(renderer->worldBounds().min), flat(renderer->worldBounds().max));
    return plan;
}

/// Lays one row of props along one straight, each where nothing must stay clear.
void layRow(const Roadside& side, const Handle<Object>& parent, const Plan& plan, const Plan::Piece& piece,
            const Roadside::Row& row, std::size_t index) {
    const Footprint& road = piece.footprint;
    if (row.kinds.empty() || row.every <= 0) return;
    const glm::vec3 origin = piece.object->transform().position();
    const float yaw = glm::degrees(std::atan2(road.forward.x, road.forward.y));
    const glm::vec2 right{road.forward.y, -road.forward.x};
    // On average one every `every` units: the whole count, and one more with the chance of the rest.
    const float expected = road.halfLength * 2 / row.every;
    const auto salt = static_cast<std::uint32_t>(index * 7919 + 17);
    int count = static_cast<int>(expected);
    if (unit(hash(origin, salt)) < expected - static_cast<float>(count)) ++count;
    for (int k = 0; k < count; ++k) {
        const std::uint32_t h = hash(origin, salt + static_cast<std::uint32_t>(k + 1) * 104729u);
        const float along = (unit(h) * 2 - 1) * std::max(road.halfLength - 1, 0.0f);
        const Roadside::Kind& kind = row.kinds[(h >> 4) % row.kinds.size()];
        const glm::vec2 at = road.centre + road.forward * along + right * row.side;
        const float radius = kind.radius * row.scale;
        const bool rises = origin.y + (kind.base + top(kind)) * row.scale > origin.y + side.underDeck;
        if (onAnyRoad(at, radius, side.roadMargin, plan.roads) ||
            (rises && onAnyRoad(at, radius, 0, plan.cameraSides)) ||
            nearAny(at, side.cornerClear + radius, plan.corners) ||
            nearAny(at, side.billboardClear + radius, plan.billboards) ||
            plan.finish.near(at, side.finishClear + radius))
            continue;
        auto prop = Object::create("Prop", parent);
        prop->transform().setPosition({at.x, origin.y + kind.base * row.scale, at.y});
        prop->transform().setLocalScale(glm::vec3(row.scale));
        // Built with the road on its +X side: one on the left faces right, one on the right is turned round.
        prop->transform().setEulerAngles({0, yaw + (row.side > 0 ? 180.0f : 0.0f), 0});
        dressProp(prop, kind);
    }
}

} // namespace

void Roadside::clear() {
    Object::destroy(m_laid);
    m_laid = {};
}

void Roadside::lay(int surroundings, std::span<const Handle<Object>> level, std::span<const glm::vec2> corners,
                   std::span<const glm::vec2> billboards, const Object* finish) {
    clear();
    if (surroundings < 0 || static_cast<std::size_t>(surroundings) >= rows.size()) return;
    Plan plan = planFor(*this, level, finish);
    plan.corners = corners;
    plan.billboards = billboards;
    m_laid = Object::create("Roadside", Handle<Object>(object()));
    const auto& wanted = rows[static_cast<std::size_t>(surroundings)];
    for (const auto& piece : plan.straights)
        for (std::size_t r = 0; r < wanted.size(); ++r) layRow(*this, m_laid, plan, piece, wanted[r], r);
}

} // namespace velmora
