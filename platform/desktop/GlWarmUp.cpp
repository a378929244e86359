#include "platform/desktop/GlWarmUp.h"

#include "platform/render/Mesh.h"
#include "platform/render/Overlay.h"
#include "platform/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstddef>
#include <deque>

namespace korvel::gl {
namespace {

/// A part's worth of draws: readying a program for a state takes the software renderer a few milliseconds when its
/// shader cache holds it (up to some 30 when a program's first state also sets up its triangles), and tens when it
/// must compile it.
constexpr std::size_t kDrawsPerPart = 2;

struct Sampling {
    int width, height;
    Texture::Filter filter;
    Texture::Wrap wrap;
};
/// The samplings that the game's textures come in. The driver readies a program apart for a side whose length is a
/// power of two, so each sampling comes in the sizes that the game's pictures, texts and sprites have.
const Sampling kSamplings[] = {
    {4, 4, Texture::Filter::Linear, Texture::Wrap::Repeat}, // the default: sprites, bricks
    {6, 6, Texture::Filter::Linear, Texture::Wrap::Repeat}, // pictures
    {4, 6, Texture::Filter::Linear, Texture::Wrap::Repeat}, // sprites of a power of two across
    {4, 4, Texture::Filter::Linear, Texture::Wrap::Clamp},  // icons
    {6, 6, Texture::Filter::Linear, Texture::Wrap::Clamp},  // texts
    {4, 6, Texture::Filter::Linear, Texture::Wrap::Clamp},  // texts of a power of two across
    {4, 4, Texture::Filter::Nearest, Texture::Wrap::Clamp}, // images drawn texel by texel
};
constexpr int kNone = -1; // untextured: the white texture

bool textured(int variant) {
    return (variant & 1) != 0;
}

} // namespace

const std::vector<GlWarmUp::Draw>& GlWarmUp::draws() {
    static const std::vector<Draw> all = [] {
        std::vector<Draw> made;
        auto add = [&](Pass pass, int variant, std::initializer_list<int> samplings) {
            for (int sampling : samplings) made.push_back({pass, variant, sampling});
        };
        // The solid surfaces that the game scene's first frames draw come first, and the screen's overlay, which the
        // loading screen draws itself, last: at the shortest loading screen the scene may be built before the last
        // parts, whose programs are then readied as they are first drawn.
        for (int variant = 0; variant < 8; ++variant)
            add(Pass::Opaque, variant,
                textured(variant) ? std::initializer_list<int>{0, 1, 2} : std::initializer_list<int>{kNone});
        add(Pass::Particles, 0, {kNone});
        add(Pass::Particles, 1, {0, 1, 2});
        for (int variant = 0; variant < 8; ++variant)
            add(Pass::Translucent, variant,
                textured(variant) ? std::initializer_list<int>{0, 1} : std::initializer_list<int>{kNone});
        add(Pass::World, 0, {kNone, 0, 3, 4});
        add(Pass::Sky, 0, {kNone});
        add(Pass::Screen, 0, {kNone, 0, 3, 4, 5, 6});
        return made;
    }();
    return all;
}

int GlWarmUp::parts() {
    return static_cast<int>((draws().size() + kDrawsPerPart - 1) / kDrawsPerPart);
}

void GlWarmUp::ask(int part) {
    if (part >= 0 && part < parts()) m_asked.push_back(part);
}

template <class Each>
void GlWarmUp::eachAsked(bool screen, Each each) {
    makeWhatItDrawsWith();
    const std::vector<Draw>& all = draws();
    for (int part : m_asked)
        for (std::size_t i = static_cast<std::size_t>(part) * kDrawsPerPart;
             i < std::min(all.size(), static_cast<std::size_t>(part + 1) * kDrawsPerPart); ++i)
            if ((all[i].pass == Pass::Screen) == screen)
                each(all[i],
                     all[i].sampling == kNone ? TexturePtr() : m_textures[static_cast<std::size_t>(all[i].sampling)]);
}

void GlWarmUp::makeWhatItDrawsWith() {
    if (m_triangle) return;
    const std::uint8_t pixels[6 * 6 * 4] = {};
    for (const Sampling& sampling : kSamplings) {
        TexturePtr texture = Texture::fromPixels(sampling.width, sampling.height, pixels);
        texture->setFilter(sampling.filter);
        texture->setWrap(sampling.wrap);
        m_textures.push_back(std::move(texture));
    }
    const std::vector<Vertex> corners{
        {.position = {-1, -1, 0.5f}}, {.position = {-1, 3, 0.5f}}, {.position = {3, -1, 0.5f}}};
    m_triangle = std::make_shared<const Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2});
}

void GlWarmUp::drawScreen(glm::ivec4 viewport) {
    // A few canvas units in the middle of the screen, clipped to themselves.
    const glm::vec4 rect{OverlayList::kCanvasSize / 2.0f - 2.0f, 4, 4};
    OverlayList list;
    eachAsked(true, [&](const Draw&, const TexturePtr& texture) { list.addRect(rect, Color(1), texture, rect); });
    m_passes.overlays.drawScreen(list, viewport);
}

void GlWarmUp::drawScene(glm::ivec4 sceneView, const SunShadow& shadow) {
    // The pixel in the middle, which every draw below covers.
    glViewport(sceneView.x, sceneView.y, sceneView.z, sceneView.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(sceneView.x + sceneView.z / 2, sceneView.y + sceneView.w / 2, 1, 1);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // A view's clear of its depth alone, within its scissor, is a draw of the driver's own.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    const GpuMesh& triangle = m_passes.resources.mesh(m_triangle);
    // The world's canvas units laid over the view, a few of them on its middle.
    const glm::mat4 canvasToView = glm::scale(glm::mat4(1), glm::vec3(2.0f / OverlayList::kCanvasSize, 1)) *
                                   glm::translate(glm::mat4(1), glm::vec3(-OverlayList::kCanvasSize / 2.0f, 0));
    eachAsked(false, [&](const Draw& draw, const TexturePtr& texture) {
        // Solid surfaces and the sky write depth unblended; the rest blends over them, writing none.
        const bool blended = draw.pass != Pass::Opaque && draw.pass != Pass::Sky;
        glDepthMask(blended ? GL_FALSE : GL_TRUE);
        if (blended) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        switch (draw.pass) {
        case Pass::Opaque:
        case Pass::Translucent: m_passes.batcher.warmUp(triangle, draw.variant, texture, shadow); break;
        case Pass::Sky: m_passes.sky.draw(glm::mat4(1), glm::vec3(0)); break;
        case Pass::Particles: m_passes.particles.warmUp(texture); break;
        case Pass::World: {
            std::deque<Renderer::WorldOverlay> layers(1);
            layers.front().canvasToWorld = canvasToView;
            layers.front().list.addRect({OverlayList::kCanvasSize / 2.0f - 8.0f, 16, 16}, Color(1), texture);
            m_passes.overlays.drawWorld(layers, glm::mat4(1), std::nullopt);
            break;
        }
        case Pass::Screen: break;
        }
    });
    m_asked.clear();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace korvel::gl
