// The road wears each surroundings without a change to what it does, and the props beside it stand clear of the
// runner, the camera and the game's random numbers on every level.

#include "content/track/Track.h"
#include "content/world/Environments.h"
#include "game/run/ChangeEnvoirments.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/RunRandom.h"
#include "game/run/track/RoadDressing.h"
#include "game/run/world/Roadside.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Templates.h"
#include "sdk/core/GameRes.h"
#include "tests/content/RegisteredContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using namespace korvel;

class RoadLooks : public korvel::testing::EngineFixture {
protected:
    // Registers the templates before the test body instantiates them by name.
    testing::RegisteredContent content;
};

/// What a piece does: each collider's kind, size, centre, layer and whether it only triggers.
std::vector<std::tuple<std::string, glm::vec3, glm::vec3, int, bool>> colliders(const Object& piece) {
    // The entries keep the order in which the colliders are found, so comparing two lists also
    // fails when a collider is added, removed or moved to another place in the order.
    std::vector<std::tuple<std::string, glm::vec3, glm::vec3, int, bool>> out;
    for (const BoxCollider* box : piece.getAllInChildren<BoxCollider>(true))
        out.emplace_back(box->object().name(), box->size(), box->center(), box->object().layer(), box->isTrigger());
    return out;
}

TEST_F(RoadLooks, EachPieceWearsFiveLooksOfSharedMeshesAndKeepsItsColliders) {
    for (const char* name : {"Ground", "Rotate", "GroundHigh"}) {
        auto piece = Templates::instantiate(name);
        auto twin = Templates::instantiate(name);
        auto* dressing = piece->get<RoadDressing>();
        ASSERT_TRUE(dressing) << name;
        const auto before = colliders(*piece);
        // Two empty lists would be equal, so without this a piece with no colliders would pass the
        // comparison below.
        ASSERT_FALSE(before.empty()) << name;
        std::set<const Mesh*> kerbs;
        // The same piece goes through all looks in turn without being made anew, so a collider
        // that one look changed and the next did not restore shows up as well.
        for (int id = kEnvironmentCount - 1; id >= 0; --id) {
            dressing->wear(id);
            twin->get<RoadDressing>()->wear(id);
            EXPECT_EQ(colliders(*piece), before) << name << " in " << id;
            for (std::size_t p = 0; p < dressing->parts.size(); ++p) {
                const auto* renderer = dressing->parts[p].holder->get<MeshRenderer>();
                const auto* other = twin->get<RoadDressing>()->parts[p].holder->get<MeshRenderer>();
                ASSERT_TRUE(renderer && renderer->enabled() && renderer->mesh()) << name << " part " << p;
                // Compares the mesh handles and not their shapes: two equal meshes built
                // separately would fail.
                EXPECT_EQ(renderer->mesh(), other->mesh()) << "look-alike pieces share their meshes";
            }
            // The last part stands for the whole look. Its mesh address goes into a set, so two
            // looks that share that mesh leave the set smaller than kEnvironmentCount.
            kerbs.insert(dressing->parts.back().holder->get<MeshRenderer>()->mesh().get());
        }
        EXPECT_EQ(kerbs.size(), static_cast<std::size_t>(kEnvironmentCount)) << name << ": no two look the same";
    }
}

/// The level's road as boxes seen from above, from the ground colliders that the runner stands on.
struct Deck {
    // The second component holds the world's z, not a height.
    glm::vec2 low, high;
};

std::vector<Deck> decks(const LoadMap& map) {
    std::vector<Deck> out;
    for (const auto& handle : map.ListOb4Pool) {
        const Object* object = handle.tryGet();
        // Skips handles whose object is gone and objects that are not dressed road.
        if (!object || !object->get<RoadDressing>()) continue;
        for (const BoxCollider* box : object->getAllInChildren<BoxCollider>()) {
            const Transform& at = box->object().transform();
            // Starts inside out, so the first corner sets both ends.
            glm::vec2 low{1e9f}, high{-1e9f};
            for (const float x : {-0.5f, 0.5f})
                for (const float z : {-0.5f, 0.5f}) {
                    // All four corners are transformed because a piece may be turned. A collider
                    // of size 4 by 10 at the origin, turned by 90 degrees, reaches from -5 to 5 in
                    // x and from -2 to 2 in z. At a slanted angle the deck is larger than the
                    // collider.
                    const glm::vec3 p = at.transformPoint(box->center() + box->size() * glm::vec3(x, 0, z));
                    low = glm::min(low, glm::vec2(p.x, p.z));
                    high = glm::max(high, glm::vec2(p.x, p.z));
                }
            out.push_back({low, high});
        }
    }
    return out;
}

// Compares only x and z, so height is left to the caller. The comparisons are strict: with margin
// 0, a prop that starts at x 3 beside a deck that ends at x 3 does not overlap.
bool overlaps(const Bounds& box, const Deck& deck, float margin) {
    return box.min.x < deck.high.x + margin && box.max.x > deck.low.x - margin && box.min.z < deck.high.y + margin &&
           box.max.z > deck.low.y - margin;
}

