#pragma once
// The GLSL ES 3.00 programs of the desktop renderer, compiled on demand. Needs a current GLES 3.0 context.

#include <GLES3/gl3.h>

#include <string>

namespace korvel::gl {

/// Compiles and links a vertex and a fragment source, each after "#version 300 es" and the given defines.
/// Throws std::runtime_error with the driver's log when that fails.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource, const std::string& defines = {});

// Lit, shadowed, fogged surfaces; instanced by a per-instance matrix in attributes 4 to 7. Defines: TEXTURE, FILL.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth from the sun into the shadow map, from casters already moved into world space and merged.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kShadowCopyFragment;
// The sky's gradient behind everything: a grid over the view, coloured per corner.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing particle squares, instanced by position, size and colour. Define: TEXTURE.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// The 2D overlays: canvas units through a matrix, clipped to a rectangle of the canvas.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

} // namespace korvel::gl
