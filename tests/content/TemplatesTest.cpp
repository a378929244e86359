/*
 * Builds the content templates by name and checks the structure that the run relies on: which
 * object carries a tag and how deep, what its collider is, which layer it lies on and which parts
 * its components point to. The fixture's members bring up tweens, animators and the registered
 * content, so a test can instantiate a template at once, then walk the tree by child index or by
 * tag. Figures are also checked for cheap shadows and scenery for its height near the routes. The
 * last test runs the virtual clock to hear when an animation sends its events.
 */
#include "platform/scene/Templates.h"
#include "content/Content.h"
#include "content/figure/Figures.h"
#include "content/finish/Finish.h"
#include "content/motion/Clips.h"
#include "content/motion/Controllers.h"
#include "content/track/Track.h"
#include "content/world/Environments.h"
#include "game/run/RunSound.h"
#include "game/run/finish/FinishCube.h"
#include "game/run/finish/SuperFinish.h"
#include "game/run/track/Flag.h"
#include "game/run/track/HotBG.h"
#include "game/run/track/ObjectItem.h"
#include "game/run/track/Slide.h"
#include "game/run/track/SwitchRoad.h"
#include "game/run/track/TrollItem.h"
#include "game/screens/ListModel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllers.h"
#include "platform/animation/Animators.h"
#include "platform/animation/Tweens.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/MeshRenderer.h"
#include "tests/content/LevelMaps.h"
#include "tests/content/RegisteredContent.h"
#include "tests/support/EngineFixture.h"

#include <string>

namespace velmora {
namespace {

using namespace korvel;

// The members are built in the order written, after the base fixture, and destroyed in reverse:
// the content goes first, then the animators and tweens that were given the engine, then the
// engine's own fixture.
class ContentTemplates : public korvel::testing::EngineFixture {
protected:
    Tweens tweens{engine};
    Animators animators{engine};
    testing::RegisteredContent content;

