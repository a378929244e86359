#pragma once
// Draws once with each program of the frame in each state that frames draw it in, into a pixel that the frame then
// clears. The software renderer readies a program for each state it is first drawn in (its blending, depth writes
// and the sampling of each texture it reads), on the thread that draws: a run first meets many of those states at
// its first shadows, particles or ending, and that frame stalls. Warmed up behind a loading screen, in parts a frame
// apart, they are ready by then. Needs a current GLES 3.0 context.

#include "platform/desktop/GlBatcher.h"
#include "platform/desktop/GlOverlayPass.h"
#include "platform/desktop/GlParticlePass.h"
#include "platform/desktop/GlResources.h"
#include "platform/desktop/GlSkyPass.h"
#include "platform/desktop/GlView.h"

#include <glm/glm.hpp>

#include <vector>

namespace korvel::gl {

class GlWarmUp {
public:
    /// The passes whose programs it draws with; they outlive it.
    struct Passes {
        GlResources& resources;
        GlBatcher& batcher;
        GlSkyPass& sky;
        GlParticlePass& particles;
        GlOverlayPass& overlays;
    };
    explicit GlWarmUp(Passes passes) : m_passes(passes) {}

    [[nodiscard]] static int parts();
    /// Part `part` is drawn with the next frame; an unknown part is ignored.
    void ask(int part);
    [[nodiscard]] bool asked() const { return !m_asked.empty(); }
    /// The screen's overlay, into the bound framebuffer of `viewport`, before the frame clears it.
    void drawScreen(glm::ivec4 viewport);
    /// The rest, into the scene's target at `sceneView`, before the frame clears it; then forgets what was asked.
    void drawScene(glm::ivec4 sceneView, const SunShadow& shadow);

private:
    enum class Pass { Opaque, Translucent, Sky, Particles, World, Screen };
    /// One draw: the pass, the lit program's variant (textured + 2 fill + 4 shadowed), and the texture's sampling.
    struct Draw {
        Pass pass;
        int variant;
        int sampling; // an index into the samplings; -1: none
    };
    static const std::vector<Draw>& draws();
    /// The draws of the parts asked for, of those passes.
    template <class Each>
    void eachAsked(bool screen, Each each);
    void makeWhatItDrawsWith();

    Passes m_passes;
    std::vector<int> m_asked;
    MeshPtr m_triangle;                 // over the whole view
    std::vector<TexturePtr> m_textures; // one of each sampling
};

} // namespace korvel::gl
