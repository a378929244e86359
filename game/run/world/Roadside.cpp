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

} // namespace

void Roadside::clear() {
    Object::destroy(m_laid);
    m_laid = {};
}

void Roadside::lay(int surroundings, std::span<const Handle<Object>> level, std::span<const glm::vec2> corners,
                   std::span<const glm::vec2> billboards, const Object* finish) {
    clear();
    if (surroundings < 0 || static_cast<std::size_t>(surroundings) >= rows.size()) return;
    struct Piece {
        const Object* object;
        Footprint footprint;
    };
    std::vector<Piece> straights;
    std::vector<Footprint> roads, cameraSides;
    for (const auto& handle : level) {
        const Object* piece = handle.tryGet();
        const RoadDressing* road = piece ? piece->get<RoadDressing>() : nullptr;
        if (!road || !piece->activeInHierarchy()) continue;
        const Transform& at = piece->transform();
        const glm::vec3 scale = at.lossyScale();
        const glm::vec2 forward = flat(at.forward());
        if (glm::length(forward) < 1e-3f) continue;
        const Footprint footprint{flat(at.position()), glm::normalize(forward), road->length * scale.z / 2,
                                  roadHalfWidth * scale.x};
        roads.push_back(footprint);
        if (!road->straight) continue;
        straights.push_back({piece, footprint});
        const glm::vec2 right{footprint.forward.y, -footprint.forward.x};
        const float band = (cameraReach - footprint.halfWidth) / 2;
        cameraSides.push_back(
            {footprint.centre + right * (footprint.halfWidth + band), footprint.forward, footprint.halfLength, band});
    }
    glm::vec2 finishLow{1}, finishHigh{-1};
    if (finish)
        for (const MeshRenderer* renderer : finish->getAllInChildren<MeshRenderer>(true)) {
            const Bounds& box = renderer->worldBounds();
            if (finishLow.x > finishHigh.x) {
                finishLow = flat(box.min), finishHigh = flat(box.max);
                continue;
            }
            finishLow = glm::min(finishLow, flat(box.min));
            finishHigh = glm::max(finishHigh, flat(box.max));
        }
    const auto nearFinish = [&](glm::vec2 at, float radius) {
        const float reach = finishClear + radius;
        return finishLow.x <= finishHigh.x && at.x > finishLow.x - reach && at.x < finishHigh.x + reach &&
               at.y > finishLow.y - reach && at.y < finishHigh.y + reach;
    };
    const auto near = [](glm::vec2 at, float reach, std::span<const glm::vec2> spots) {
        return std::any_of(spots.begin(), spots.end(), [&](glm::vec2 spot) { return glm::distance(at, spot) < reach; });
    };

    m_laid = Object::create("Roadside", Handle<Object>(object()));
    const auto& wanted = rows[static_cast<std::size_t>(surroundings)];
    for (const Piece& piece : straights) {
        const Footprint& road = piece.footprint;
        const glm::vec3 origin = piece.object->transform().position();
        const float yaw = glm::degrees(std::atan2(road.forward.x, road.forward.y));
        const glm::vec2 right{road.forward.y, -road.forward.x};
        for (std::size_t r = 0; r < wanted.size(); ++r) {
            const Row& row = wanted[r];
            if (row.kinds.empty() || row.every <= 0) continue;
            // On average one every `every` units: the whole count, and one more with the chance of the rest.
            const float expected = road.halfLength * 2 / row.every;
            const auto salt = static_cast<std::uint32_t>(r * 7919 + 17);
            int count = static_cast<int>(expected);
            if (unit(hash(origin, salt)) < expected - static_cast<float>(count)) ++count;
            for (int k = 0; k < count; ++k) {
                const std::uint32_t h = hash(origin, salt + static_cast<std::uint32_t>(k + 1) * 104729u);
                const float along = (unit(h) * 2 - 1) * std::max(road.halfLength - 1, 0.0f);
                const Kind& kind = row.kinds[(h >> 4) % row.kinds.size()];
                const glm::vec2 at = road.centre + road.forward * along + right * row.side;
                const float radius = kind.radius * row.scale;
                const bool rises = origin.y + (kind.base + top(kind)) * row.scale > origin.y + underDeck;
                if (onAnyRoad(at, radius, roadMargin, roads) || (rises && onAnyRoad(at, radius, 0, cameraSides)) ||
                    near(at, cornerClear + radius, corners) || near(at, billboardClear + radius, billboards) ||
                    nearFinish(at, radius))
                    continue;
                auto prop = Object::create("Prop", m_laid);
                prop->transform().setPosition({at.x, origin.y + kind.base * row.scale, at.y});
                prop->transform().setLocalScale(glm::vec3(row.scale));
                // Built with the road on its +X side: one on the left faces right, one on the right is turned round.
                prop->transform().setEulerAngles({0, yaw + (row.side > 0 ? 180.0f : 0.0f), 0});
                for (std::size_t s = 0; s < kind.shapes.size(); ++s) {
                    const RoadDressing::Look& shape = kind.shapes[s];
                    if (!shape.mesh) continue;
                    Object& holder = s == 0 ? *prop : *Object::create("Shape", prop);
                    auto& renderer = holder.add<MeshRenderer>(shape.mesh, shape.material);
                    renderer.setCastShadows(false);
                }
            }
        }
    }
}

} // namespace velmora
