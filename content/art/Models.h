#pragma once
// The meshes of the track's objects, each saying what it does: money green with a paper band, harm red or dark
// and spiky, boosts cyan with arrows.

#include "platform/render/Color.h"
#include "platform/render/MeshBuilder.h"

namespace velmora::models {

/// A banknote's own box, print and band aside.
inline constexpr glm::vec3 kNoteSize{0.2f, 0.045f, 0.42f};
/// One banknote lying flat, its long side along Z.
void note(korvel::MeshBuilder& b, glm::vec3 at, glm::vec3 euler = glm::vec3(0), float scale = 1);
/// How much of a model's detail to build: all of it, or what still shows from afar, where the thinnest parts would be
/// under a pixel and only cost the renderer.
enum class Detail { Near, Far };
/// A bundle of notes held by a paper band; from afar without the notes' edges or the rounding.
void bundle(korvel::MeshBuilder& b, glm::vec3 at, int notes, float scale = 1, Detail detail = Detail::Near);
/// A red ball of spikes with a minus sign on it.
void spikyBall(korvel::MeshBuilder& b, glm::vec3 at, float radius, korvel::Color body);
/// An arrow pointing along +Z, flat in XZ.
void arrow(korvel::MeshBuilder& b, glm::vec3 at, float size, korvel::Color colour, float lift = 0.02f);
/// A row of dark spikes along X.
void spikeRow(korvel::MeshBuilder& b, glm::vec3 at, float width, float height, korvel::Color colour);
/// Yellow and black stripes on a bar along X.
void hazardBar(korvel::MeshBuilder& b, glm::vec3 at, glm::vec3 size);
/// A dollar sign standing in the XY plane.
void dollar(korvel::MeshBuilder& b, glm::vec3 at, float height, korvel::Color colour, glm::vec3 euler = glm::vec3(0));

} // namespace velmora::models
