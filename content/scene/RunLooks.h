#pragma once
// Lays the art over the run's working objects: the five surroundings and their looks on the background, the sun,
// the runner's emotes and effects, and the outfits of the billionaire endings.

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace velmora {

struct RunObjects;

/// Where the runner carries its notes. They are laid along the anchor's -x in rows and its z across a row: turned
/// like this, the rows stack up the back, five notes side by side, each sticking out behind. The stack leans to the
/// runner's left, away from the camera that follows over its right shoulder, so a tall one leaves the head and right
/// arm in view.
inline constexpr glm::vec3 kNoteAnchor{0.25f, 0.95f, -0.36f};
inline constexpr glm::vec3 kNoteAnchorAngles{0, 90, -90};

/// Call inside the game scene's builder, after buildRunObjects().
void dressRun(const RunObjects& objects);
/// Steps that draw the emotes' faces ahead, a few a step, and hold them until the steps are dropped, so that
/// dressRun() then finds them in the text cache.
[[nodiscard]] std::vector<std::function<void()>> emotePreparation();

} // namespace velmora
