/*
 * Turns two tables of six looks into registered templates, and assembles the figures that those
 * templates build. A figure starts with its skeleton, since its mesh pieces look up their bones by
 * path when attached; the base, hair and outfit groups follow, then the animator. Each group is
 * modelled twice, in full and in far detail, and the far version supplies the shadow. Group names
 * are the link between building a figure and finding its parts again for the template's model
 * list.
 */
#include "content/figure/Figures.h"

#include "content/motion/Controllers.h"
#include "game/run/RunSound.h"
#include "game/run/fight/FTAnimatorHandle.h"
#include "game/screens/ListModel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllers.h"
#include "platform/scene/Templates.h"

#include <fmt/format.h>

#include <array>

namespace velmora {

using namespace korvel;

namespace {

// Skins differ in build, skin, hair and what they wear on the face, not only in colour.
const std::array<SkinLook, 6> kManSkins = {{
    {.skin = rgb(0xF2C39B), .hair = rgb(0x5A3A22), .hairStyle = HairStyle::Crop},
    {.skin = rgb(0x8D5A3B), .hair = rgb(0x1E1A18), .hairStyle = HairStyle::Curly, .scale = 1.03f},
    {.skin = rgb(0xE0AC78),
     .hair = rgb(0xC8642E),
     .hairStyle = HairStyle::Quiff,
     .eyewear = Eyewear::Glasses,
     .beard = true},
    {.skin = rgb(0xF5D0B0),
     .hair = rgb(0xF0D060),
     .hairStyle = HairStyle::Spiky,
     .eyewear = Eyewear::Shades,
     .scale = 0.98f},
    {.skin = rgb(0x6B4430),
     .hair = rgb(0x2A2420),
     .hairStyle = HairStyle::Bald,
     .eyewear = Eyewear::Shades,
     .beard = true,
     .scale = 1.07f},
    {.skin = rgb(0xF0C8A0),
     .hair = rgb(0x8A5A30),
     .hairStyle = HairStyle::Long,
     .eyewear = Eyewear::Glasses,
     .scale = 0.95f},
}};
// Each row here must set woman: registration picks the table by sex, but the face and the outfit
// are chosen by this flag in the look.
const std::array<SkinLook, 6> kWomanSkins = {{
    {.skin = rgb(0xF5CDA8), .hair = rgb(0x6B3E22), .hairStyle = HairStyle::Ponytail, .scale = 0.96f, .woman = true},
    {.skin = rgb(0x8A5536), .hair = rgb(0x1E1A18), .hairStyle = HairStyle::Bun, .scale = 0.97f, .woman = true},
    {.skin = rgb(0xE8B48A), .hair = rgb(0xF2CF6B), .hairStyle = HairStyle::Long, .scale = 0.95f, .woman = true},
    {.skin = rgb(0xFBE0CC),
     .hair = rgb(0xB8402E),
     .hairStyle = HairStyle::Bob,
     .eyewear = Eyewear::Glasses,
     .scale = 0.96f,
     .woman = true},
    {.skin = rgb(0x5E3B28), .hair = rgb(0x140F0C), .hairStyle = HairStyle::Curly, .scale = 1.0f, .woman = true},
    {.skin = rgb(0xF8D8C0),
     .hair = rgb(0xE070B0),
     .hairStyle = HairStyle::Spiky,
     .eyewear = Eyewear::Shades,
     .scale = 0.93f,
     .woman = true},
}};

// Ascending from 0, so that a group's place in a template's listModel equals its status.
constexpr int kAllOutfits[] = {0, 1, 2, 3, 4};

// One look's group of pieces. Figures move every frame, so their shadows are drawn every frame: they are cast from
// the far pieces, whose missing facets and features are under a texel of the shadow map.
template <typename Build>
Object& buildPieces(Object& root, std::string_view name, const Build& build) {
    // The callback runs twice, so it must do nothing but add shapes to the parts it is given.
    BodyParts parts;
    build(parts);
    BodyParts plain(models::Detail::Far);
    build(plain);
    Object& group = addGroup(root, name);
    parts.attach(root, group, &plain);
    return group;
}

} // namespace

std::span<const SkinLook> manSkins() {
    return kManSkins;
}
std::span<const SkinLook> womanSkins() {
    return kWomanSkins;
}

// For example, false and 2 give "BaseGirl_Skin2". The id is not checked against the skin tables.
std::string skinTemplate(bool man, int id) {
    return fmt::format("{}_Skin{}", man ? "BaseMan" : "BaseGirl", id);
}
std::string outfitGroup(int status) {
    return fmt::format("Outfit{}", status);
}

Object& buildFigure(Object& root, const SkinLook& look, std::span<const int> outfits, std::string_view controllerPath,
                    bool withRagdoll) {
    // Must come before the pieces: attach leaves a piece unbound when its bone's path is not found
    // under the root.
    buildSkeleton(root, look.scale, withRagdoll);
    buildPieces(root, kBaseGroup, [&](BodyParts& parts) { buildBase(parts, look); });
    buildPieces(root, kHairGroup, [&](BodyParts& parts) { buildHair(parts, look); });
    bool first = true;
    for (int status : outfits) {
        Object& group =
            buildPieces(root, outfitGroup(status), [&](BodyParts& parts) { buildOutfit(parts, look, status); });
        // With outfits 0 to 4, Outfit0 stays active and the other four are hidden. An empty span
        // leaves a figure with just its base and hair.
        group.setActive(first);
        first = false;
    }
    root.add<Animator>(AnimatorControllers::load(controllerPath));
    return root;
}

void registerFigures() {
    for (bool man : {true, false}) {
        const auto skins = man ? manSkins() : womanSkins();
        for (std::size_t id = 0; id < skins.size(); ++id) {
            // The look and the controller path are captured by value, so the stored builder does
            // not depend on this loop's locals.
            const SkinLook look = skins[id];
            const std::string controller = man ? "Animator/MaleLv1" : "Animator/FemaleLv1";
            Templates::add(skinTemplate(man, static_cast<int>(id)), [look, controller](Object& root) {
                buildFigure(root, look, kAllOutfits, controller, true);
                auto& parts = root.add<ListModel>();
                // Found by the same outfitGroup names that buildFigure gave the groups, so both
                // sides must keep using that function.
                for (int status : kAllOutfits) parts.listModel.push_back(root.findChild(outfitGroup(status)));
                parts.m_BaseModel = root.findChild(kBaseGroup);
                parts.m_HairModel = root.findChild(kHairGroup);
                root.add<RunSound>();
                root.add<FT::FTAnimatorHandle>().fightStuff = AnimatorControllers::load(kFightController);
            });
        }
    }
}

} // namespace velmora