    /// The object at a path of child indices under root, or nullptr.
    static Object* at(Object& root, std::initializer_list<std::size_t> path) {
        // Each index goes one level down: {0} is root's first child, {0, 2} that child's third,
        // and an empty path gives root itself.
        Object* object = &root;
        for (std::size_t i : path) {
            if (i >= object->childCount()) return nullptr;
            object = &object->child(i);
        }
        return object;
    }
    /// The first object tagged `tag` under root (root included), and its depth below root.
    static std::pair<Object*, int> tagged(Object& root, std::string_view tag, int depth = 0) {
        // The walk is depth first, so the first match need not be the shallowest: a tagged child
        // of child 0, at depth 2, is returned before a tagged child 1 at depth 1.
        if (root.compareTag(tag)) return {&root, depth};
        for (auto& child : root.children())
            if (auto found = tagged(*child, tag, depth + 1); found.first) return found;
        // A miss gives a null object with depth -1, so a caller checks the pointer before it
        // trusts the depth.
        return {nullptr, -1};
    }
};

TEST_F(ContentTemplates, SkinsCarryTheirOutfitsRagdollFootstepsAndEveryBoneTheClipsMove) {
    // The ids run to the size of the skin table itself, so a skin added to either table is checked
    // here with no change to the test.
    for (bool man : {true, false})
        for (std::size_t id = 0; id < (man ? manSkins() : womanSkins()).size(); ++id) {
            const std::string name = skinTemplate(man, static_cast<int>(id));
            auto skin = Templates::instantiate(name);
            auto* parts = skin->get<ListModel>();
            // An ASSERT leaves the whole test at its first failure, so it is used for what the
            // next lines dereference; the EXPECTs let the remaining skins be checked.
            ASSERT_TRUE(parts) << name;
            ASSERT_EQ(parts->listModel.size(), 5u) << name;
            for (std::size_t i = 0; i < 5; ++i)
                EXPECT_EQ(parts->listModel[i]->activeSelf(), i == 0) << name << " " << i;
            EXPECT_TRUE(parts->m_BaseModel && parts->m_HairModel) << name;
            EXPECT_TRUE(skin->get<RunSound>()) << name;
            auto* animator = skin->get<Animator>();
            ASSERT_TRUE(animator && animator->controller()) << name;
            auto* ragdoll = skin->get<Ragdoll>();
            ASSERT_TRUE(ragdoll) << name;
            EXPECT_EQ(ragdoll->bodies().size(), 11u) << name;
            // Every clip is held against every skin, man or woman: a bone path that one clip moves
            // has to exist in both kinds of figure, and renaming a bone in a single skin fails
            // here with the clip and the path.
            for (const auto& made : allClips())
                for (const auto& curve : made->curves())
                    EXPECT_TRUE(skin->findChild(curve.target.path)) << made->name() << " moves " << curve.target.path;
            Object::destroy(skin);
        }
}

// Figures move every frame, so their shadows are drawn every frame: each piece casts from a plainer mesh that stays
// inside the piece's box, which decides whether it casts at all.
TEST_F(ContentTemplates, FiguresCastTheirShadowsFromPlainerPiecesInsideTheirOwn) {
    for (bool man : {true, false})
        for (std::size_t id = 0; id < (man ? manSkins() : womanSkins()).size(); ++id) {
            const std::string name = skinTemplate(man, static_cast<int>(id));
            auto skin = Templates::instantiate(name);
            std::size_t drawn = 0;
            std::size_t cast = 0;
            // The argument takes in inactive objects too, so the outfits that start switched off
            // are measured with the one worn.
            for (auto* renderer : skin->getAllInChildren<MeshRenderer>(true)) {
                const Bounds& box = renderer->mesh()->bounds();
                const Bounds& shadow = renderer->shadowMesh()->bounds();
                // A round shape of fewer facets may reach past the corners of one of more, by a tenth of its radius.
                constexpr float kSlack = 0.015f;
                // The boxes are compared axis by axis in the mesh's own space: with a box that
                // ends at x = 0.100, a shadow box may end at 0.115 at most.
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(shadow.min, box.min - kSlack)) &&
                            glm::all(glm::lessThanEqual(shadow.max, box.max + kSlack)))
                    << name << " " << renderer->object().name();
                drawn += renderer->mesh()->triangleCount();
                cast += renderer->shadowMesh()->triangleCount();
            }
            // The totals are for the whole figure, so one piece may cast from a mesh as fine as
            // its own if others make up for it. Doubling the left side avoids a rounded division:
            // of 1000 triangles drawn, 499 cast pass (998) and 500 fail.
            EXPECT_LT(cast * 2, drawn) << name << ": " << cast << " of " << drawn << " triangles cast";
            Object::destroy(skin);
        }
}

