/*
 * Builds shader programs from the GLSL sources kept here. buildProgram() puts the version line, a
 * default precision and the caller's defines before both stages, so their #ifdef blocks agree on
 * which values pass between them. A stage that fails to compile, or a program that fails to link,
 * ends in requireBuilt(), which throws with the driver's log. Attribute locations are fixed in the
 * sources and must match the vertex arrays: the lit program's 0 to 3 are the ones
 * GlResources::mesh() lays out, and its 4 to 8 are per instance.
 */
#include "platform/desktop/GlShaders.h"

#include <stdexcept>
#include <vector>

namespace korvel::gl {
namespace {

/// The calls that read back how building a shader or a program went, and that delete it.
struct BuildCalls {
    // Shaders and programs have separate GL calls with the same signatures, so one check can serve
    // both through this table.
    void (*parameter)(GLuint, GLenum, GLint*);
    void (*infoLog)(GLuint, GLsizei, GLsizei*, GLchar*);
    void (*remove)(GLuint);
};
const BuildCalls kShaderCalls{glGetShaderiv, glGetShaderInfoLog, glDeleteShader};
const BuildCalls kProgramCalls{glGetProgramiv, glGetProgramInfoLog, glDeleteProgram};

/// Deletes a shader or program whose `status` step failed, and throws with the driver's log after `failure`.
void requireBuilt(GLuint object, GLenum status, const BuildCalls& calls, const char* failure) {
    GLint ok = 0;
    calls.parameter(object, status, &ok);
    if (ok) return;
    GLint length = 0;
    calls.parameter(object, GL_INFO_LOG_LENGTH, &length);
    // The extra zeroed element keeps the text terminated even when the driver reports a log length
    // of 0.
    std::vector<char> log(static_cast<std::size_t>(length) + 1);
    calls.infoLog(object, length, nullptr, log.data());
    // Deleted only after the log has been read, since the log belongs to the object.
    calls.remove(object);
    throw std::runtime_error(failure + std::string(log.data()));
}

GLuint compile(GLenum kind, const char* source, const std::string& defines) {
    // The version directive must come first, and fragment shaders have no default float precision
    // of their own. The sources open with a line break, so the last define needs none, but several
    // defines must be separated by line breaks.
    const std::string text = "#version 300 es\nprecision highp float;\n" + defines + source;
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    requireBuilt(shader, GL_COMPILE_STATUS, kShaderCalls, "a shader does not compile: ");
    return shader;
}

} // namespace

GLuint buildProgram(const char* vertexSource, const char* fragmentSource, const std::string& defines) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, defines);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, defines);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader deleted while attached lives on until its program goes. Doing this before the link
    // check means that a failed link leaves no shaders behind.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    requireBuilt(program, GL_LINK_STATUS, kProgramCalls, "a shader program does not link: ");
    return program;
}

