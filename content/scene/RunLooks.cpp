#include "content/scene/RunLooks.h"

#include "content/scene/LabelsOverNotes.h"

#include "content/art/Palette.h"
#include "content/figure/Figures.h"
#include "content/motion/Controllers.h"
#include "content/run/RunObjects.h"
#include "content/scene/EnvironmentLighting.h"
#include "content/world/Environments.h"
#include "content/world/RoadLooks.h"
#include "game/run/ChangeEnvoirments.h"
#include "game/run/PlayerController.h"
#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllers.h"
#include "platform/render/Light.h"
#include "platform/render/Particles.h"
#include "platform/render/Texture.h"
#include "platform/ui/TextCache.h"

#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace velmora {

using namespace korvel;

namespace {

constexpr int kEmojis = 26;
/// Over the status and money labels, which the emotes must not hide.
constexpr glm::vec3 kOverHead{0, 3.4f, 0};

// A small white picture drawn from a shape test over the unit square, tinted by the particles' colours.
TexturePtr sprite(const std::function<bool(float, float)>& inside) {
    constexpr int kSize = 32;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            const float v = 1 - (static_cast<float>(y) + 0.5f) / kSize * 2;
            pixels[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] = inside(u, v) ? 255 : 0;
        }
    return Texture::fromPixels(kSize, kSize, pixels.data());
}

TexturePtr heart() {
    static const TexturePtr t = sprite([](float u, float v) {
        const float x = u * 1.2f;
        const float y = v * 1.2f + 0.25f;
        const float a = x * x + y * y - 1;
        return a * a * a - x * x * y * y * y <= 0;
    });
    return t;
}

TexturePtr star() {
    static const TexturePtr t = sprite([](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float a = std::atan2(v, u);
        return r < 0.45f + 0.5f * std::pow(std::abs(std::cos(2.5f * a)), 3.0f);
    });
    return t;
}

TexturePtr bill() {
    static const TexturePtr t = sprite([](float u, float v) { return std::abs(u) < 0.9f && std::abs(v) < 0.5f; });
    return t;
}

TexturePtr drop() {
    static const TexturePtr t = sprite([](float u, float v) {
        const float y = v + 0.3f;
        return u * u + y * y < 0.36f || (y > 0 && std::abs(u) < 0.6f * (1 - y / 0.95f));
    });
    return t;
}

struct Emote {
    TexturePtr texture;
    Color colour;
};

// What each range of emote indices means: joy, jackpot, a machine's loss, a bad pick-up, a charmer, death, a crate.
Emote emoteFor(int index) {
    if (index == 0 || index == 2 || index == 3) return {heart(), rgb(0xFF5FA2)};
    if (index <= 6) return {star(), palette::kGold};
    if (index <= 8) return {bill(), palette::kGo};
    if (index <= 11) return {drop(), palette::kDanger};
    if (index <= 15) return {drop(), rgb(0x6FA8FF)};
    if (index <= 20) return {heart(), rgb(0xFF5FA2)};
    if (index <= 22) return {star(), palette::kDark};
    return {star(), rgb(0xFFE27A)};
}

// The colour emoji of each emote index, in the order of the ranges above.
constexpr std::array<std::string_view, kEmojis> kEmojiFaces = {
    "\U0001F60D", "\U0001F929", "\U0001F618", "\U0001F970", "\U0001F911", "\U0001F929", "\U0001F60E",
    "\U0001F4B0", "\U0001F4B5", "\U0001F62D", "\U0001F621", "\U0001F624", "\U0001F622", "\U0001F630",
    "\U0001F61E", "\U0001F641", "\U0001F60D", "\U0001F970", "\U0001F618", "\U0001F495", "\U0001F496",
    "\U0001F635", "\U0001F480", "\U0001F616", "\U0001F623", "\U0001F62B"};
constexpr float kEmojiPixels = 64;

TextRequest emojiRequest(std::string_view emoji) {
    TextRequest request;
    request.runs.push_back({std::string(emoji), Color(1)});
    request.style.pixelSize = kEmojiPixels;
    return request;
}

/// An emoji drawn once by the UI's text cache into a texture; none where no font draws (a run with no UI).
TexturePtr emojiTexture(std::string_view emoji) {
    TextCache* cache = TextCache::current();
    if (!cache) return nullptr;
    const auto bitmap = cache->get(emojiRequest(emoji));
    if (!bitmap || bitmap->width == 0 || bitmap->height == 0) return nullptr;
    return Texture::fromPixels(bitmap->width, bitmap->height, bitmap->pixels.data());
}

Handle<Particles> effect(Object& parent, const char* name, glm::vec3 at, ParticleSettings settings) {
    auto object = Object::create(name, Handle<Object>(parent));
    object->transform().setLocalPosition(at);
    auto& particles = object->add<Particles>(settings);
    object->setActive(false);
    return particles;
}

// One burst of each emote over the head, lifted with the labels over the notes.
void addEmotes(Object& body, LabelsOverNotes& lifter, PlayerController::Parts& parts) {
    auto emotes = Object::create("Emoji", Handle<Object>(body));
    emotes->transform().setLocalPosition(kOverHead);
    lifter.labels.push_back({emotes, kOverHead.y});
    for (int i = 0; i < kEmojis; ++i) {
        Emote emote = emoteFor(i);
        // The colour emoji where the font can draw it, else the tinted shape.
        const TexturePtr face = emojiTexture(kEmojiFaces[static_cast<std::size_t>(i)]);
        if (face) emote = {face, Color(1)};
        ParticleSettings s;
        s.burst = 5;
        s.lifetime = 1.1f;
        s.speed = face ? 1.0f : 1.6f; // a face drifts up slowly, and fades before it reaches the counters
        s.spreadDegrees = 40;
        s.gravity = -0.6f;
        // A face needs more room than a shape to be read.
        s.startSize = face ? 0.7f : 0.42f;
        s.endSize = face ? 0.55f : 0.3f;
        s.startColor = emote.colour;
        s.endColor = Color(emote.colour.r, emote.colour.g, emote.colour.b, 0);
        s.texture = emote.texture;
        parts.m_Emoji.push_back(effect(*emotes, "Emoji", {0, 0, 0}, s));
    }
}

