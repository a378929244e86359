#pragma once
// Hands the UI's draw list to the renderer's 2D layers each frame, and keeps the UI's screen the size of the
// renderer's view. Runs in the drawing step, after the UI has made its list and before the renderer draws.

#include "platform/render/Texture.h"
#include "platform/scene/Engine.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvel {

class Renderer;
class UiSystem;
struct UiBitmap;
struct UiDrawList;

class UiOverlay final : public FrameSystem {
public:
    /// Fills the layers of the renderer that draws the frames; the current overlay while it lives.
    UiOverlay(UiSystem& ui, Renderer& renderer);
    ~UiOverlay() override;
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;

    /// The overlay that fills the frames now, or null when there is none.
    static UiOverlay* current();
    /// Steps that decode these pictures ahead into the current overlay, `perStep` a step: a scene's preparation, for
    /// pictures that would otherwise all be decoded in the frame it is built. What is decoded stays, as what a
    /// frame draws does.
    static std::vector<std::function<void()>> preparation(std::vector<std::string> paths, std::size_t perStep);

    void draw() override;
    /// Puts the UI's last list into the renderer's layers; also what a screenshot does before it draws.
    void fill(Renderer& renderer);

private:
    TexturePtr textureOf(const std::string& path);
    TexturePtr textureOf(const std::shared_ptr<const UiBitmap>& bitmap);

    UiSystem& m_ui;
    Renderer& m_renderer;
    std::map<std::string, TexturePtr> m_files;
    // Rasterised texts live as long as the UI's cache holds them; the weak key notices when they are gone.
    std::map<const UiBitmap*, std::pair<std::weak_ptr<const UiBitmap>, TexturePtr>> m_bitmaps;
};

} // namespace korvel