// A flat output comes from a triangle's last corner, so whatever reorders or merges corners must
// keep the face's normal and colour there. An instance scaled by 2 along x has dot(turn[0],
// turn[0]) = 4, so the normal's x is divided by 4 and then doubled, half in all; no axis may have
// zero scale. The sun's share is 0 at a facing of -0.05 or less, 0.685 at 0.3 and 1 at 1.
// u_heightRange holds the base and one over the height: with (1, 0.25), a corner at y = 3 has a
// rise of 2 and a height of 0.5.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec4 a_model0;
layout(location = 5) in vec4 a_model1;
layout(location = 6) in vec4 a_model2;
layout(location = 7) in vec4 a_model3;
layout(location = 8) in vec4 a_tint; // the material's colour, per instance, so that colours share a batch
uniform mat4 u_viewProjection;
uniform mat4 u_light;
uniform vec4 u_uvTransform;
uniform vec2 u_heightRange;
uniform float u_normalBias;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColour;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientEquator;
uniform vec3 u_ambientGround;
// A face's corners share its normal and colour, so its light is worked out once, at the corner that the face takes
// them from, and costs the rasteriser neither interpolation nor shading per pixel; only the shadow is per pixel.
flat out vec4 v_colour;
flat out vec3 v_ambient;
flat out vec3 v_sun; // the sunlight on the face where nothing shades it
#ifdef TEXTURE
out vec2 v_uv;
#endif
#ifdef SHADOWS
out vec3 v_shadowPosition; // in the shadow map's texture space
flat out vec3 v_shadowBias; // the face's step along its normal there: corners are shared by faces of other normals
#endif
#ifdef FILL
out float v_height;
out float v_rise; // the same in units, for the bands drawn on what is not filled
#endif
void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec4 world = model * vec4(a_position, 1.0);
    // For a moved, turned and scaled (unsheared) matrix M = R S, the inverse transpose is M S^-2: no inverse needed.
    mat3 turn = mat3(model);
    vec3 n = normalize(turn * (a_normal / vec3(dot(turn[0], turn[0]), dot(turn[1], turn[1]), dot(turn[2], turn[2]))));
    v_colour = a_colour * a_tint;
    float facing = dot(n, u_sunDirection);
    // Two tones with a soft edge between them; the facing term keeps flat facets apart on the lit side.
    float sunShare = smoothstep(-0.05, 0.3, facing) * (0.55 + 0.45 * max(facing, 0.0));
#ifdef FILL
    // A thing that fills as it is paid for shows its own colours whatever the surroundings' light: it is lit white,
    // as strongly as on a clear day, from the sun's side and with the sun's shadows. Under a tinted light (the neon
    // night's purple) its paid part would be hard to tell from the rest.
    const float kWhiteSun = 0.55, kWhiteSky = 0.55, kWhiteEquator = 0.45, kWhiteGround = 0.3;
    v_sun = vec3(kWhiteSun * sunShare);
    v_ambient = vec3(n.y >= 0.0 ? mix(kWhiteEquator, kWhiteSky, n.y) : mix(kWhiteEquator, kWhiteGround, -n.y));
#else
    v_sun = u_sunColour * sunShare;
    v_ambient = n.y >= 0.0 ? mix(u_ambientEquator, u_ambientSky, n.y) : mix(u_ambientEquator, u_ambientGround, -n.y);
#endif
#ifdef TEXTURE
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
#endif
#ifdef SHADOWS
    // The sun's projection is orthographic (w is 1), so the map's coordinates interpolate linearly.
    v_shadowPosition = (u_light * world).xyz * 0.5 + 0.5;
    v_shadowBias = mat3(u_light) * (n * u_normalBias) * 0.5;
#endif
#ifdef FILL
    v_rise = a_position.y - u_heightRange.x;
    v_height = v_rise * u_heightRange.y;
#endif
    gl_Position = u_viewProjection * world;
}
)";

// Points outside the shadow map count as sunlit, and within a twelfth of its edge shadows weaken:
// 0.04 from the edge leaves 0.48 of their strength. With u_fill at 0.5, heights between 0.47 and
// 0.53 glow gold, and those above are paled in courses 0.2 units high, the upper half of each
// darkened to 0.8. From 0.995 the gold band is gone, so a finished thing shows no line. Fog from
// 50 to 150 is passed as (50, 0.01, 1): at a distance of 100 it covers half the colour, and a
// third component of 0 turns it off.
const char* const kLitFragment = R"(
precision highp sampler2DShadow;
flat in vec4 v_colour;
flat in vec3 v_ambient;
flat in vec3 v_sun;
#ifdef TEXTURE
in vec2 v_uv;
#endif
#ifdef SHADOWS
in vec3 v_shadowPosition;
flat in vec3 v_shadowBias;
#endif
#ifdef FILL
in float v_height;
in float v_rise;
#endif
// The distance along the view from the window depth: (x + y d) / (z + w d). It replaces the distance from the eye,
// which would cost every vertex a position to interpolate; the two differ only towards the edges of the view.
uniform vec4 u_depthToDistance;
uniform float u_shadowStrength;
uniform vec2 u_shadowFade; // from, 1 / length
uniform vec3 u_fogColour;
uniform vec3 u_fog; // start, 1 / (end - start), on
uniform float u_unlit;
uniform float u_fill;
uniform sampler2D u_texture;
uniform sampler2DShadow u_shadowMap;
out vec4 o_colour;

