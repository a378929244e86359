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
#include "platform/scene/Templates.h"

namespace velmora {

using namespace korvel;

namespace {

void burst(Object& root, ParticleSettings settings) {
    root.add<Particles>(settings);
    root.add<DestroyMoney>();
}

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
        models::note(b, {0, 0, 0});
        drawOn(root, b.build());
    });
    Templates::add("MoneyJump", [](Object& root) {
        root.add<MoneyJump>();
        MeshBuilder b;
        models::bundle(b, {-0.27f, -0.3f, 0}, 6, 1.0f);
        models::bundle(b, {0.27f, -0.3f, 0}, 6, 1.0f);
        drawOn(root, b.build());
    });
    Templates::add("Money_Dead", [](Object& root) { addMesh(root, "Bag", bagMesh()); });

    ParticleSettings notes;
    notes.burst = 16;
    notes.lifetime = 1.0f;
    notes.speed = 4.5f;
    notes.spreadDegrees = 70;
    notes.startSize = 0.28f;
    notes.endSize = 0.2f;
    notes.startColor = palette::kNoteGreen;
    notes.endColor = Color(palette::kNoteDark.r, palette::kNoteDark.g, palette::kNoteDark.b, 0);
    notes.gravity = 9;
    Templates::add("MoneyFalling", [notes](Object& root) { burst(root, notes); });

    ParticleSettings jackpot = notes;
    jackpot.burst = 40;
    jackpot.speed = 6;
    jackpot.startColor = palette::kGold;
    jackpot.endColor = Color(palette::kGo.r, palette::kGo.g, palette::kGo.b, 0);
    jackpot.gravity = 6;
    Templates::add("NewMoneyFx", [jackpot](Object& root) { burst(root, jackpot); });

    ParticleSettings sparkle;
    sparkle.burst = 14;
    sparkle.lifetime = 0.6f;
    sparkle.speed = 3;
    sparkle.spreadDegrees = 80;
    sparkle.startSize = 0.18f;
    sparkle.endSize = 0.04f;
    sparkle.startColor = rgb(0x8CFF9E);
    sparkle.endColor = Color(1, 1, 1, 0);
    sparkle.gravity = 1;
    Templates::add("NewMoneyFx2", [sparkle](Object& root) { burst(root, sparkle); });

    ParticleSettings blast;
    blast.burst = 36;
    blast.lifetime = 0.8f;
    blast.speed = 7;
    blast.spreadDegrees = 100;
    blast.startSize = 0.6f;
    blast.endSize = 0.15f;
    blast.startColor = rgb(0xFFB23C);
    blast.endColor = Color(0.25f, 0.2f, 0.22f, 0);
    blast.gravity = 2;
    Templates::add("Expolsion_Fx", [blast](Object& root) { burst(root, blast); });

    ParticleSettings fire;
    fire.burst = 30;
    fire.rate = 40;
    fire.duration = 0.7f;
    fire.lifetime = 0.9f;
    fire.speed = 3.5f;
    fire.spreadDegrees = 35;
    fire.startSize = 0.7f;
    fire.endSize = 0.1f;
    fire.startColor = rgb(0xFF7A1E);
    fire.endColor = Color(0.9f, 0.15f, 0.1f, 0);
    fire.gravity = -3;
    Templates::add("FireDeath", [fire](Object& root) { burst(root, fire); });
}

} // namespace velmora
