/*
 * Builds a level out of map assets: each record becomes a pooled object at its saved place, listed
 * in ListOb4Pool so that the next ResetMap can send it back. Load reads levels up to 20 from one
 * asset each and passes later ones to LoadMapRandom, which chains chunks by their anchors. Placing
 * also collects the corners and the finish, which finishBuild needs for billboards, roadside and
 * route length, so it runs last. ResetMap and resetBillboards must run before the first record is
 * placed, because they clear lists that placing fills.
 */
#include "game/run/LoadMap.h"

#include "game/run/AudioManager.h"
#include "game/run/ChangeEnvoirments.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "game/run/RunRandom.h"
#include "game/run/finish/SuperFinish.h"
#include "game/run/track/HotBG.h"
#include "game/run/track/RoadDressing.h"
#include "game/run/track/SelectObject.h"
#include "game/run/track/TrollItem.h"
#include "game/run/world/Roadside.h"
#include "game/screens/UIController.h"
#include "game/screens/estate/Item.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Assets.h"
#include "platform/io/Services.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/PoolManager.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"

#include <fmt/core.h>

#include <cmath>

namespace velmora {

using namespace korvel;

namespace {

constexpr int kLastFixedLevel = 20;
constexpr int kChunkKinds = 48;
constexpr int kSpecialChunk = 49;
constexpr float kFirstBillboardStep = 20;
constexpr float kBillboardStep = 50;
constexpr float kBillboardSide = 10;
constexpr float kBillboardAhead = 30;
constexpr float kBillboardHeight = -4;
constexpr int kUpgradeBasePrice = 618;
constexpr int kUpgradeStepPerId = 175;

LoadMap::MapSource& mapSource() {
    // The source is made on first use, so setMapSource works however early it is called.
    static LoadMap::MapSource source;
    return source;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool isCorner(const std::string& name) {
    return startsWith(name, "TurnLeft") || startsWith(name, "TurnRight") || startsWith(name, "IsWin");
}

// The position is not set here, because spawnForLevel has already put the object at the record's
// position in the world.
void placeWorld(Object& object, const ObjectSave& record) {
    object.transform().setEulerAngles({record.rotX, record.rotY, record.rotZ});
    object.transform().setLocalScale(record.GetScale());
}

void placeLocal(Object& object, const ObjectSave& record, Handle<Object> parent) {
    // The parent is set first, since the record's values are local to it: z 10 under an unturned,
    // unscaled anchor at z 100 ends at z 110 in the world.
    object.setParent(parent, false);
    object.transform().setLocalPosition(record.GetPosition());
    object.transform().setLocalEulerAngles({record.rotX, record.rotY, record.rotZ});
    object.transform().setLocalScale(record.GetScale());
}

void giveGround(Object& object, const std::shared_ptr<Material>& material) {
    // Without a material the piece keeps its own look.
    if (!material) return;
    bool any = false;
    auto paint = [&](Object& each) {
        if (auto* renderer = each.get<MeshRenderer>()) {
            renderer->setSharedMaterial(material);
            any = true;
        }
    };
    paint(object);
    // Only the object and its direct children are painted; a renderer deeper down keeps its
    // material.
    for (const auto& child : object.children()) paint(*child);
    if (!any) Log::error("map: ground piece {} has no renderer", object.name());
}

void setHotModel(Object& object, bool isMan) {
    HotBG* hot = object.childCount() > 0 ? object.child(0).get<HotBG>() : nullptr;
    if (!hot) {
        Log::error("map: {} has no partner figure on its first child", object.name());
        return;
    }
    hot->SetModel(isMan);
}

} // namespace

void LoadMap::setMapSource(MapSource source) {
    mapSource() = std::move(source);
}

void LoadMap::onCreate() {
    Instance = this;
    priceItems.push_back(99999);
}

SpawnPool* LoadMap::levelPool() {
    auto* manager = PoolManager::Instance.tryGet();
    if (!manager) return nullptr;
    const auto at = manager->dicPools.find(static_cast<int>(PoolName::BoardNodePool));
    return at == manager->dicPools.end() ? nullptr : at->second.tryGet();
}

Handle<Object> LoadMap::spawnEffect(std::string_view templateName, glm::vec3 position, glm::quat rotation) {
    SpawnPool* pool = levelPool();
    if (!pool) {
        Log::error("map: no level pool to spawn {}", templateName);
        return {};
    }
    // An unknown template costs the level that one object: the exception ends here and the caller
    // gets an empty handle.
    try {
        return pool->spawn(templateName, position, rotation);
    } catch (const std::out_of_range&) {
        Log::error("map: unknown template {}", templateName);
        return {};
    }
}

Handle<Object> LoadMap::spawnForLevel(std::string_view templateName, glm::vec3 position, glm::quat rotation) {
    Handle<Object> made = spawnEffect(templateName, position, rotation);
    // Only what is listed here goes back with ResetMap. An object made by spawnEffect alone has to
    // be sent back by its user, as DestroyMoney does.
    if (made) ListOb4Pool.push_back(made);
    return made;
}

void LoadMap::despawn(Handle<Object> object) {
    if (!object) return;
    SpawnPool* pool = levelPool();
    // The holder of a tag at a template's root is the pool itself, or what holds the pool: hiding it would hide the
    // whole level.
    if (pool && (object.tryGet() == &pool->object() || pool->object().isChildOf(*object))) {
        Log::error("map: {} holds the level pool, so it stays", object->name());
        return;
    }
    if (pool)
        pool->despawn(object);
    else
        object->setActive(false);
}

std::optional<MapSaving> LoadMap::readMap(const std::string& path) const {
    std::optional<std::string> text;
    // A map source that has been set replaces the assets altogether; a path it does not know is
    // reported as missing and not looked up there.
    if (mapSource())
        text = mapSource()(path);
    else if (Services::installed())
        text = Services::assets().loadText(path);
    if (!text) {
        Log::error("map: missing map asset {}", path);
        return std::nullopt;
    }
    auto map = MapSaving::parse(*text);
    if (!map) Log::error("map: unreadable map asset {}", path);
    return map;
}

void LoadMap::resetBillboards() {
    // The walk starts at the origin heading +Z, with the first billboard due at x -10, z 30.
    // addAddMix carries all of this from corner to corner, so a leftover value would shift the
    // boards of the next level.
    dirMove = 0;
    afterTurn = false;
    disAddAdmix = 39;
    dirAdd = -10;
    posAdmixCurr = 0;
    deltaDir = 1;
    xadmix = 0;
    zadmix = 30;
    posSupperFinish = glm::vec3(0);
    listTurn4AddAdmix.clear();
    m_billboardSpots.clear();
}

void LoadMap::Load(bool _isMan, bool _isTroll) {
    const int level = GameRes::GetLevel(_isTroll ? Level_type::Troll : Level_type::Normal);
    AdCanvasHelper::FreeAll();
    if (auto* ui = UIController::Instance.tryGet()) ui->SetLevel(level, true);
    // A win by a fight or a gate never lands on a cube, so the reward must not read the last level's.
    idFinishCube = 0;
    if (level > kLastFixedLevel) {
        LoadMapRandom(_isMan, true, _isTroll);
        return;
    }
    std::shared_ptr<Material> material = m_Bg ? m_Bg->ChangeBackGround() : nullptr;
    ResetMap();
    const std::string path = fmt::format("Map/Map {}{}", level, _isTroll ? "_troll" : "");
    std::optional<MapSaving> map = readMap(path);
    resetBillboards();
    isXMas = m_Bg && (m_Bg->IDBackGround == 5 || m_Bg->IDBackGround == 6);
    // When the asset cannot be read nothing is placed, yet finishBuild still runs and reports what
    // the level lacks.
    if (map) LoadJS(*map, _isMan, material, true, _isTroll, {});
    finishBuild();
}

void LoadMap::LoadMapRandom(bool _isMan, bool _checkPassReview, bool _isTroll) {
    resetBillboards();
    std::shared_ptr<Material> material = m_Bg ? m_Bg->ChangeBackGround() : nullptr;
    ResetMap();
    // A list left from a lost try is used again, so the retry has the same chunks in the same
    // order; a win empties it.
    if (ListModuleMapRandom.empty()) {
        const int count = randomInclusive(5, 6);
        for (int i = 0; i < count; ++i) ListModuleMapRandom.push_back(randomInclusive(1, kChunkKinds));
    }
    // Loads one chunk under `parent` and returns what the next chunk hangs on. The start and
    // finish chunks pass false because having no anchor is normal for them.
    const auto chunk = [&](const std::string& path, Handle<Object> parent, bool needsAnchor = true) -> Handle<Object> {
        std::optional<MapSaving> map = readMap(path);
        if (!map) return parent;
        // A chunk without an anchor leaves the next one to continue from the last anchor that there was.
        Handle<Object> anchor = LoadJS(*map, _isMan, material, _checkPassReview, _isTroll, parent);
        if (!anchor && needsAnchor) Log::error("map: chunk {} has no anchor", path);
        return anchor ? anchor : parent;
    };
    chunk("Stages/StageStart", {}, false);
    const std::size_t count = ListModuleMapRandom.size();
    const std::string troll = _isTroll ? "_troll" : "";
    // The first drawn chunk has no parent, so its records are placed in world coordinates, as
    // those of the start chunk are.
    Handle<Object> anchor = chunk(fmt::format("Stages/Stage_{}{}", ListModuleMapRandom[0], troll), {});
    for (std::size_t i = 1; i < count; ++i) {
        // The middle chunk gives way to the special one: index 2 of 5, or index 3 of 6. The number
        // drawn for that index stays in the list unused, and the special chunk takes no troll
        // suffix.
        const std::string path = i == count / 2 ? fmt::format("Stages/Stage_{}", kSpecialChunk)
                                                : fmt::format("Stages/Stage_{}{}", ListModuleMapRandom[i], troll);
        anchor = chunk(path, anchor);
    }
    chunk("Stages/StageFinish", anchor, false);
    isXMas = m_Bg && (m_Bg->IDBackGround == 5 || m_Bg->IDBackGround == 6);
    finishBuild();
}

void LoadMap::finishBuild() {
    if (!m_SuperFinish) Log::error("map: the level has no finish scene");
    if (m_ListPosRotate.empty()) Log::error("map: the level has no corner, so it has no length");
    // The corners are walked in the order they were placed, since each call continues from where
    // the last one stopped. The finish closes the walk as a point that is not a turn, which fills
    // the last stretch.
    for (const TurnCorner& turn : listTurn4AddAdmix) addAddMix(turn, true, turn.s);
    addAddMix({posSupperFinish.x, 0, posSupperFinish.z}, false, 0);
    // The roadside is laid after the billboards because it is given the spots that placeBillboard
    // has noted. What it is passed also includes ListOb4Pool, the list that ResetMap empties.
    if (auto* bg = m_Bg.tryGet())
        if (auto* roadside = bg->object().get<Roadside>())
            roadside->lay(bg->GetIDBackGround(), ListOb4Pool, m_ListPosRotate, m_billboardSpots, m_finishRoot.tryGet());
    if (auto* r = runner()) {
        r->setRouteLength(DistanceRequire());
        r->Init();
    }
    if (auto* finish = m_SuperFinish.tryGet()) finish->SetHalloween(isXMas);
    // The music is changed only when the kind of level changes; otherwise the tune already playing
    // runs on across builds.
    if ((PlayerPrefsUtil::IsXMasMusic == 1) != isXMas)
        if (auto* audio = AudioManager::Instance.tryGet())
            audio->PlayMusic(isXMas ? "JingleBells" : "NightOnTheTown", 1, true);
    PlayerPrefsUtil::IsXMasMusic = isXMas ? 1 : 0;
}

Handle<Object> LoadMap::placeRecord(const ObjectSave& record, bool _isMan, const std::shared_ptr<Material>& _mat,
                                    bool checkPassReview, Handle<Object> parent, bool& isAnchor, bool& isFinish) {
    isAnchor = false;
    isFinish = false;
    const std::string name = record.templateName();
    Handle<Object> made = spawnForLevel(name, record.GetPosition());
    if (!made) return {};
    // The kind of a record is told by the prefix of its template name, so a new template has to
    // begin with one of these to get its treatment. Any other name is spawned and placed with
    // nothing more done.
    if (startsWith(name, "HotBG")) {
        setHotModel(*made, _isMan);
    } else if (startsWith(name, "SUPERFINISH")) {
        if (auto* finish = made->getInChildren<SuperFinish>(true)) {
            m_SuperFinish = finish;
            finish->SetCharacter(_isMan, isXMas);
            finish->SetStartCube(checkPassReview);
            isFinish = true;
        } else {
            Log::error("map: {} has no finish scene", record.nameObject);
        }
    } else if (startsWith(name, "Ground") || startsWith(name, "Rotate")) {
        // A piece dressed for each surroundings wears the level's; the material drawn for it is still drawn, so the
        // run's random numbers stay as they were.
        if (auto* road = made->get<RoadDressing>())
            road->wear(m_Bg ? m_Bg->GetIDBackGround() : 0);
        else
            giveGround(*made, _mat);
    } else if (startsWith(name, "Stage")) {
        isAnchor = true;
    }
    if (parent)
        placeLocal(*made, record, parent);
    else
        placeWorld(*made, record);
    // An anchor is placed relative to the previous anchor and then moved up beside it with its
    // world place kept. Left where it was, each chunk would hang one level deeper than the one
    // before.
    if (isAnchor && parent) {
        if (Object* grand = parent->parent().tryGet())
            made->setParent(*grand, true);
        else
            made->setParent({}, true);
    }
    // This has to follow the parenting, since the corner is noted by its final world position;
    // before that, a chunk's corner would still hold its local numbers.
    if (isCorner(name)) registerCorner(name, made->transform().position());
    return made;
}

void LoadMap::registerCorner(const std::string& name, glm::vec3 position) {
    // The third value is the turn's side, 1 for right and -1 for left. An "IsWin" piece adds no
    // turn and only ends the route, so it counts for the length but not for the billboards'
    // corners.
    if (startsWith(name, "TurnRight"))
        listTurn4AddAdmix.push_back({position.x, 1, position.z});
    else if (startsWith(name, "TurnLeft"))
        listTurn4AddAdmix.push_back({position.x, -1, position.z});
    // The list holds x and z, so .y of an entry is the world's z.
    m_ListPosRotate.emplace_back(position.x, position.z);
}

Handle<Object> LoadMap::LoadJS(const MapSaving& mapSaving, bool _isMan, const std::shared_ptr<Material>& _mat,
                               bool _checkPassReview, bool _isTroll, Handle<Object> _parent) {
    Handle<Object> anchor;
    Handle<Object> finish;
    for (const std::string& text : mapSaving.m_ListObjects) {
        auto record = parseObjectSave(text);
        // A record that cannot be parsed is skipped and the rest of the map still loads.
        if (!record) continue;
        bool isAnchor = false;
        bool isFinish = false;
        Handle<Object> made = placeRecord(*record, _isMan, _mat, _checkPassReview, _parent, isAnchor, isFinish);
        // If a map holds several anchors, the last one is returned.
        if (isAnchor) anchor = made;
        if (isFinish) finish = made;
    }
    for (const std::string& text : mapSaving.m_ListDoor)
        if (auto door = parseDoor(text)) placeDoor(*door, _parent);
    for (const std::string& text : mapSaving.m_ListTrollItem)
        if (auto troll = parseTrollItemSave(text)) placeTroll(*troll, _isMan, _isTroll, _parent);
    // Chunks without a finish leave these members alone, so the values of the one that has it last
    // until finishBuild.
    if (finish) {
        posSupperFinish = finish->transform().position();
        m_finishRoot = finish;
    }
    return anchor;
}

void LoadMap::placeDoor(const Door& door, Handle<Object> parent) {
    Handle<Object> made = spawnForLevel(door.templateName(), door.GetPosition());
    if (!made) return;
    if (auto* gate = made->getInChildren<SelectObject>(true))
        gate->SetText(startsWith(door.nameItem, "Wine") ? "Bar" : door.nameItem);
    else
        Log::error("map: door {} has no gate label", door.nameObject);
    if (parent)
        placeLocal(*made, door, parent);
    else
        placeWorld(*made, door);
}

void LoadMap::placeTroll(const TrollItemSave& troll, bool _isMan, bool _isTroll, Handle<Object> parent) {
    const std::string name = troll.templateName();
    Handle<Object> made = spawnForLevel(name, troll.GetPosition());
    if (!made) return;
    if (startsWith(name, "HotBG")) setHotModel(*made, _isMan);
    if (auto* item = made->get<TrollItem>()) {
        // A trap is armed only when both the level and the record are of the troll kind, so a
        // troll record in a normal level stays harmless. The flag and the type are set before
        // StartStatus runs.
        item->isTroll = _isTroll && troll.isTroll;
        item->m_TrollType = static_cast<TrollItem::TrollType>(troll.trollType);
        item->StartStatus();
    } else {
        Log::error("map: troll record {} has no troll trap", troll.nameObject);
    }
    if (parent)
        placeLocal(*made, troll, parent);
    else
        placeWorld(*made, troll);
}

void LoadMap::ResetMap() {
    for (const auto& each : ListOb4Pool) despawn(each);
    // If the old handles stayed, the next ResetMap would despawn them again, although the pool may
    // have handed those objects out anew.
    ListOb4Pool.clear();
    m_ListPosRotate.clear();
    // The last level's finish rests in the pool, where its handle still reads; no build may use it.
    m_SuperFinish.reset();
    m_finishRoot.reset();
}

float LoadMap::DistanceRequire() const {
    if (m_ListPosRotate.empty()) return 0;
    // The first term is signed: the runner starts at the origin heading +Z.
    float length = m_ListPosRotate[0].x + m_ListPosRotate[0].y;
    // Stretches are added up along the axes. Corners at (0, 100), (50, 100) and (50, 180) give 100
    // + 50 + 80 = 230.
    for (std::size_t i = 1; i < m_ListPosRotate.size(); ++i) {
        const glm::vec2 d = m_ListPosRotate[i] - m_ListPosRotate[i - 1];
        length += std::abs(d.x) + std::abs(d.y);
    }
    return length;
}

// Walks from the last corner to `pos` and sets billboards along the way; dirMove is 0 while the
// road follows z and 1 while it follows x. From the reset state, a corner at (0, 100) adds 100 to
// the 39 in store. The first board takes 20 of the 139 and the next two 50 each, so boards stand
// at z 30, 50 and 100, and 19 is left over.
void LoadMap::addAddMix(TurnCorner pos, bool isturn, float ang) {
    Log::info("genadmix:x={}, z={}, isturn={}, ang={}, dirmove={}, deltaDir={}, dirAdd={}", formatFloat(pos.x),
              formatFloat(pos.z), boolText(isturn), formatFloat(ang), dirMove, formatFloat(deltaDir),
              formatFloat(dirAdd));
    const float x = pos.x;
    const float z = pos.z;
    const float s = pos.s;
    if (dirMove == 0) {
        // On the first call after a turn, the line of the new stretch is taken from the point at
        // its end.
        if (afterTurn) {
            afterTurn = false;
            xadmix = x;
        }
        if (z > deltaDir * posAdmixCurr) {
            disAddAdmix += std::abs(z - posAdmixCurr);
            posAdmixCurr = z;
        }
        // Only the first board of a call costs the short step; the following ones cost 50, and the
        // place moves on by the same amount that was paid.
        float step = kFirstBillboardStep;
        while (disAddAdmix >= step) {
            disAddAdmix -= step;
            Log::info("genadmix: genad1");
            placeBillboard(arrs[idxarr], "Building", {xadmix + dirAdd, kBillboardHeight, zadmix});
            zadmix += step * deltaDir;
            // The index cycles through three sizes. resetBillboards does not touch it, so the next
            // level carries on the cycle.
            idxarr = (idxarr + 1) % 3;
            step = kBillboardStep;
        }
        if (isturn) {
            // Distance left over is dropped at a corner, and from here posAdmixCurr is measured
            // along the other axis.
            disAddAdmix = 0;
            posAdmixCurr = x;
            afterTurn = true;
            xadmix = x + kBillboardAhead;
            zadmix = z;
            dirMove = 1;
            // Heading +Z, a right turn leads to +X, and so does a left turn when heading -Z; the
            // other two pairs lead to -X. dirAdd changes along with it, which keeps the boards 10
            // to the left of the direction of travel.
            const bool same = (deltaDir > 0) == (s > 0);
            deltaDir = same ? 1.0f : -1.0f;
            dirAdd = same ? kBillboardSide : -kBillboardSide;
        }
    } else {
        if (afterTurn) {
            afterTurn = false;
            zadmix = z;
        }
        if (x > deltaDir * posAdmixCurr) {
            disAddAdmix += std::abs(x - posAdmixCurr);
            posAdmixCurr = x;
        }
        float step = kFirstBillboardStep;
        while (disAddAdmix >= step) {
            disAddAdmix -= step;
            Log::info("genadmix: genad2");
            placeBillboard(arrs[idxarr], "ingame", {xadmix, kBillboardHeight, zadmix + dirAdd});
            xadmix += step * deltaDir;
            idxarr = (idxarr + 1) % 3;
            step = kBillboardStep;
        }
        if (isturn) {
            disAddAdmix = 0;
            posAdmixCurr = z;
            afterTurn = true;
            xadmix = x;
            zadmix = z + kBillboardAhead;
            dirMove = 0;
            // Coming off the x axis the signs are reversed: a right turn when heading +X leads to
            // -Z, so `same` gives -1 here. The boards still end up on the left.
            const bool same = (deltaDir > 0) == (s > 0);
            deltaDir = same ? -1.0f : 1.0f;
            dirAdd = same ? kBillboardSide : -kBillboardSide;
        }
    }
}

void LoadMap::placeBillboard(AdCanvasSize size, std::string_view placement, glm::vec3 position) {
    PlayerController* r = runner();
    // The spot is noted before the board is asked for, so the roadside is told of it even when no
    // board comes back.
    m_billboardSpots.emplace_back(position.x, position.z);
    BaseAdCanvasObject* board = AdCanvasHelper::GenAd(size, std::string(placement), position.x, position.y, position.z,
                                                      false, 0, 0, 0, r ? &r->object() : nullptr, 1, false, -1);
    if (!board) return;
    board->transform().setLocalScale(glm::vec3(1));
    board->setFollowY(true, 0);
}

void LoadMap::TurnAllObj(bool _isOn) {
    for (const auto& each : ListOb4Pool)
        if (auto* o = each.tryGet()) o->setActive(_isOn);
    SetActiveEnvironment(_isOn);
}

void LoadMap::SetActiveEnvironment(bool _value) {
    if (auto* bg = m_Bg.tryGet()) bg->object().setActive(_value);
}

int LoadMap::getAngle(float angle) {
    // The cast drops the fraction first, so -90.7 becomes -90 and then 270. 725 becomes 5, while
    // exactly 360 is left as 360.
    int whole = static_cast<int>(angle);
    if (whole < -360 || whole > 360) whole %= 360;
    if (whole < 0) whole += 360;
    return whole;
}

void LoadMap::GetPriceItem() {
    auto* items = m_Items.tryGet();
    if (!items) return;
    for (const auto& child : items->children()) {
        const auto* item = child->get<Item>();
        // An item at level 0 adds two prices, one at level 1 adds one, and a higher one adds none.
        // With id 3 the base is 618 x 2 = 1236, so level 0 gives 1236 and 1761. Ids 1 and 2 share
        // a base, as do 3 and 4, because (id + 1) / 2 drops the remainder.
        if (!item || item->levelItem() > 1) continue;
        // Upgrade k of an item costs its first price plus k steps of 175 x id, as the item itself counts.
        for (int k = item->levelItem(); k <= 1; ++k)
            priceItems.push_back(kUpgradeStepPerId * k * item->id + kUpgradeBasePrice * ((item->id + 1) / 2));
    }
}

} // namespace velmora