// Surfaces that take no shadow are drawn by a program without this: the lookup is the dearest part of the shading.
float sunlight(float away) {
#ifdef SHADOWS
    vec3 p = v_shadowPosition + v_shadowBias;
    if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
    float lit = texture(u_shadowMap, p);
    // Shadows fade out at the edge of their reach and by the shadow distance, instead of ending in a line.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float fade = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0) * clamp(1.0 - (away - u_shadowFade.x) * u_shadowFade.y, 0.0, 1.0);
    return mix(1.0, lit, u_shadowStrength * fade);
#else
    return 1.0;
#endif
}

void main() {
    vec4 base = v_colour;
#ifdef TEXTURE
    base *= texture(u_texture, v_uv);
#endif
    bool glows = false;
#ifdef FILL
    // What is paid for shows its own colours. What is not keeps them, pale and a little cooled, in level bands like
    // courses yet to be laid, so that the thing still reads as itself while its white and cream parts differ from
    // the same parts paid for, which a pale tint alone would leave alike. A band of unlit gold marks how far it is
    // filled.
    const float kHalfLine = 0.03; // of the height
    const float kCoursesPerUnit = 5.0;
    const vec3 kGold = vec3(1.0, 0.79, 0.2);
    const vec3 kCooled = vec3(0.86, 0.92, 1.0);
    glows = u_fill < 0.995 && abs(v_height - u_fill) < kHalfLine;
    if (glows) base.rgb = kGold;
    else if (v_height > u_fill)
        base.rgb = mix(base.rgb, vec3(1.0), 0.5) * kCooled * (fract(v_rise * kCoursesPerUnit) < 0.5 ? 1.0 : 0.8);
#endif
    vec3 colour = base.rgb;
    float d = gl_FragCoord.z;
    float away = (u_depthToDistance.x + u_depthToDistance.y * d) / (u_depthToDistance.z + u_depthToDistance.w * d);
    if (u_unlit < 0.5 && !glows) colour *= v_ambient + v_sun * sunlight(away);
    // Per pixel: the distance across a long road's triangle is far from linear.
    float fog = clamp((away - u_fog.x) * u_fog.y, 0.0, 1.0) * u_fog.z;
    o_colour = vec4(mix(colour, u_fogColour, fog), base.a);
}
)";

// No matrix is applied, so the caller must have projected the corners with the sun's matrix, the
// one the lit shader gets as u_light; otherwise shadows and surfaces would not line up.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 a_position; // already in the sun's clip space
void main() {
    gl_Position = vec4(a_position, 1.0);
}
)";

// Has no colour output: the depth that the rasteriser writes by itself is the whole result.
const char* const kShadowFragment = R"(
void main() {}
)";

// Puts the held map's depth back where it is drawn: as a draw, queued behind the frame still reading the map,
// where a copy would wait for that frame to be done.
const char* const kShadowCopyFragment = R"(
uniform highp sampler2D u_held;
void main() {
    gl_FragDepth = texelFetch(u_held, ivec2(gl_FragCoord.xy), 0).r;
}
)";

// With z equal to w the depth comes out as exactly 1, the far plane and also the value the scene
// is cleared to. If the depth test is on, it must therefore let equal depths pass, or the sky
// would not show.
const char* const kSkyVertex = R"(
layout(location = 0) in vec2 a_position; // in clip space
layout(location = 1) in vec4 a_colour;
out vec4 v_colour;
void main() {
    v_colour = a_colour;
    gl_Position = vec4(a_position, 1.0, 1.0);
}
)";

