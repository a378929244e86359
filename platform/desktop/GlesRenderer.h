#pragma once
// The renderer of the desktop, on OpenGL ES 3.0: one warm sun with a soft two-tone shade and a shadow map, a
// sky-to-ground ambient, a gradient sky and fog, instanced by mesh and material and culled by each camera's view.
// Draws into its window's letterboxed game view; capture() draws the same into an image of any size.

#include "platform/desktop/Window.h"
#include "platform/render/Renderer.h"

#include <memory>

namespace korvel {

class GlesRenderer final : public Renderer {
public:
    /// The window's context must stay current on this thread while the renderer lives.
    explicit GlesRenderer(Window& window, bool resetSettings = true);
    ~GlesRenderer() override;

    /// Shows the frame before, once it is finished, unless present() has shown it, and draws this one: a caller that
    /// leaves the showing to the next draw lets the update between two draws run while the software renderer's
    /// threads finish the frame before.
    void draw() override;
    /// Waits for the frame drawn last to be finished and shows it; nothing when it has been shown.
    void present() override;
    [[nodiscard]] int warmUpParts() const override;
    void warmUpPrograms(int part) override;
    [[nodiscard]] glm::ivec2 screenSize() const override;
    /// Lets each mesh's own corners go once its upload holds them: for a renderer that is their only reader, as the
    /// game's in its window is (screenshots of a run with no window, and the driver's checks, read them).
    void releaseMeshCorners();
    PixelImage capture(int width, int height) override;

private:
    struct Gl;
    Window& m_window;
    std::unique_ptr<Gl> m_gl;
};

} // namespace korvel
