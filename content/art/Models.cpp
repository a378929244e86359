/*
 * Builds the track objects' shapes from boxes, cones, spheres, triangles and extrusions, added to
 * a mesh builder the caller owns. A colour stays in force until the next one is set, so the order
 * of calls decides how each part is painted. Callers should set their own colour and placement
 * afterwards, since the last ones used here remain on the builder.
 */
#include "content/art/Models.h"

#include "content/art/Palette.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace velmora::models {

using namespace korvel;

void note(MeshBuilder& b, glm::vec3 at, glm::vec3 euler, float s) {
    b.colour(palette::kNoteGreen).at(at, euler, glm::vec3(s)).box(kNoteSize);
    // The print on top is a flat panel: notes come by the hundred on the runner's back.
    b.colour(palette::kNoteDark).at(at + glm::vec3(0, 0.025f * s, 0), euler, glm::vec3(s));
    // The panel lies 0.025 above the centre, just over the box's top at 0.0225, so the two don't
    // flicker; the band reaches 0.026 and covers it.
    const glm::vec3 up(0, 1, 0), a(-0.06f, 0, -0.15f), c(0.06f, 0, 0.15f);
    b.triangle(a, {0.06f, 0, -0.15f}, c, up).triangle(a, c, {-0.06f, 0, 0.15f}, up);
    b.colour(palette::kPaperBand).at(at, euler, glm::vec3(s)).box({0.212f, 0.052f, 0.07f});
}

// Here at is the middle of the underside, not the centre. Sizes are scaled by s, so the height is
// passed as h / s: 10 notes at scale 2 give h = 1, passed as 0.5.
void bundle(MeshBuilder& b, glm::vec3 at, int notes, float s, Detail detail) {
    const bool near = detail == Detail::Near;
    const float h = 0.05f * s * static_cast<float>(notes);
    // From afar the notes' dark edges, a tenth of the side, blend into the green.
    b.colour(near ? palette::kNoteGreen : palette::kNoteGreen + (palette::kNoteDark - palette::kNoteGreen) * 0.1f)
        .at(at + glm::vec3(0, h / 2, 0), {}, glm::vec3(s))
        .roundedBox({0.5f, h / s, 0.9f}, near ? 0.02f : 0.0f, 1);
    b.colour(palette::kNoteDark);
    // Lines go between notes only, so 10 notes get 9 and a single note none.
    if (near)
        for (int i = 1; i < notes; ++i)
            b.at(at + glm::vec3(0, 0.05f * s * static_cast<float>(i), 0), {}, glm::vec3(s)).box({0.51f, 0.006f, 0.91f});
    b.colour(palette::kPaperBand).at(at + glm::vec3(0, h / 2, 0), {}, glm::vec3(s)).box({0.53f, h / s + 0.02f, 0.18f});
    b.colour(palette::kNoteDark)
        .at(at + glm::vec3(0, h + 0.005f, 0), {}, glm::vec3(s))
        .sphere(0.08f, near ? 8 : 5, near ? 4 : 3);
}

void spikyBall(MeshBuilder& b, glm::vec3 at, float r, Color body) {
    b.colour(body).at(at).sphere(r, 12, 8);
    b.colour(palette::kDark);
    // Rings sit at pitches -60 to 60 in steps of 30, each turned 20 degrees from the last to
    // stagger the spikes. With 8 on the equator and 6 on the others that makes 32; the top spike
    // is added separately.
    for (int ring = 0; ring < 5; ++ring) {
        const float pitch = -60.0f + static_cast<float>(ring) * 30.0f;
        const int count = ring == 2 ? 8 : 6;
        for (int i = 0; i < count; ++i) {
            const float yaw =
                static_cast<float>(i) * 360.0f / static_cast<float>(count) + static_cast<float>(ring) * 20;
            const float p = glm::radians(pitch);
            const float y = glm::radians(yaw);
            const glm::vec3 dir{std::cos(p) * std::sin(y), std::sin(p), std::cos(p) * std::cos(y)};
            // A cone stands on Y; turn it to point along dir.
            b.at(at + dir * r, {90 - pitch, yaw, 0}).cone(r * 0.22f, 0, r * 0.7f, 5);
        }
    }
    b.at(at + glm::vec3(0, r * 1.05f, 0)).cone(r * 0.22f, 0, r * 0.7f, 5);
    b.colour(palette::kWhite)
        .at(at + glm::vec3(0, 0, -r * 0.98f))
        .roundedBox({r * 0.9f, r * 0.22f, r * 0.12f}, r * 0.05f, 1);
    b.at(at + glm::vec3(0, 0, r * 0.98f)).roundedBox({r * 0.9f, r * 0.22f, r * 0.12f}, r * 0.05f, 1);
}