// The bursts of a status gained, and the wind that trails a boost.
void addBursts(PlayerController& runner, Object& body, PlayerController::Parts& parts) {
    ParticleSettings grow;
    grow.burst = 40;
    grow.lifetime = 0.9f;
    grow.speed = 3.5f;
    grow.spreadDegrees = 80;
    grow.gravity = -1;
    grow.startSize = 0.25f;
    grow.startColor = palette::kGold;
    grow.texture = star();
    parts.m_FxGrowLevel = effect(body, "FxGrowLevel", {0, 0.2f, 0}, grow);
    ParticleSettings stars = grow;
    stars.burst = 24;
    stars.startColor = rgb(0xFFF1B8);
    parts.m_FxStars = effect(body, "FxStars", {0, 1, 0}, stars);
    if (auto* boost = runner.m_FxXnSpeed.tryGet()) {
        ParticleSettings wind;
        wind.looping = true;
        wind.burst = 0;
        wind.rate = 40;
        wind.lifetime = 0.35f;
        wind.speed = 9;
        wind.spreadDegrees = 8;
        wind.gravity = 0;
        wind.startSize = 0.16f;
        wind.endSize = 0.05f;
        wind.startColor = palette::kBoost;
        wind.endColor = Color(1, 1, 1, 0);
        auto trail = Object::create("Trail", Handle<Object>(*boost));
        trail->transform().setLocalPosition({0, 0.9f, 0.6f});
        trail->transform().setLocalEulerAngles({-90, 0, 0});
        trail->add<Particles>(wind);
    }
}

// Entries 10 to 13 of the models: the outfits of the billionaire's second and third options, man then woman, each
// with its own animator.
void addEndingOutfits(Object& body, PlayerController::Parts& parts) {
    parts.m_ListModel.resize(10);
    const struct {
        bool man;
        int skin;
        int outfit;
    } endings[] = {{true, 0, 2}, {true, 0, 4}, {false, 0, 2}, {false, 0, 4}};
    for (const auto& ending : endings) {
        auto figure = Object::create(ending.man ? "EndingMan" : "EndingWoman", Handle<Object>(body));
        const int outfit[] = {ending.outfit};
        const auto skins = ending.man ? manSkins() : womanSkins();
        buildFigure(*figure, skins[static_cast<std::size_t>(ending.skin)], outfit, kEndingController, false);
        figure->setActive(false);
        parts.m_ListModel.emplace_back(figure);
    }
}

void dressRunner(PlayerController& runner) {
    Object& body = runner.object();
    PlayerController::Parts parts = runner.parts();
    auto& lifter = body.add<LabelsOverNotes>();
    lifter.runner = runner;
    for (const char* name : {"StatusCanvas", "m_AddMoneyCanvas", "m_SubMoneyCanvas"})
        if (Handle<Object> canvas = body.findChild(name))
            lifter.labels.push_back({canvas, canvas->transform().localPosition().y});
    if (auto* anchor = runner.m_BoxMoney.tryGet()) {
        anchor->transform().setLocalPosition(kNoteAnchor);
        anchor->transform().setLocalEulerAngles(kNoteAnchorAngles);
    }
    addEmotes(body, lifter, parts);
    addBursts(runner, body, parts);
    addEndingOutfits(body, parts);
    runner.attach(std::move(parts));
}

void dressBackground(ChangeEnvoirments& environment, Handle<Object> sun) {
    Object& background = environment.object();
    for (int id = 0; id < kEnvironmentCount; ++id) {
        environment.background.emplace_back(addEnvironmentShownOnly(background, id, id == 0));
        const EnvironmentLook& look = environmentLooks()[static_cast<std::size_t>(id)];
        environment.FogColor.push_back(look.fog);
        environment.SkyBoxMaterial.push_back(look.sky);
    }
    for (const auto& material : groundMaterials()) environment.m_MaterialGrounds.push_back(material);
    background.add<Roadside>().rows = roadsideRows();
    auto& lighting = background.add<EnvironmentLighting>();
    lighting.environment = environment;
    lighting.sun = sun;
}

} // namespace

void dressRun(const RunObjects& objects) {
    auto sun = Object::create("DirectionLight");
    auto& light = sun->add<Light>();
    applyEnvironmentLook(0, sun.tryGet());
    if (auto* runner = objects.runner.tryGet()) {
        PlayerController::Parts parts = runner->parts();
        parts.m_LightDirection = light;
        runner->attach(std::move(parts));
        dressRunner(*runner);
    }
    if (auto* environment = objects.environment.tryGet()) dressBackground(*environment, sun);
    if (auto* ui = objects.ui.tryGet()) {
        ui->DirectionLight = sun;
        if (auto* panel = ui->panelContinueDead.tryGet())
            panel->add<Animator>(AnimatorControllers::load(kContinueController));
    }
}

std::vector<std::function<void()>> emotePreparation() {
    // An emoji takes about half a millisecond to draw from the colour font: a few a frame keep each frame short.
    constexpr std::size_t kFacesPerStep = 9;
    std::vector<TextRequest> requests;
    for (std::string_view face : kEmojiFaces) requests.push_back(emojiRequest(face));
    return TextCache::preparation(std::move(requests), kFacesPerStep);
}

} // namespace velmora
