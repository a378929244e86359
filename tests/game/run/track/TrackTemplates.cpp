/*
 * Builds the objects that the track tests place on their maps, giving each part its tag and
 * collider and wiring it into the component's fields by hand. The trap templates share trapRoot
 * for the root and its trigger, and then add the part that acts. registerTrackTemplates stores the
 * builders under names, and a map record, such as the one trollRecord writes, refers to a template
 * by that name.
 */
#include "tests/game/run/track/TrackTemplates.h"

#include "tests/game/run/RunFixture.h"

#include "game/run/track/BaseRotation.h"
#include "game/run/track/Flag.h"
#include "game/run/track/HotBG.h"
#include "game/run/track/ObjectUpDown.h"
#include "game/run/track/Slide.h"
#include "game/run/track/SwitchRoad.h"
#include "game/run/track/TrollItem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Templates.h"

#include <fmt/core.h>

namespace velmora::testing {

using namespace korvel;

namespace {

/// The trap's root: its trigger 4 units before the acting part, so a runner at speed 5 has 0.8 s to meet it.
TrollItem& trapRoot(Object& root, TrollItem::TrollType type) {
    root.setTag("TrollItem");
    auto& trap = root.add<TrollItem>();
    trap.m_TrollType = type;
    // The trap keeps a pointer to this trigger so that it can switch it off when it is not armed.
    // For a trap placed at z 10 the trigger is at z 6.
    trap.m_Collider = &box(root, {8, 2, 0.4f}, {0, 1, -4}, true);
    return trap;
}

/// A wall across the road, tagged "Box" under the trap, so an armed trap's wall kills.
void wallTrap(Object& root, TrollItem::TrollType type) {
    auto& trap = trapRoot(root, type);
    Handle<Object> wall = Object::create("Wall", root);
    wall->setTag("Box");
    // The collider is raised by 1.5 while the wall object stays at height 0, so a local y of 0
    // means that the wall stands in place on the road. The wall tests wait for exactly that value.
    box(*wall, {8, 3, 0.5f}, {0, 1.5f, 0}, false);
    trap.m_ObjAction = wall;
}

std::shared_ptr<const AnimatorController> figureMotions() {
    // Built on the first call and then shared by all the figures; it is const, so no figure can
    // change the motions of another. The hug test looks for these state names.
    static const auto motions = [] {
        auto c = std::make_shared<AnimatorController>();
        auto& base = c->layer("Base");
        base.state("Idle");
        base.state("Run");
        return c;
    }();
    return motions;
}

Handle<Animator> figure(Object& parent, const char* name) {
    Handle<Object> body = Object::create(name, parent);
    return &body->add<Animator>(figureMotions());
}

} // namespace

void registerTrackTemplates() {
    Templates::add("TrapWallUp", [](Object& root) { wallTrap(root, TrollItem::TrollType::WallUp); });
    Templates::add("TrapWallDown", [](Object& root) { wallTrap(root, TrollItem::TrollType::WallDown); });
    Templates::add("HotBGRunHug", [](Object& root) {
        auto& trap = trapRoot(root, TrollItem::TrollType::RunHug);
        Handle<Object> partner = Object::create("Partner", root);
        auto& hot = partner->add<HotBG>();
        // The order matters: the hug test expects index 1, the woman, for a male runner and index
        // 0 for a female one.
        hot.m_BG = {figure(*partner, "Man"), figure(*partner, "Woman")};
        trap.m_ObjAction = partner;
    });
    Templates::add("TrapMoney", [](Object& root) {
        auto& trap = trapRoot(root, TrollItem::TrollType::DeadByMoney);
        trap.m_ObjAction = Object::create("Jackpot", root);
    });
    Templates::add("TrapBoom", [](Object& root) {
        auto& trap = trapRoot(root, TrollItem::TrollType::Boom);
        trap.m_ObjAction = Object::create("Button", root);
        // Blocks the road only while the trap is plain scenery.
        Handle<Object> pad = Object::create("Pad", root);
        trap.m_Collider_2 = &box(*pad, {8, 0.3f, 2}, {0, 0.15f, 0}, false);
    });
    Templates::add("TrapFan", [](Object& root) {
        auto& trap = trapRoot(root, TrollItem::TrollType::UpSpeed);
        Handle<Object> fan = Object::create("Fan", root);
        // The blades are a child of their own, so spinning and scaling them leaves the fan object
        // as it is.
        fan->add<BaseRotation>().pivotRotate = Object::create("Blades", fan);
        trap.m_ObjAction = fan;
        trap.m_TrollObj = Object::create("Warning", root);
    });
    Templates::add("Flag", [](Object& root) {
        Handle<Object> pole = Object::create("Pole", root);
        pole->setTag("Flag");
        // The trigger is as wide as it is high, so it covers the same area whether the pole lies
        // at 90 degrees or stands at 0.
        box(*pole, {8, 8, 0.4f}, {0, 0, 0}, true);
        pole->add<Flag>();
    });
    Templates::add("Switch", [](Object& root) {
        Handle<Object> plate = Object::create("Plate", root);
        plate->setTag("SwitchRoad");
        box(*plate, {8, 0.5f, 0.4f}, {0, 0.25f, 0}, true);
        Handle<Object> wall = Object::create("Wall", root);
        // Unlike the trap walls, this object itself sits at half its height and its collider has
        // no offset. SwitchRoad sinks the wall in proportion to the object's height, so at height
        // 0 it would not move at all.
        wall->transform().setLocalPosition({0, 1.5f, 6});
        wall->setTag("Box");
        box(*wall, {8, 3, 0.5f}, {0, 0, 0}, false);
        auto& sw = plate->add<SwitchRoad>();
        sw.m_SwitchRoad = Object::create("Button", plate);
        sw.m_Wall = wall;
    });
    Templates::add("Slide", [](Object& root) {
        auto& slide = root.add<Slide>();
        Handle<Object> chute = Object::create("Chute", root);
        // The tag and the solid collider are on the child, while the Slide component is on the
        // root.
        chute->setTag("Slide");
        box(*chute, {8, 1, 0.5f}, {0, 0.5f, 0}, false);
        // The points are added in the order of travel, descending from 1.6 to 0.4 as z goes from 1
        // to 9. The path is given out in this order.
        for (glm::vec3 at : {glm::vec3(0, 1.6f, 1), glm::vec3(0, 1.4f, 5), glm::vec3(0, 0.4f, 9)}) {
            Handle<Object> point = Object::create("Point", root);
            point->transform().setLocalPosition(at);
            slide.m_Path.push_back(point);
        }
    });
    Templates::add("BobbingProp", [](Object& root) {
        Handle<Object> body = Object::create("Body", root);
        // The component moves this child, not the root, and its rest height of 2 leaves room for
        // the drop of one unit.
        body->transform().setLocalPosition({0, 2, 0});
        body->add<ObjectUpDown>();
    });
    Templates::add("SpinningProp", [](Object& root) { root.add<BaseRotation>(); });
}

std::string trollRecord(const std::string& name, glm::vec3 position, int trollType, bool isTroll, float yaw) {
    // Doubled braces come out as single ones, and fmt writes a bool as true or false, which is
    // valid JSON. The name goes in unescaped, so it must not contain quotes or backslashes.
    return fmt::format(R"({{"nameObject":"{}","posX":{},"posY":{},"posZ":{},"rotX":0,"rotY":{},"rotZ":0,)"
                       R"("scaX":1,"scaY":1,"scaZ":1,"isTroll":{},"trollType":{}}})",
                       name, position.x, position.y, position.z, yaw, isTroll, trollType);
}

} // namespace velmora::testing
