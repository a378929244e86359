/*
 * Copies the UI's draw list into the renderer's overlay layers, finding a texture for each quad on
 * the way. Filling first matches the UI's screen to the view, then adds the screen quads to one
 * layer and each world canvas to a layer with its own transform. Picture textures are kept by path
 * for as long as the overlay lives; text textures are kept by bitmap address and go once the
 * bitmap has died.
 */
#include "platform/ui/UiOverlay.h"

#include "platform/render/Renderer.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace korvel {
namespace {

OverlayQuad toOverlay(const UiQuad& quad, TexturePtr texture) {
    return {
        .corners = quad.corners, .uvs = quad.uvs, .tint = quad.tint, .texture = std::move(texture), .clip = quad.clip};
}

UiOverlay*& installed() {
    static UiOverlay* overlay = nullptr;
    return overlay;
}

} // namespace

UiOverlay::UiOverlay(UiSystem& ui, Renderer& renderer) : m_ui(ui), m_renderer(renderer) {
    installed() = this;
}

UiOverlay::~UiOverlay() {
    // A newer overlay may have taken the place since, and it must stay installed.
    if (installed() == this) installed() = nullptr;
}

UiOverlay* UiOverlay::current() {
    return installed();
}

std::vector<std::function<void()>> UiOverlay::preparation(std::vector<std::string> paths, std::size_t perStep) {
    auto all = std::make_shared<std::vector<std::string>>(std::move(paths));
    // At least one picture a step, since a step of 0 would loop forever.
    const std::size_t step = std::max<std::size_t>(perStep, 1), count = all->size();
    std::vector<std::function<void()>> steps;
    for (std::size_t first = 0; first < count; first += step)
        steps.emplace_back([all, first, last = std::min(first + step, count)] {
            UiOverlay* overlay = current();
            if (!overlay) return;
            // The returned texture can be ignored, because m_files keeps its own reference.
            for (std::size_t i = first; i < last; ++i) overlay->textureOf((*all)[i]);
        });
    return steps;
}

void UiOverlay::draw() {
    fill(m_renderer);
}

void UiOverlay::fill(Renderer& renderer) {
    const glm::vec2 view(renderer.screenSize());
    // A view with an empty side is ignored. The new size shapes the next list; the one used below
    // was already built by UiSystem::draw().
    if (view.x > 0 && view.y > 0 && view != m_ui.screen().pixels) m_ui.setScreen(view);
    const UiDrawList& list = m_ui.drawList();
    auto texture = [&](const UiQuad& quad) -> TexturePtr {
        // A bitmap wins over a path when a quad has both.
        if (quad.texture.bitmap) return textureOf(quad.texture.bitmap);
        if (!quad.texture.path.empty()) return textureOf(quad.texture.path);
        return {};
    };
    for (const UiQuad& quad : list.quads) renderer.overlay().add(toOverlay(quad, texture(quad)));
    for (const UiWorldCanvas& canvas : list.worldCanvases) {
        OverlayList& layer = renderer.worldOverlay(canvas.canvasToWorld);
        for (const UiQuad& quad : canvas.quads) layer.add(toOverlay(quad, texture(quad)));
    }
    // Without this the map would keep a texture for every text that was ever drawn and then
    // changed.
    std::erase_if(m_bitmaps, [](const auto& entry) { return entry.second.first.expired(); });
}

TexturePtr UiOverlay::textureOf(const std::string& path) {
    auto& slot = m_files[path];
    if (!slot) {
        slot = Texture::load(path);
        // A picture is drawn once, never tiled: wrapped, the filter would blend its bottom row into a thin line
        // along its top edge wherever it lands between pixels.
        slot->setWrap(Texture::Wrap::Clamp);
        slot->letPixelsGoOnceUploaded();
    }
    return slot;
}

TexturePtr UiOverlay::textureOf(const std::shared_ptr<const UiBitmap>& bitmap) {
    auto& [watch, texture] = m_bitmaps[bitmap.get()];
    // A new bitmap can be allocated at the address of a dead one. The expired watch reveals that,
    // so the texture is rebuilt instead of showing the old text.
    if (!texture || watch.expired()) {
        watch = bitmap;
        texture = Texture::fromPixels(bitmap->width, bitmap->height, bitmap->pixels.data());
        texture->setWrap(Texture::Wrap::Clamp);
        // The bitmap keeps the pixels for as long as the texture lives.
        texture->letPixelsGoOnceUploaded();
    }
    return texture;
}

} // namespace korvel
