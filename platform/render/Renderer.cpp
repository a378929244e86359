/*
 * Tracks the current renderer, gathers the overlays for a frame and advances the active particle
 * effects. The renderer constructed last becomes the current one.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Time.h"
#include "platform/render/Particles.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Registry.h"
#include "platform/render/RenderSettings.h"

namespace korvel {
namespace {

Renderer* g_current = nullptr;

} // namespace

Renderer::Renderer(bool resetSettings) {
    if (resetSettings) {
        RenderSettings::reset();
        QualitySettings::reset();
    }
    g_current = this;
}

Renderer::~Renderer() {
    // A newer renderer may have taken the place already; destroying the older one must not clear
    // it.
    if (g_current == this) g_current = nullptr;
}

Renderer* Renderer::current() {
    return g_current;
}

OverlayList& Renderer::worldOverlay(const glm::mat4& canvasToWorld) {
    // Each call adds a new, empty list with its own matrix, for the caller to fill.
    return m_worldOverlays.emplace_back(WorldOverlay{canvasToWorld, {}}).list;
}

void Renderer::clearOverlays() {
    m_overlay.clear();
    m_worldOverlays.clear();
}

void Renderer::animate() {
    const float seconds = Time::deltaTime();
    // A copy: an effect's simulation never adds or removes effects, but a guard costs nothing.
    const std::vector<Particles*> effects = Registry<Particles>::all();
    // Disabled effects are skipped, so their particles stay frozen until they are enabled again.
    for (Particles* effect : effects)
        if (effect->enabled()) effect->simulate(seconds);
}

} // namespace korvel
