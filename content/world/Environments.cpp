#include "content/world/Environments.h"

#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/track/Track.h"
#include "content/world/Scatter.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Templates.h"

#include <algorithm>
#include <array>

namespace velmora {

using namespace korvel;

namespace {

const std::array<EnvironmentLook, kEnvironmentCount> kLooks = {{
    {"City",
     {rgb(0x3E9CF0), rgb(0xCBE8F8), rgb(0xA8C8D8)},
     rgb(0xCBE8F8),
     60,
     230,
     rgb(0xC4DDF4),
     rgb(0xA8B8C8),
     rgb(0x80786C),
     rgb(0xFFEBC8),
     1.0f,
     {48, 35, 0}},
    {"Seaside",
     {rgb(0x22B4F2), rgb(0xD8F6FF), rgb(0x9EE0F0)},
     rgb(0xD8F6FF),
     70,
     260,
     rgb(0xC8ECFF),
     rgb(0xB0D8E8),
     rgb(0x88A8A0),
     rgb(0xFFF4D8),
     1.05f,
     {55, -30, 0}},
    {"Desert",
     {rgb(0x5AA8E8), rgb(0xFFE2B0), rgb(0xF0C890)},
     rgb(0xFFE2B0),
     60,
     240,
     rgb(0xF8E0C0),
     rgb(0xE0B890),
     rgb(0xA07850),
     rgb(0xFFE0A8),
     1.1f,
     {40, 60, 0}},
    {"Forest",
     {rgb(0x58B0E0), rgb(0xD8F0E0), rgb(0xA8D0B0)},
     rgb(0xD8ECD8),
     50,
     210,
     rgb(0xC8E8D0),
     rgb(0x98B8A0),
     rgb(0x607858),
     rgb(0xFFF0D0),
     0.95f,
     {50, -50, 0}},
    {"NeonNight",
     {rgb(0x0A0A2E), rgb(0x7A2E8E), rgb(0x1A1034)},
     rgb(0x4A2070),
     40,
     200,
     rgb(0x6A60C0),
     rgb(0x7050A0),
     rgb(0x302050),
     rgb(0xB8A0FF),
     0.7f,
     {35, 20, 0}},
}};

} // namespace

std::span<const EnvironmentLook> environmentLooks() {
    return kLooks;
}

void applyEnvironmentLook(int id, Object* sun) {
    const EnvironmentLook& look = kLooks[static_cast<std::size_t>(std::clamp(id, 0, kEnvironmentCount - 1))];
    RenderSettings::setSky(look.sky);
    RenderSettings::setFog(true);
    RenderSettings::setFogColor(look.fog);
    RenderSettings::setFogStartDistance(look.fogStart);
    RenderSettings::setFogEndDistance(look.fogEnd);
    RenderSettings::setAmbientSkyColor(look.ambientSky);
    RenderSettings::setAmbientEquatorColor(look.ambientEquator);
    RenderSettings::setAmbientGroundColor(look.ambientGround);
    if (!sun) return;
    sun->transform().setEulerAngles(look.sunEuler);
    if (auto* light = sun->get<Light>()) {
        light->setColor(look.sun);
        light->setIntensity(look.sunIntensity);
    }
}

std::span<const MaterialPtr> groundMaterials() {
    static const std::array<MaterialPtr, 7> materials = {
        tintMaterial("Ground0", rgb(0xFFFFFF)), tintMaterial("Ground1", rgb(0xFFEBD0)),
        tintMaterial("Ground2", rgb(0xFFD4B8)), tintMaterial("Ground3", rgb(0xDCE6FF)),
        tintMaterial("Ground4", rgb(0xDDF8E2)), tintMaterial("Ground5", rgb(0xECDDFF)),
        tintMaterial("Ground6", rgb(0xFFDCE8)),
    };
    return materials;
}

namespace {

int clampedId(int id) {
    return std::clamp(id, 0, kEnvironmentCount - 1);
}

/// The same seed each time, so that an environment shown again looks as it did. `prepare` sets the scatter up before
/// it lays out.
template <class Prepare>
void layScenery(Object& root, int id, Prepare prepare) {
    Scatter scatter(root, static_cast<std::uint32_t>(0x51ED + id * 977), kLooks[static_cast<std::size_t>(id)].fogEnd);
    prepare(scatter);
    switch (id) {
    case 0: scatter.city(); break;
    case 1: scatter.seaside(); break;
    case 2: scatter.desert(); break;
    case 3: scatter.forest(); break;
    default: scatter.neon(); break;
    }
    scatter.finish();
}

void layScenery(Object& root, int id) {
    layScenery(root, id, [](Scatter&) {});
}

/// Builds what is left of scenery laid out in part, a slice of its squares a frame: first the whole meshes of the
/// squares still to come, then the far meshes of all. Until its far mesh comes a square shows its whole mesh beyond
/// the fog's end too, where both look the same.
class SceneryToCome : public Component {
public:
    /// `laid` slices of the whole meshes came with the layout; the first of the rest comes `idleFrames` frames
    /// after the next.
    SceneryToCome(int id, FarSquares squares, int nearSlices, int laid, int idleFrames = 0)
        : m_id(id), m_squares(std::move(squares)), m_nearSlices(nearSlices), m_slice(laid), m_idleFrames(idleFrames) {}

