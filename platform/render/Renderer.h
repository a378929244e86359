#pragma once
// Draws every active camera's view of the active mesh renderers, then the particles and the 2D overlay. A frame
// system: its animation pass advances the particles in game time, with or without a window; draw() does the rest.
// Implementations: HeadlessRenderer (draws nothing) and the desktop's GLES renderer.

#include "platform/render/Image.h"
#include "platform/render/Overlay.h"
#include "platform/scene/Engine.h"

#include <glm/glm.hpp>

namespace korvel {

class Renderer : public FrameSystem {
public:
    /// Resets the render and quality settings, so each app starts from the defaults.
    Renderer();
    ~Renderer() override;

    /// The one that lives, or null.
    static Renderer* current();

    void animate() override;

    /// The 2D layer of the frame being made.
    OverlayList& overlay() { return m_overlay; }
    /// The size of the game's view in pixels (the letterboxed part of the window).
    [[nodiscard]] virtual glm::ivec2 screenSize() const = 0;
    /// Draws the current scene into an image of that size, without showing it. Empty when this renderer cannot draw.
    virtual Image capture(int width, int height) = 0;
    /// How many instanced draw calls and objects the last frame took, for benchmarks and tests.
    struct Stats {
        int drawCalls = 0;
        int objects = 0;
        int culled = 0;
    };
    [[nodiscard]] const Stats& stats() const { return m_stats; }

protected:
    OverlayList m_overlay;
    Stats m_stats;
};

/// Draws nothing; keeps the particles and the overlay's life cycle going for tests and the driver.
class HeadlessRenderer final : public Renderer {
public:
    explicit HeadlessRenderer(glm::ivec2 screenSize = {540, 960}) : m_size(screenSize) {}
    void draw() override { m_overlay.clear(); }
    [[nodiscard]] glm::ivec2 screenSize() const override { return m_size; }
    Image capture(int /*width*/, int /*height*/) override { return {}; }

private:
    glm::ivec2 m_size;
};

} // namespace korvel
