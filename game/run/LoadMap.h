#pragma once
// The level builder: turns map data into the objects of one level, all spawned from the level pool. Levels 1 to 20
// are fixed maps; later levels chain stage chunks drawn at random and kept until the level is won. It recognises the
// finish scene, route corners, ground pieces and chunk anchors by name, has the road wear the level's surroundings
// and lays their props beside it, places billboards beside the road, measures the route for the progress bar and
// re-initialises the runner.
//
// Bad map data never stops a build: a missing or unreadable asset or record, an unknown template, or an object that
// lacks the component its name implies is logged once and skipped.

#include "game/run/MapSaving.h"
#include "platform/scene/Component.h"
#include "sdk/ads/inscene/AdCanvasHelper.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {
class Material;
class SpawnPool;
} // namespace korvel

namespace velmora {

class ChangeEnvoirments;
class SuperFinish;

/// A turn corner for the billboards: x and z, with s = +1 for a right turn and -1 for a left one.
struct TurnCorner {
    float x = 0;
    float s = 0;
    float z = 0;
};

class LoadMap final : public korvel::Component {
public:
    static inline korvel::Handle<LoadMap> Instance;

    std::vector<int> ListModuleMapRandom;
    std::vector<int> priceItems;
    korvel::Handle<korvel::Object> m_Items;
    korvel::Handle<SuperFinish> m_SuperFinish;
    int idFinishCube = 0;
    korvel::Handle<ChangeEnvoirments> m_Bg;
    std::vector<korvel::Handle<korvel::Object>> ListOb4Pool;
    std::vector<glm::vec2> m_ListPosRotate;
    bool isXMas = false;
    float disAddAdmix = 39, dirAdd = -10, posAdmixCurr = 0, deltaDir = 1;
    int dirMove = 0;
    float xadmix = 0, zadmix = 30;
    bool afterTurn = false;
    std::vector<TurnCorner> listTurn4AddAdmix;
    glm::vec3 posSupperFinish{0};
    korvel::AdCanvasSize arrs[3] = {korvel::AdCanvasSize::Size6x5, korvel::AdCanvasSize::Size300x600,
                                    korvel::AdCanvasSize::Size960x540};
    int idxarr = 0;

    void Load(bool _isMan, bool _isTroll);
    void LoadMapRandom(bool _isMan, bool _checkPassReview, bool _isTroll);
    /// Builds one chunk; returns its anchor, or none when it has no "Stage" object.
    korvel::Handle<korvel::Object> LoadJS(const MapSaving& mapSaving, bool _isMan,
                                          const std::shared_ptr<korvel::Material>& _mat, bool _checkPassReview,
                                          bool _isTroll, korvel::Handle<korvel::Object> _parent);
    void ResetMap();
    /// The route length from the origin through every corner; 0 without a corner.
    [[nodiscard]] float DistanceRequire() const;
    void addAddMix(TurnCorner pos, bool isturn, float ang);
    void TurnAllObj(bool _isOn);
    void SetActiveEnvironment(bool _value);
    void DisableFinishCube(int _idCube, int _id, bool _isMan, glm::vec3 _dir);
    void FinishCubeMove(korvel::Object& _tf, glm::vec3 _tar);

    std::vector<glm::vec3> GetPathsOption(int _option);
    std::vector<glm::vec3> GetPathChooseOpt(int _numChooseOpt);
    void SetAnimHuman();
    void PlayAnimFinish_1(bool _isMan);
    std::vector<glm::vec3> GetListPosAdsMix(int _id);
    void OnBuilding();
    void SetActiveFinish();
    [[nodiscard]] static int getAngle(float angle);
    /// Appends to priceItems the price of every upgrade still open on the decorations under m_Items.
    void GetPriceItem();

    /// Spawns a template from the level pool and registers it with the level; none (logged) for an unknown one.
    korvel::Handle<korvel::Object> spawnForLevel(std::string_view templateName, glm::vec3 position,
                                                 glm::quat rotation = {1, 0, 0, 0});
    /// Spawns an effect that goes back to the pool by itself, so the level does not register it; none (logged) for
    /// an unknown template or a scene without a pool.
    static korvel::Handle<korvel::Object> spawnEffect(std::string_view templateName, glm::vec3 position,
                                                      glm::quat rotation = {1, 0, 0, 0});
    /// Despawns into the level pool: an instance already resting is left alone, anything else only hidden.
    static void despawn(korvel::Handle<korvel::Object> object);
    /// The level pool, or nullptr when the scene has none.
    static korvel::SpawnPool* levelPool();

    /// Where map texts come from, by asset path; the app's assets unless a test replaces it.
    using MapSource = std::function<std::optional<std::string>(std::string_view path)>;
    static void setMapSource(MapSource source);

protected:
    void onCreate() override;

private:
    void resetBillboards();
    /// Places one spawned object of a record and gives it the parts its name implies.
    korvel::Handle<korvel::Object> placeRecord(const ObjectSave& record, bool _isMan,
                                               const std::shared_ptr<korvel::Material>& _mat, bool checkPassReview,
                                               korvel::Handle<korvel::Object> parent, bool& isAnchor, bool& isFinish);
    void placeDoor(const Door& door, korvel::Handle<korvel::Object> parent);
    void placeTroll(const TrollItemSave& troll, bool _isMan, bool _isTroll, korvel::Handle<korvel::Object> parent);
    void registerCorner(const std::string& name, glm::vec3 position);
    void placeBillboard(korvel::AdCanvasSize size, std::string_view placement, glm::vec3 position);
    void finishBuild();
    std::optional<MapSaving> readMap(const std::string& path) const;

    // Kept clear of the roadside props: the finish scene's whole template, and where the billboards stand.
    korvel::Handle<korvel::Object> m_finishRoot;
    std::vector<glm::vec2> m_billboardSpots;
};

} // namespace velmora