TEST_F(ContentTemplates, TrackObjectsCarryTheirTagWhereTheRunnerLooksForIt) {
    // Depth of the tagged collider below the template's root, as the contact handlers walk it.
    const struct {
        const char* templ;
        const char* tag;
        // 0 puts the tagged object at the template's root, 1 on a child, 2 on a grandchild.
        // Wrapping a collider in one more object changes this number even though the template
        // looks the same.
        int depth;
        // Box and SlideBar are the solid ones here; the other rows report a contact without
        // blocking the body.
        bool trigger;
    } cases[] = {
        {"Money10", "Item", 0, true},
        {"Money100", "Item", 0, true},
        {"Debt50", "Item", 0, true},
        {"Clothes3", "Item", 0, true},
        {"Door_Book", "Item", 0, true},
        {"Door_RichMan", "Item", 0, true},
        {"Boost", "XnSpeed", 0, true},
        {"JumpPad", "Jump", 0, true},
        {"HoldHint", "TutStart", 0, true},
        {"Lava", "Dead", 0, true},
        {"ATM", "ATM", 1, true},
        {"HotBG", "HotBG", 1, true},
        {"Box", "Box", 1, false},
        {"Trap", "Trap", 2, true},
        {"SlideBar", "Slide", 1, false},
        {"SwitchWall", "SwitchRoad", 0, true},
        {"AdFlag", "Flag", 1, true},
        {"TurnLeft", "TurnLeft", 0, true},
        {"TurnRight", "TurnRight", 0, true},
        {"IsWin", "IsWin", 0, true},
        {"Troll_WallUp", "TrollItem", 0, true},
        {"Troll_Boom", "TrollItem", 0, true},
    };
    for (const auto& c : cases) {
        auto root = Templates::instantiate(c.templ);
        auto [object, depth] = tagged(*root, c.tag);
        ASSERT_TRUE(object) << c.templ << " has nothing tagged " << c.tag;
        EXPECT_EQ(depth, c.depth) << c.templ;
        // The collider is looked for on the tagged object itself, not around it, because a contact
        // is told apart by the tag of the object that was touched.
        auto* collider = object->get<BoxCollider>();
        ASSERT_TRUE(collider) << c.templ;
        EXPECT_EQ(collider->isTrigger(), c.trigger) << c.templ;
        Object::destroy(root);
    }

    auto money = Templates::instantiate("Money50");
    EXPECT_EQ(money->get<ObjectItem>()->moneyUpdate, 50);
    auto debt = Templates::instantiate("Debt20");
    // Money and debt share the tag Item, so the sign of moneyUpdate is what sets them apart:
    // Debt20 holds -20.
    EXPECT_EQ(debt->get<ObjectItem>()->moneyUpdate, -20);
    auto hot = Templates::instantiate("HotBG");
    ASSERT_TRUE(at(*hot, {0}) && at(*hot, {0})->get<HotBG>());
    EXPECT_EQ(at(*hot, {0})->get<HotBG>()->m_BG.size(), 2u);
    EXPECT_FLOAT_EQ(at(*hot, {0})->transform().position().y, 0) << "the runner stands at the partner's pivot";
    auto flag = Templates::instantiate("AdFlag");
    // From here on the result of a tag search is used unchecked: the loop above has already ended
    // the test if AdFlag, SwitchWall or SlideBar lacks its tag.
    EXPECT_TRUE(tagged(*flag, "Flag").first->get<Flag>());
    auto sw = Templates::instantiate("SwitchWall");
    auto* control = tagged(*sw, "SwitchRoad").first->get<SwitchRoad>();
    ASSERT_TRUE(control && control->m_Wall && control->m_SwitchRoad);
    EXPECT_GT(control->m_Wall->transform().localPosition().y, 0);
    auto slide = Templates::instantiate("SlideBar");
    // The Slide component sits one level above the collider tagged Slide, which is at depth 1, so
    // this is the template's root.
    EXPECT_EQ(tagged(*slide, "Slide").first->parent()->get<Slide>()->m_Path.size(), 3u);
}

TEST_F(ContentTemplates, TrollTrapsActThroughAChildAndAnArmedTrigger) {
    for (const char* name :
         {"Troll_WallUp", "Troll_WallDown", "Troll_RunHug", "Troll_DeadByMoney", "Troll_Boom", "Troll_UpSpeed"}) {
        auto root = Templates::instantiate(name);
        auto* trap = root->get<TrollItem>();
        ASSERT_TRUE(trap) << name;
        EXPECT_TRUE(root->compareTag("TrollItem")) << name;
        ASSERT_TRUE(trap->m_Collider && trap->m_ObjAction) << name;
        // Compared by address: the trigger must be on the root itself and the acting part directly
        // below it, so that moving the part leaves the trigger where it is.
        EXPECT_EQ(&trap->m_Collider->object(), root.tryGet()) << name;
        EXPECT_EQ(trap->m_ObjAction->parent().tryGet(), root.tryGet()) << name;
        Object::destroy(root);
    }
    auto wall = Templates::instantiate("Troll_WallUp");
    // The search starts at the acting part rather than the root, so the Box tag has to be on what
    // the trap moves.
    EXPECT_TRUE(tagged(wall->get<TrollItem>()->m_ObjAction.get(), "Box").first) << "the wall kills when armed";
}

