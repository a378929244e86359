#pragma once
// Draws every active camera's view of the active mesh renderers, then the particles and the 2D overlay. A frame
// system: its animation pass advances the particles in game time, with or without a window; draw() does the rest.
// Implementations: HeadlessRenderer (draws nothing) and the desktop's GLES renderer.

#include "platform/render/Overlay.h"
#include "platform/render/PixelImage.h"
#include "platform/scene/Engine.h"

#include <glm/glm.hpp>

#include <deque>

namespace korvel {

class Renderer : public FrameSystem {
public:
    /// Resets the render and quality settings, so each app starts from the defaults, unless told to keep them (a
    /// second renderer made for screenshots while the game runs).
    explicit Renderer(bool resetSettings = true);
    ~Renderer() override;

    /// The one that lives, or null.
    static Renderer* current();

    void animate() override;

    /// Shows the frame last drawn if it still waits to be shown. A renderer that hands frames to other threads shows
    /// each one when the next starts drawing, so that the game's update of the next frame runs while this one is
    /// finished; a caller about to sleep calls this first, so the frame is not shown late.
    virtual void present() {}

    /// A renderer that readies a program for each state it is first drawn in can do so ahead, out of sight, in
    /// parts a frame apart: behind a loading screen, rather than at a run's first shadows, particles or ending.
    /// How many parts; none for a renderer that readies nothing.
    [[nodiscard]] virtual int warmUpParts() const { return 0; }
    /// Part `part` is drawn with the next frame.
    virtual void warmUpPrograms(int /*part*/) {}

    /// The 2D layer of the frame being made.
    OverlayList& overlay() { return m_overlay; }
    /// A 2D layer placed in the world for this frame (a name tag, a billboard): canvas units go through
    /// `canvasToWorld`. Every camera draws it after solid surfaces, which hide it, from both sides. Clip rectangles
    /// apply. The reference stays valid until the frame's draw.
    OverlayList& worldOverlay(const glm::mat4& canvasToWorld);
    struct WorldOverlay {
        glm::mat4 canvasToWorld;
        OverlayList list;
    };
    [[nodiscard]] const std::deque<WorldOverlay>& worldOverlays() const { return m_worldOverlays; }
    /// The size of the game's view in pixels (the letterboxed part of the window).
    [[nodiscard]] virtual glm::ivec2 screenSize() const = 0;
    /// Draws the current scene into an image of that size, without showing it. Empty when this renderer cannot draw.
    virtual PixelImage capture(int width, int height) = 0;
    /// How many instanced draw calls and objects the last frame took, for benchmarks and tests.
    struct Stats {
        int drawCalls = 0;
        int objects = 0;
        int culled = 0;
    };
    [[nodiscard]] const Stats& stats() const { return m_stats; }

    /// Empties the frame's 2D layers; done after each drawn frame.
    void clearOverlays();

protected:
    OverlayList m_overlay;
    std::deque<WorldOverlay> m_worldOverlays;
    Stats m_stats;
};

/// Draws nothing; keeps the particles and the overlay's life cycle going for tests and the driver.
class HeadlessRenderer final : public Renderer {
public:
    explicit HeadlessRenderer(glm::ivec2 screenSize = {540, 960}) : m_size(screenSize) {}
    void draw() override { clearOverlays(); }
    [[nodiscard]] glm::ivec2 screenSize() const override { return m_size; }
    PixelImage capture(int /*width*/, int /*height*/) override { return {}; }

private:
    glm::ivec2 m_size;
};

} // namespace korvel
