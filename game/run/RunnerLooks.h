#pragma once
// What the runner changes of its looks: effects, labels, the status bar, the sun and the main camera. Each call is
// harmless on an empty handle.

#include "platform/core/Handle.h"

#include <glm/glm.hpp>

#include <string>

namespace korvel {
class Camera;
class Image;
class Light;
class Object;
class Particles;
class Text;
} // namespace korvel

namespace velmora::looks {

/// Shows the effect's object and starts it from the beginning.
void play(korvel::Handle<korvel::Particles> effect);
void show(korvel::Handle<korvel::Particles> effect, bool shown);
korvel::Object* objectOf(korvel::Handle<korvel::Particles> effect);
void setText(korvel::Handle<korvel::Text> label, const std::string& text);
void setColor(korvel::Handle<korvel::Text> label, glm::vec4 colour);
void setColor(korvel::Handle<korvel::Image> image, glm::vec4 colour);
void setFill(korvel::Handle<korvel::Image> image, float fill);
korvel::Object* objectOf(korvel::Handle<korvel::Text> label);
korvel::Object* objectOf(korvel::Handle<korvel::Image> image);
void setColor(korvel::Handle<korvel::Light> light, glm::vec4 colour);
/// The light that shines on the scene, or none.
korvel::Handle<korvel::Light> sun();
/// The main camera of the scene, or none.
korvel::Handle<korvel::Camera> mainCamera();
korvel::Object* objectOf(korvel::Handle<korvel::Camera> camera);

} // namespace velmora::looks