    void onUpdate() override {
        if (m_idleFrames > 0) {
            --m_idleFrames;
            return;
        }
        if (m_slice < m_nearSlices) {
            layScenery(object(), m_id, [&](Scatter& scatter) { scatter.nearOnly(m_squares, m_slice, m_nearSlices); });
            ++m_slice;
            return;
        }
        const int far = m_slice - m_nearSlices;
        if (far >= kFarSlices) return;
        layScenery(object(), m_id, [&](Scatter& scatter) { scatter.farOnly(m_squares, far, kFarSlices); });
        if (++m_slice - m_nearSlices == kFarSlices) m_squares.clear();
    }

private:
    static constexpr int kFarSlices = 4;
    int m_id;
    FarSquares m_squares;
    int m_nearSlices;
    int m_slice;
    int m_idleFrames;
};

class SceneryWhileShown : public Component {
public:
    /// One shown as its scene is built waits for the first starts, which pick the run's surroundings: most runs hide
    /// it there, and laying it out first cost the build frame the largest scenery for nothing.
    SceneryWhileShown(int id, bool waitForStart)
        : m_id(id), m_waitForStart(waitForStart), m_builtAt(Time::frameCount()) {}

    void onActivate() override {
        if (!m_waitForStart) layOut(slices());
    }
    void onStart() override {
        m_waitForStart = false;
        layOut(slices());
    }
    void onDeactivate() override {
        m_waitForStart = false;
        Object::destroy(m_laid);
        m_laid = {};
    }

private:
    static constexpr int kSlicesAtStart = 4;
    static constexpr int kIdleFramesAtStart = 1;

    /// Shown by the first starts, the frame after its scene is built, the scenery still has the loading screen
    /// over it for most of a second: its squares come a slice a frame there, and none in the frame that picks the
    /// run's surroundings and makes the level's objects, nor in the next, in which the in-scene ads' first pictures
    /// are painted. Shown later, between levels, it comes whole at once.
    [[nodiscard]] int slices() const { return Time::frameCount() <= m_builtAt + 1 ? kSlicesAtStart : 1; }
    void layOut(int nearSlices) {
        if (m_laid) return;
        m_laid = Object::create("Scenery", Handle<Object>(object()));
        FarSquares squares;
        const int laid = nearSlices > 1 ? 0 : 1;
        if (laid > 0) layScenery(*m_laid, m_id, [&](Scatter& scatter) { scatter.nearOnly(squares, 0, nearSlices); });
        m_laid->add<SceneryToCome>(m_id, std::move(squares), nearSlices, laid, laid > 0 ? 0 : kIdleFramesAtStart);
    }

    int m_id;
    bool m_waitForStart;
    std::uint64_t m_builtAt;
    Handle<Object> m_laid;
};

} // namespace

Object& buildEnvironment(Object& parent, int id) {
    const int which = clampedId(id);
    auto root = Object::create(std::string(kLooks[static_cast<std::size_t>(which)].name), Handle<Object>(parent));
    layScenery(*root, which);
    return *root;
}

Object& addEnvironmentShownOnly(Object& parent, int id, bool shown) {
    const int which = clampedId(id);
    auto root = Object::create(std::string(kLooks[static_cast<std::size_t>(which)].name), Handle<Object>(parent));
    root->setActive(shown);
    root->add<SceneryWhileShown>(which, shown);
    return *root;
}

void registerEnvironments() {
    for (int id = 0; id < kEnvironmentCount; ++id)
        Templates::add(std::string("Environment/") + std::string(kLooks[static_cast<std::size_t>(id)].name),
                       [id](Object& root) { buildEnvironment(root, id); });
}

} // namespace velmora
