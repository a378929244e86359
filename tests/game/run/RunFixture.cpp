/*
 * Builds a small run scene for tests out of templates made in code and maps kept in memory. The
 * constructor installs preferences, physics, the SDK platform and silent sound, registers the
 * templates and points LoadMap at the fixture's maps; the destructor undoes the installing. A test
 * fills the maps with setMap, calls startScene, steps frames, and then reads back events, log
 * lines or sounds. A template name in a map has to match one registered here, and so do the tags
 * the runner reacts to.
 */
#include "tests/game/run/RunFixture.h"

#include "game/run/DestroyMoney.h"
#include "game/run/MoneyJump.h"
#include "game/run/RunLayers.h"
#include "game/run/finish/SuperFinish.h"
#include "game/run/track/ClothesObj.h"
#include "game/run/track/HotBG.h"
#include "game/run/track/ObjectItem.h"
#include "game/run/track/SelectObject.h"
#include "game/run/track/Slide.h"
#include "game/run/track/TrollItem.h"
#include "game/screens/ListModel.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Json.h"
#include "platform/io/Assets.h"
#include "platform/io/MemoryPrefsBackend.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Templates.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"

namespace velmora::testing {

using namespace korvel;

BoxCollider& box(Object& object, glm::vec3 size, glm::vec3 center, bool trigger) {
    auto& collider = object.add<BoxCollider>();
    collider.setSize(size);
    collider.setCenter(center);
    collider.setTrigger(trigger);
    return collider;
}

namespace {

/// A trigger across the road at the root, tagged.
Templates::Builder gate(std::string tag) {
    // The tag is captured by value because the builder runs when an object is made from the
    // template, long after this function has returned. The box is 6 high and centred at 3, so it
    // reaches from the road up to y = 6 and also catches a runner in the air.
    return [tag](Object& root) {
        root.setTag(tag);
        box(root, {8, 6, 0.4f}, {0, 3, 0}, true);
    };
}

Templates::Builder moneyItem(int amount) {
    return [amount](Object& root) {
        root.setTag("Item");
        box(root, {8, 2, 0.4f}, {0, 1, 0}, true);
        // A negative amount makes the item a loss: Minus50 is built with -50.
        root.add<ObjectItem>().moneyUpdate = amount;
    };
}

/// A tagged collider on a child, as the machines and boxes are built.
Templates::Builder onChild(std::string tag, bool trigger, glm::vec3 size) {
    return [tag, trigger, size](Object& root) {
        Handle<Object> part = Object::create(tag, root);
        part->setTag(tag);
        // Half the height as the centre puts the foot of the box at the root's own height: a box 2
        // high is centred at 1.
        box(*part, size, {0, size.y / 2, 0}, trigger);
    };
}

// The least a character needs here: an animator, five outfits to match the statuses from HOBO to
// BILLIONAIRE, base and hair models, and a ragdoll with a single bone at the hips.
void skin(Object& root) {
    root.add<Animator>();
    auto& parts = root.add<ListModel>();
    for (int i = 0; i < 5; ++i) parts.listModel.push_back(Object::create("Outfit" + std::to_string(i), root));
    parts.m_BaseModel = Object::create("Base", root);
    parts.m_HairModel = Object::create("Hair", root);
    Handle<Object> hips = Object::create("Hips", root);
    hips->transform().setLocalPosition({0, 1, 0});
    box(*hips, {0.4f, 0.4f, 0.4f}, {0, 0, 0}, false);
    // The ragdoll is handed this body as its bone, so the body has to be added first.
    auto& body = hips->add<Rigidbody>();
    root.add<Ragdoll>().addBone(body);
}

void registerTemplates() {
    Templates::add("Ground", [](Object& root) {
        root.setLayer(kGroundLayer);
        // One unit thick and centred at -0.5, so the top surface lies at y = 0, where the placed
        // objects stand. In z it reaches from -50 to 350, which leaves road behind the start and
        // well past the test gates.
        box(root, {8, 1, 400}, {0, -0.5f, 150}, false);
    });
    Templates::add("Money10", moneyItem(10));
    Templates::add("Money15", moneyItem(15));
    Templates::add("Money5", moneyItem(5));
    Templates::add("Money250", moneyItem(250));
    Templates::add("Money1000", moneyItem(1000));
    Templates::add("Minus10", moneyItem(-10));
    Templates::add("Minus50", moneyItem(-50));
    Templates::add("Clothes3", [](Object& root) {
        root.setTag("Item");
        box(root, {8, 2, 0.4f}, {0, 1, 0}, true);
        root.add<ClothesObj>().id = 3;
    });
    // The box is solid and the cash machine is a trigger: the runner is stopped by the first and
    // passes into the second.
    Templates::add("Box", onChild("Box", false, {8, 2, 0.5f}));
    Templates::add("ATM", onChild("ATM", true, {8, 2, 0.4f}));
    Templates::add("HotBG", [](Object& root) {
        Handle<Object> figure = Object::create("Figure", root);
        figure->setTag("HotBG");
        box(*figure, {8, 2, 0.4f}, {0, 1, 0}, true);
        figure->add<HotBG>();
    });
    Templates::add("DeadZone", gate("Dead"));
    Templates::add("Boost", gate("XnSpeed"));
    Templates::add("TurnRight", gate("TurnRight"));
    Templates::add("TurnLeft", gate("TurnLeft"));
    Templates::add("IsWin", gate("IsWin"));
    Templates::add("JumpPad", gate("Jump"));
    Templates::add("Slide", [](Object& root) {
        Handle<Object> body = Object::create("SlideBody", root);
        body->setTag("Slide");
        box(*body, {8, 1, 0.5f}, {0, 0.5f, 0}, false);
        auto& slide = root.add<Slide>();
        // The path points are added in the order of travel, at height 1, which is the top of the
        // slide's body.
        for (float z : {1.0f, 3.0f, 5.0f}) {
            Handle<Object> point = Object::create("Point", root);
            point->transform().setLocalPosition({0, 1, z});
            slide.m_Path.push_back(point);
        }
    });
    Templates::add("SUPERFINISH", [](Object& root) { root.add<SuperFinish>(); });
    Templates::add("TrollTrap", [](Object& root) {
        root.setTag("TrollItem");
        box(root, {8, 2, 0.4f}, {0, 1, 0}, true);
        root.add<TrollItem>();
    });
    Templates::add("Gate", [](Object& root) { Object::create("Label", root)->add<SelectObject>(); });
    // Stage, MoneyOnHand and Money_Dead are registered empty: the name can be found, and the
    // object made from it has no parts of its own.
    Templates::add("Stage", [](Object&) {});
    Templates::add("MoneyOnHand", [](Object&) {});
    Templates::add("Money_Dead", [](Object&) {});
    Templates::add("MoneyJump", [](Object& root) { root.add<MoneyJump>(); });
    for (const char* effect : {"MoneyFalling", "NewMoneyFx", "NewMoneyFx2", "Expolsion_Fx", "FireDeath"})
        Templates::add(effect, [](Object& root) { root.add<DestroyMoney>(); });
    // No other skin is registered, which the test of a stored skin without a template relies on.
    Templates::add("BaseMan_Skin0", skin);
    Templates::add("BaseGirl_Skin0", skin);
}

// The fields shared by plain, troll and door records. A placed object carries only a yaw, so the
// other two rotations are written as zero.
JsonValue record(const Placed& placed) {
    JsonValue out = JsonValue::object();
    out.set("nameObject", placed.name);
    out.set("posX", static_cast<double>(placed.position.x));
    out.set("posY", static_cast<double>(placed.position.y));
    out.set("posZ", static_cast<double>(placed.position.z));
    out.set("rotX", 0.0);
    out.set("rotY", static_cast<double>(placed.yaw));
    out.set("rotZ", 0.0);
    out.set("scaX", static_cast<double>(placed.scale.x));
    out.set("scaY", static_cast<double>(placed.scale.y));
    out.set("scaZ", static_cast<double>(placed.scale.z));
    return out;
}

} // namespace

// Returns text rather than a JSON value, because mapText takes these records as ready-made
// strings.
std::string trollRecord(const Placed& placed, bool isTroll, int trollType) {
    JsonValue out = record(placed);
    out.set("isTroll", isTroll);
    out.set("trollType", trollType);
    return out.dump();
}

std::string doorRecord(const Placed& placed, const std::string& label) {
    JsonValue out = record(placed);
    out.set("nameItem", label);
    return out.dump();
}

// Each record is pushed as a string that itself holds JSON, so a reader has to parse twice: first
// the map, then each entry. A list with no records is still written, as an empty array.
std::string mapText(const std::vector<Placed>& objects, const std::vector<std::string>& trollRecords,
                    const std::vector<std::string>& doorRecords) {
    JsonValue map = JsonValue::object();
    // This reference points into the map, so the list is filled completely before the next set
    // adds another member.
    JsonValue& list = map.set("m_ListObjects", JsonValue::array());
    for (const auto& each : objects) list.push(record(each).dump());
    JsonValue& doors = map.set("m_ListDoor", JsonValue::array());
    for (const auto& each : doorRecords) doors.push(each);
    JsonValue& trolls = map.set("m_ListTrollItem", JsonValue::array());
    for (const auto& each : trollRecords) trolls.push(each);
    return map.dump();
}

RunFixture::RunFixture() : m_prefs(std::make_unique<MemoryPrefsBackend>()) {
    engine.addSystem(m_prefs);
    engine.addSystem(m_physics);
    // The SDK reads the fixture's virtual clock, so its times move with the stepped frames. The
    // pointer is set before the platform is installed.
    m_sdk.clock = &clock;
    SdkPlatform::install(&m_sdk);
    Audio::install(&m_audio, Assets::programFolder() / ".." / "assets" / "sound");
    registerTemplates();
    LoadMap::setMapSource([this](std::string_view path) -> std::optional<std::string> {
        // Noted before the lookup, so a path without a map also shows up in the requests.
        requested.emplace_back(path);
        auto found = maps.find(std::string(path));
        if (found == maps.end()) return std::nullopt;
        return found->second;
    });
}

// The map source goes first because its lambda holds this fixture. The objects are destroyed and
// freed while the SDK, sound and physics are still in place, so that their teardown can still
// reach them; the systems then leave in the reverse order of the constructor.
RunFixture::~RunFixture() {
    LoadMap::setMapSource(nullptr);
    for (const auto& root : engine.world().roots()) Object::destroy(root);
    engine.world().freeDestroyed();
    SdkPlatform::install(nullptr);
    Audio::uninstall();
    engine.removeSystem(m_physics);
    engine.removeSystem(m_prefs);
}

// The ground is always placed first, so an empty object list still gives a road. Level 5 is stored
// as "Map/Map 5", and setting a level again replaces its map.
void RunFixture::setMap(int level, const std::vector<Placed>& objects) {
    std::vector<Placed> all{{"Ground", {0, 0, 0}}};
    all.insert(all.end(), objects.begin(), objects.end());
    maps["Map/Map " + std::to_string(level)] = mapText(all);
}

void RunFixture::startScene() {
    {
        // The scope closes before the first frame is stepped, so the scene is complete when it
        // begins to run.
        World::BuildScope build;
        startSceneObjects();
    }
    frames(3);
}

void RunFixture::startSceneObjects() {
    auto sdk = Object::create("SDKManager");
    sdk->add<SDKManager>().IndexSceneLoading = 0;
    Object::create("FIRhelper")->add<FIRhelper>();
    m_objects = buildRunObjects();
}

std::vector<std::string> RunFixture::events() const {
    std::vector<std::string> names;
    // Without a started scene there is no analytics object, and the result is an empty list.
    if (auto* analytics = FIRhelper::Instance.tryGet())
        for (const auto& each : analytics->queuedEvents()) names.push_back(each.name);
    return names;
}

// Counts lines, not occurrences: a line holding the text twice adds 1, and an empty text matches
// every line.
int RunFixture::logged(std::string_view part) const {
    int n = 0;
    for (const auto& line : m_log.lines()) n += line.text.find(part) != std::string::npos;
    return n;
}

std::vector<std::string> RunFixture::played() const {
    std::vector<std::string> files;
    for (const auto& each : m_audio.played()) files.push_back(each.file);
    return files;
}

// The condition is tested before each frame, so one that already holds costs no game time. The
// limit is cut down to whole frames, and the last test after the loop covers the final frame; with
// 0 seconds the condition is simply tested once.
bool RunFixture::runUntil(const std::function<bool()>& condition, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrameSeconds); ++i) {
        if (condition()) return true;
        frame();
    }
    return condition();
}

} // namespace velmora::testing