void arrow(MeshBuilder& b, glm::vec3 at, float size, Color colour, float lift) {
    const glm::vec2 shape[] = {{-0.5f, -0.1f}, {0, 0.4f}, {0.5f, -0.1f}, {0.5f, 0.15f}, {0, 0.65f}, {-0.5f, 0.15f}};
    std::vector<glm::vec2> scaled;
    for (glm::vec2 p : shape) scaled.push_back(p * size);
    // The quarter turn about X lays the outline flat, its Y becoming Z: at size 2 the tip lands
    // 1.3 ahead. The thickness stays 0.04 at any size.
    b.colour(colour).at(at + glm::vec3(0, lift, 0), {90, 0, 0}).extrusion(scaled, 0.04f);
}

void spikeRow(MeshBuilder& b, glm::vec3 at, float width, float height, Color colour) {
    b.colour(colour);
    // A width of 2 gives 4 spikes at -0.75, -0.25, 0.25 and 0.75; narrow rows still get two.
    const int count = std::max(2, static_cast<int>(width / 0.45f));
    for (int i = 0; i < count; ++i) {
        const float x = -width / 2 + (static_cast<float>(i) + 0.5f) * width / static_cast<float>(count);
        b.at(at + glm::vec3(x, height / 2, 0)).cone(0.2f, 0, height, 6);
    }
}

void hazardBar(MeshBuilder& b, glm::vec3 at, glm::vec3 size) {
    // Stripes stretch to fill the bar exactly: 1.8 long gives 4 of 0.45, starting with gold.
    const int stripes = std::max(2, static_cast<int>(size.x / 0.4f));
    for (int i = 0; i < stripes; ++i) {
        b.colour(i % 2 ? palette::kDark : palette::kGold);
        const float w = size.x / static_cast<float>(stripes);
        b.at(at + glm::vec3(-size.x / 2 + (static_cast<float>(i) + 0.5f) * w, 0, 0), {0, 0, 0})
            .box({w, size.y, size.z});
    }
}

void dollar(MeshBuilder& b, glm::vec3 at, float h, Color colour, glm::vec3 euler) {
    // An S of three bars and two uprights, crossed by a stroke.
    const float w = h * 0.5f;
    const float t = h * 0.14f;
    b.colour(colour);
    // The offset is turned along with the bar, so the sign rotates as one piece about its centre.
    auto bar = [&](glm::vec3 offset, glm::vec3 size) {
        b.at(at + korvel::euler::toQuat(euler) * offset, euler).box(size);
    };
    bar({0, h * 0.4f, 0}, {w, t, t});
    bar({0, 0, 0}, {w, t, t});
    bar({0, -h * 0.4f, 0}, {w, t, t});
    bar({-w / 2 + t / 2, h * 0.2f, 0}, {t, h * 0.4f, t});
    bar({w / 2 - t / 2, -h * 0.2f, 0}, {t, h * 0.4f, t});
    bar({0, 0, 0}, {t * 0.6f, h * 1.1f, t * 0.8f});
}

} // namespace velmora::models
