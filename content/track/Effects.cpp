// The short effects of the run: notes on the back and under the feet, the falling money bag, bursts of notes,
// sparkle, explosions and fire. Each removes itself.

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/track/Parts.h"
#include "content/track/Track.h"
#include "game/run/DestroyMoney.h"
#include "game/run/MoneyJump.h"
#include "platform/render/Particles.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace velmora {

using namespace korvel;

namespace {

/// A banknote seen flat: green with a darker edge and a paper band across its middle, on a clear square.
TexturePtr noteSprite() {
    static const TexturePtr texture = [] {
        constexpr int kSize = 32;
        std::vector<std::uint8_t> pixels(kSize * kSize * 4, 0);
        const auto put = [&](int x, int y, Color c) {
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = 255;
        };
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float u = std::abs((static_cast<float>(x) + 0.5f) / kSize * 2 - 1);
                const float v = std::abs((static_cast<float>(y) + 0.5f) / kSize * 2 - 1);
                if (u > 0.94f || v > 0.5f) continue;
                if (u > 0.84f || v > 0.4f)
                    put(x, y, palette::kNoteDark);
                else if (u < 0.16f)
                    put(x, y, palette::kPaperBand);
                else
                    put(x, y, palette::kNoteGreen);
            }
        return Texture::fromPixels(kSize, kSize, pixels.data());
    }();
    return texture;
}

void burst(Object& root, ParticleSettings settings) {
    root.add<Particles>(settings);
    root.add<DestroyMoney>();
}

// One row per burst effect: how many, how long, how fast and wide, how big, which colours, and the pull of gravity
// (negative rises, like fire).
struct Burst {
    const char* name;
    int count;
    float rate;
    float lifetime;
    float speed;
    float spread;
    float startSize, endSize;
    Color start, end;
    float gravity;
    bool notes = false; // drawn as banknotes in their own colours, which start and end only fade

    [[nodiscard]] ParticleSettings settings() const {
        ParticleSettings s;
        s.burst = count;
        s.rate = rate;
        s.duration = rate > 0 ? 0.7f : 1.0f;
        s.lifetime = lifetime;
        s.speed = speed;
        s.spreadDegrees = spread;
        s.startSize = startSize;
        s.endSize = endSize;
        s.startColor = start;
        s.endColor = end;
        s.gravity = gravity;
        if (notes) s.texture = noteSprite();
        return s;
    }
};

constexpr Color faded(Color c) {
    return {c.x, c.y, c.z, 0};
}

constexpr Burst kBursts[] = {
    {"MoneyFalling", 16, 0, 1.0f, 4.5f, 70, 0.5f, 0.4f, Color(1), faded(Color(1)), 9, true},
    {"NewMoneyFx", 40, 0, 1.0f, 6, 70, 0.45f, 0.35f, Color(1), faded(Color(1)), 6, true},
    {"NewMoneyFx2", 14, 0, 0.6f, 3, 80, 0.18f, 0.04f, rgb(0x8CFF9E), Color(1, 1, 1, 0), 1},
    {"Expolsion_Fx", 36, 0, 0.8f, 7, 100, 0.6f, 0.15f, rgb(0xFFB23C), Color(0.25f, 0.2f, 0.22f, 0), 2},
    {"FireDeath", 30, 40, 0.9f, 3.5f, 35, 0.7f, 0.1f, rgb(0xFF7A1E), Color(0.9f, 0.15f, 0.1f, 0), -3},
};

MeshPtr bagMesh() {
    MeshBuilder b;
    const glm::vec2 sack[] = {{0, 0}, {0.7f, 0.1f}, {0.95f, 0.6f}, {0.85f, 1.2f}, {0.45f, 1.55f}, {0.25f, 1.7f}};
    b.colour(rgb(0xC8A060)).lathe(sack, 14);
    b.colour(rgb(0x8A6A3A)).at({0, 1.75f, 0}).cylinder(0.3f, 0.1f, 10);
    b.colour(rgb(0xC8A060)).at({0, 1.95f, 0}).cone(0.15f, 0.4f, 0.3f, 10);
    models::dollar(b, {0, 0.8f, -0.93f}, 0.7f, palette::kNoteDark);
    models::dollar(b, {0, 0.8f, 0.93f}, 0.7f, palette::kNoteDark);
    return b.build();
}

} // namespace

void registerEffects() {
    Templates::add("MoneyOnHand", [](Object& root) {
        MeshBuilder b;
        // Long side along x: the runner turns each note a quarter, so it sticks out behind its back.
        models::note(b, {0, 0, 0}, {0, 90, 0});
        // Hundreds of them ride in a stack, whose shadow shows no print or band: a plain box casts it.
        static const MeshPtr shadow = MeshBuilder().at({0, 0, 0}, {0, 90, 0}).box(models::kNoteSize).build();
        drawOn(root, b.build()).setShadowMesh(shadow);
    });
    Templates::add("MoneyJump", [](Object& root) {
        root.add<MoneyJump>();
        MeshBuilder b;
        models::bundle(b, {-0.27f, -0.3f, 0}, 6, 1.0f);
        models::bundle(b, {0.27f, -0.3f, 0}, 6, 1.0f);
        drawOn(root, b.build());
    });
    Templates::add("Money_Dead", [](Object& root) { addMesh(root, "Bag", bagMesh()); });

    for (const Burst& row : kBursts) {
        const ParticleSettings settings = row.settings();
        Templates::add(row.name, [settings](Object& root) { burst(root, settings); });
    }
}

} // namespace velmora