TEST_F(ContentTemplates, RoadPiecesAndTheRampLieOnTheGroundLayer) {
    for (const char* name : {"Ground", "Rotate"}) {
        auto piece = Templates::instantiate(name);
        EXPECT_EQ(piece->layer(), kGroundLayer) << name;
        EXPECT_TRUE(piece->get<MeshRenderer>()) << name;
        for (auto& child : piece->children()) EXPECT_TRUE(child->get<MeshRenderer>()) << name << "/" << child->name();
    }
    auto finish = Templates::instantiate("SUPERFINISH");
    auto* scene = finish->get<SuperFinish>();
    ASSERT_TRUE(scene);
    // The count is asserted before the loop, which indexes the list up to kRampCubes without a
    // check of its own.
    ASSERT_EQ(scene->listCubeFinish.size(), static_cast<std::size_t>(kRampCubes));
    for (int i = 0; i < kRampCubes; ++i) {
        Object& cube = *scene->listCubeFinish[static_cast<std::size_t>(i)];
        EXPECT_EQ(cube.layer(), kGroundLayer);
        // Ids count from 1 while the list and rampCubeTop count from 0: the cube at index 0 has id
        // 1 and the last has id kRampCubes.
        EXPECT_EQ(cube.get<FinishCube>()->id, i + 1);
        EXPECT_NEAR(cube.transform().position().y, rampCubeTop(i), 1e-4f);
    }
    EXPECT_EQ(scene->m_ListHouse.size(), 6u);
    EXPECT_EQ(scene->m_ListPathOpt2.size(), 11u);
    EXPECT_TRUE(scene->m_OtherCharactor && scene->m_Propose && scene->m_Humans && scene->m_FinishScenes);
    // More than two children means that index 2 exists. at() throws for a partner beyond the list,
    // which fails the test instead of reading past the end.
    for (std::size_t kiss : {SuperFinish::kWomanKissPartner, SuperFinish::kManKissPartner})
        EXPECT_GT(scene->m_ListCharacter.at(kiss)->childCount(), 2u) << "the heart effect is child 2";
}

TEST_F(ContentTemplates, SceneryNearTheRoutesStaysUnderTheRoad) {
    // Routes keep within this square of the start; anything taller than the deck's underside would stand in the road.
    constexpr float kRoutes = 200;
    constexpr float kUnderDeck = -1.5f;
    for (int id = 0; id < kEnvironmentCount; ++id) {
        // Earlier surroundings stay in the scene while the next are built, but the search below
        // starts from the object returned here, so each id answers for its own meshes.
        auto& scenery = buildEnvironment(*Object::create("Holder"), id);
        int poking = 0;
        for (auto* renderer : scenery.getAllInChildren<MeshRenderer>(true))
            for (const auto& vertex : renderer->mesh()->vertices()) {
                // Vertices are tested in world space rather than by bounding box, so a large mesh
                // may rise outside the square as long as its part inside stays low: (250, 40, 60)
                // is fine, (150, -1, 60) counts as poking.
                const glm::vec3 p = renderer->object().transform().transformPoint(vertex.position);
                poking += std::abs(p.x) < kRoutes && std::abs(p.z) < kRoutes && p.y > kUnderDeck;
            }
        EXPECT_EQ(poking, 0) << environmentLooks()[static_cast<std::size_t>(id)].name;
    }
}

/// Writes down the continue panel's events as they reach its object.
class EventLog final : public Component {
public:
    std::vector<std::pair<std::string, double>> heard;
    // Set by the test after the component is added: creation only registers the handlers, and the
    // clock is read when a message arrives.
    const VirtualClock* clock = nullptr;

protected:
    void onCreate() override {
        // The handlers outlive this loop, so each keeps its own copy of the method name, a pointer
        // to a literal that lasts as long as the program.
        for (const char* method : {"TurnOnControl", "Disable"})
            onMessage(method,
                      [this, method](const std::string&) { heard.emplace_back(method, clock->monotonicSeconds()); });
    }
};

TEST_F(ContentTemplates, TheContinuePanelGivesTheControlBackOnlyAfterItHasShownThenHides) {
    auto panel = Object::create("panelContinueDead");
    auto& log = panel->add<EventLog>();
    log.clock = &clock;
    const double shown = clock.monotonicSeconds();
    // The animator comes last: the log is already listening, its clock is set and the starting
    // time is taken, so no event can be missed or meet a null clock.
    panel->add<Animator>(AnimatorControllers::load(kContinueController));
    runFor(2);
    // Exactly two events in two seconds: an animation that looped or sent an event twice would
    // make more.
    ASSERT_EQ(log.heard.size(), 2u);
    EXPECT_EQ(log.heard[0].first, "TurnOnControl");
    EXPECT_GE(log.heard[0].second - shown, 0.9) << "presses before this would burn notes on the spot";
    EXPECT_EQ(log.heard[1].first, "Disable");
}

} // namespace
} // namespace velmora