TEST(Roadside, EveryLevelHasPropsOfItsSurroundingsClearOfTheRoadCornersAndCamera) {
    korvel::testing::TestApp app;
    // The level has to be up before the instances below are used.
    app.driver().until("m_TapToPlay");
    LoadMap& map = *LoadMap::Instance;
    ChangeEnvoirments& surroundings = *map.m_Bg;
    auto* roadside = surroundings.object().get<Roadside>();
    ASSERT_TRUE(roadside);
    // The fixed levels, and chained ones whose chunks differ.
    std::vector<int> levels;
    for (int level = 1; level <= 26; ++level) levels.push_back(level);
    for (const int level : levels) {
        // The remainder takes the levels through the ids in turn, from 0 to kEnvironmentCount - 1.
        const int id = level % kEnvironmentCount;
        GameRes::SetLevel(Level_type::Normal, level);
        surroundings.IDBackGround = id;
        surroundings.countChange = 1; // keeps the id it is given
        // Comes after the level and the surroundings are set, so that the rebuild uses them, and
        // before the props and decks are read, as those belong to the new build.
        GameManager::Instance->Restart();
        const Object* laid = roadside->laid().tryGet();
        ASSERT_TRUE(laid) << "level " << level;
        EXPECT_GE(laid->childCount(), 6u) << "level " << level;
        const auto road = decks(map);
        for (const auto& prop : laid->children()) {
            EXPECT_TRUE(prop->getAllInChildren<Collider>(true).empty()) << "props are decoration only";
            for (const MeshRenderer* renderer : prop->getAllInChildren<MeshRenderer>()) {
                const Bounds& box = renderer->worldBounds();
                // Above the deck nothing overhangs the road; under it, only the land's own props stand near.
                if (box.max.y > -1.5f) {
                    for (const Deck& deck : road)
                        EXPECT_FALSE(overlaps(box, deck, 0)) << "level " << level << " prop from " << box.min.x << ","
                                                             << box.min.z << " to " << box.max.x << "," << box.max.z;
                }
                // The distance runs on the ground plane from the middle of the prop's bounds, not
                // its edge, and applies to props of any height.
                for (const glm::vec2 corner : map.m_ListPosRotate)
                    EXPECT_GT(glm::distance(glm::vec2(box.center().x, box.center().z), corner), roadside->cornerClear)
                        << "level " << level;
            }
        }
        // On the camera's side (the right), nothing rises within reach of where it rides above the road.
        for (const auto& handle : map.ListOb4Pool) {
            const Object* piece = handle.tryGet();
            const auto* dressing = piece ? piece->get<RoadDressing>() : nullptr;
            // A corner piece has no single direction along which a right-hand side could be
            // measured.
            if (!dressing || !dressing->straight) continue;
            const Transform& at = piece->transform();
            for (const auto& prop : laid->children())
                for (const MeshRenderer* renderer : prop->getAllInChildren<MeshRenderer>()) {
                    // In the piece's own frame the road runs along z and positive x is its right,
                    // whichever way the piece faces in the world.
                    const glm::vec3 local = at.inverseTransformPoint(renderer->worldBounds().center());
                    // For a piece of length 20, a centre at x 4, z -9 is beside it; x -4 is on the
                    // other side, and z 11 is past its end.
                    const bool beside = std::abs(local.z) < dressing->length / 2 && local.x > 0 && local.x < 10;
                    EXPECT_FALSE(beside && renderer->worldBounds().max.y > -1.5f) << "level " << level;
                }
        }
    }
}

TEST(Roadside, PropsDrawNoNumberFromTheGamesRandomSource) {
    std::vector<int> next;
    for (const bool props : {true, false}) {
        // A new app for each pass gives both the same start, so the props are the only intended
        // difference between them.
        korvel::testing::TestApp app;
        app.driver().until("m_TapToPlay");
        // Has to come before the restart, which then finds no rows to lay props from.
        if (!props) LoadMap::Instance->m_Bg->object().get<Roadside>()->rows.clear();
        GameRes::SetLevel(Level_type::Normal, 23);
        GameManager::Instance->Restart();
        // The next number depends on how many were drawn before it, so one extra draw during the
        // build would shift it. The wide range makes an equal value by chance very unlikely.
        next.push_back(randomInclusive(0, 1 << 30));
        // Confirms that clearing the rows had its effect; if both passes had props, or neither,
        // equal numbers would prove nothing. The null test comes first so that an empty handle is
        // not followed.
        EXPECT_EQ(LoadMap::Instance->m_Bg->object().get<Roadside>()->laid().tryGet() != nullptr &&
                      LoadMap::Instance->m_Bg->object().get<Roadside>()->laid()->childCount() > 0,
                  props);
    }
    EXPECT_EQ(next[0], next[1]);
}

} // namespace
} // namespace velmora