// The colour is interpolated here, unlike the lit shader's flat one, which turns the grid's corner
// colours into a smooth gradient.
const char* const kSkyFragment = R"(
in vec4 v_colour;
out vec4 o_colour;
void main() {
    o_colour = v_colour;
}
)";

// The square needs no corner attributes: vertex ids 0 to 3 give (-0.5, -0.5), (0.5, -0.5), (0.5,
// 0.5) and (-0.5, 0.5), in order around it, so a draw must use exactly those ids and advance both
// attributes per instance. The size in w is the full side: a particle of size 2 reaches 1 unit
// each way along u_right and u_up, which should be unit vectors for that to hold.
const char* const kParticleVertex = R"(
layout(location = 0) in vec4 a_place; // position, size
layout(location = 1) in vec4 a_colour;
uniform mat4 u_viewProjection;
uniform vec3 u_right;
uniform vec3 u_up;
uniform vec3 u_cameraPosition;
out vec2 v_uv;
out vec4 v_colour;
out float v_distance;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 || gl_VertexID == 2 ? 0.5 : -0.5, gl_VertexID >= 2 ? 0.5 : -0.5);
    vec3 world = a_place.xyz + (u_right * corner.x + u_up * corner.y) * a_place.w;
    v_uv = corner + 0.5;
    v_colour = a_colour;
    v_distance = distance(world, u_cameraPosition);
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// With TEXTURE the vertical coordinate is flipped, so the square's top edge samples v = 0, the
// first row uploaded. Fog changes the colour but not the alpha, so a distant particle takes on the
// fog's colour and stays as transparent as it was. u_fog has the same layout as in the lit shader,
// but the distance here is measured from the camera's position.
const char* const kParticleFragment = R"(
in vec2 v_uv;
in vec4 v_colour;
in float v_distance;
uniform sampler2D u_texture;
uniform vec3 u_fogColour;
uniform vec3 u_fog;
out vec4 o_colour;
void main() {
#ifdef TEXTURE
    vec4 colour = v_colour * texture(u_texture, vec2(v_uv.x, 1.0 - v_uv.y));
#else
    float r = length(v_uv * 2.0 - 1.0);
    vec4 colour = vec4(v_colour.rgb, v_colour.a * smoothstep(1.0, 0.55, r));
#endif
    float fog = clamp((v_distance - u_fog.x) * u_fog.y, 0.0, 1.0) * u_fog.z;
    o_colour = vec4(mix(colour.rgb, u_fogColour, fog), colour.a);
}
)";

// The position is also passed on untransformed, so that the fragment stage can clip in canvas
// units whatever u_transform does.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_transform;
out vec2 v_uv;
out vec4 v_colour;
out vec2 v_canvas;
void main() {
    v_uv = a_uv;
    v_colour = a_colour;
    v_canvas = a_position;
    gl_Position = u_transform * vec4(a_position, 0.0, 1.0);
}
)";

// Clipping is done per pixel against a uniform, so quads with different clip rectangles need
// separate draws. Pixels exactly on the border are kept. There is no switch to turn clipping off:
// an unclipped draw must pass a rectangle that covers everything it draws. Plain coloured shapes
// need a white texture bound, which leaves v_colour as it is.
const char* const kOverlayFragment = R"(
in vec2 v_uv;
in vec4 v_colour;
in vec2 v_canvas;
uniform sampler2D u_texture;
uniform vec4 u_clip; // x, y, right, top in canvas units
out vec4 o_colour;
void main() {
    if (any(lessThan(v_canvas, u_clip.xy)) || any(greaterThan(v_canvas, u_clip.zw))) discard;
    o_colour = v_colour * texture(u_texture, v_uv);
}
)";

} // namespace korvel::gl
