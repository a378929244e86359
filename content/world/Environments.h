#pragma once
// The five surroundings of a run, told apart at once: city, seaside, desert, forest and neon night. Each is land
// far below the raised road with low scenery near it and tall scenery far off, and a look of its own: sky, fog,
// ambient and sun. Also the ground tints, which a road piece wears only when it has no dressing of its own (see
// RoadLooks.h).

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

#include <glm/glm.hpp>

#include <span>
#include <string_view>
#include <vector>

namespace korvel {
class Object;
}

namespace velmora {

struct EnvironmentLook {
    std::string_view name;
    korvel::SkyGradient sky;
    korvel::Color fog;
    float fogStart;
    float fogEnd;
    korvel::Color ambientSky;
    korvel::Color ambientEquator;
    korvel::Color ambientGround;
    korvel::Color sun;
    float sunIntensity;
    glm::vec3 sunEuler;
};

inline constexpr int kEnvironmentCount = 5;

/// By environment id: 0 city, 1 seaside, 2 desert, 3 forest, 4 neon night.
std::span<const EnvironmentLook> environmentLooks();
/// Sets the sky, fog and ambient of the environment; the sun's colour and angle go to the light when given.
void applyEnvironmentLook(int id, korvel::Object* sun = nullptr);

/// The ground tints, by the index that the background's table of suitable tints uses. A level still draws one, so that
/// its random numbers run as they always have.
std::span<const korvel::MaterialPtr> groundMaterials();

/// The scenery of one environment under parent, named after it ("City").
korvel::Object& buildEnvironment(korvel::Object& parent, int id);
/// The same object, whose scenery is laid out only while it shows and let go when it is hidden: a run shows one
/// environment at a time, and the five together would hold most of the game's geometry, twice over once drawn.
/// One shown from the start lays its scenery out at its first start, when the run may already have hidden it.
korvel::Object& addEnvironmentShownOnly(korvel::Object& parent, int id, bool shown);

void registerEnvironments();

} // namespace velmora
