/*
 * Models a figure's body, hair and clothes from simple solids, each added to the mesh of the bone
 * it moves with, in that bone's space: +z is the front and -x the figure's left. Base, hair and
 * outfit come from separate calls, so the caller can show or hide them apart. An outfit is a row
 * of colours and flags, which the torso, arm, lower body and headwear builders each read for their
 * own bones. A mesh builder keeps its last colour, so a shape added without one takes the colour
 * set before it. Far-detail parts leave out small features that would not show in a shadow.
 */
#include "content/figure/Looks.h"

#include "content/art/Palette.h"

#include <algorithm>
#include <array>

namespace velmora {

using namespace korvel;

namespace {

// Scales the three colour channels and makes the result opaque whatever the input's alpha. A
// factor of 0.8 turns a channel of 0.5 into 0.4; nothing is clamped, so factors above 1 can pass
// the top of the range.
Color shade(Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, 1};
}

// A dome over the top of the head, from the brows up, so that it never covers the face.
void dome(BodyParts& parts, float radius, float from, float lift = 0) {
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= 6; ++i) {
        // Seven points over a quarter turn, from the rim up to the crown. With radius 0.245 and
        // from 0.3, the rim lies at height 0.3 and the crown at 0.3 + 0.9 * 0.245, about 0.52.
        const float a = static_cast<float>(i) / 6.0f * 1.5707963f;
        profile.push_back({radius * std::cos(a), from + lift + (radius * 0.9f) * std::sin(a)});
    }
    // The cosine of a rounded quarter turn is not exactly zero, so the last point is set on the
    // axis to close the dome without a pinhole.
    profile.back().x = 0;
    parts[Bone::Head].at({0, 0, -0.01f}).lathe(profile, parts.segments(14));
}

// The mass of hair behind and above the ears.
void backOfHead(BodyParts& parts, float width = 1.08f) {
    // Centred behind the skull and flattened in depth, so its front ends at about z 0.147, well
    // short of the face at 0.22. At the default width it reaches 0.243 to each side, just past the
    // skull's 0.23. It sets no colour and takes the caller's.
    parts[Bone::Head].at({0, 0.26f, -0.06f}, {}, {width, 1, 0.92f}).sphere(0.225f, parts.segments(12), parts.rings(8));
}

void face(BodyParts& parts, const SkinLook& look) {
    MeshBuilder& h = parts[Bone::Head];
    h.colour(look.skin).at({0, 0.02f, 0}).cylinder(0.08f, 0.14f, parts.segments(10));
    h.at({0, 0.25f, 0}, {}, {1, 1.03f, 0.96f}).sphere(0.23f, parts.segments(14), parts.rings(10));
    for (float side : {-1.0f, 1.0f})
        h.colour(look.skin)
            .at({side * 0.225f, 0.24f, 0}, {}, {0.6f, 1, 1})
            .sphere(0.05f, parts.segments(8), parts.rings(6));
    // The features lie on the face or just out of it.
    if (parts.far()) return;
    // The layers of an eye must each reach further forward than the last or they vanish inside it:
    // the white ends at about z 0.216, the pupil at 0.229 and the glint at 0.234.
    for (float side : {-1.0f, 1.0f}) {
        h.colour(palette::kWhite).at({side * 0.085f, 0.27f, 0.19f}, {}, {1, 1.15f, 0.55f}).sphere(0.047f, 8, 6);
        h.colour(palette::kNavy).at({side * 0.085f, 0.265f, 0.212f}, {}, {1, 1.2f, 0.6f}).sphere(0.028f, 8, 6);
        // The offset of 0.01 is not mirrored by side, so both glints sit on the same side of their
        // pupils, as from one light.
        h.colour(palette::kWhite).at({side * 0.085f + 0.01f, 0.278f, 0.226f}).sphere(0.008f, 4, 3);
        h.colour(shade(look.hair, 0.9f))
            .at({side * 0.088f, 0.345f, 0.2f}, {0, 0, side * (look.woman ? -12.0f : -6.0f)})
            .roundedBox({0.085f, look.woman ? 0.016f : 0.024f, 0.03f}, 0.008f, 1);
        if (look.woman) {
            h.colour(rgb(0xF29A9A)).at({side * 0.13f, 0.2f, 0.17f}, {}, {1, 0.6f, 0.4f}).sphere(0.035f, 6, 4);
            h.colour(palette::kNavy).at({side * 0.12f, 0.29f, 0.2f}, {0, 0, side * -25.0f}).box({0.03f, 0.008f, 0.01f});
        }
    }
    h.colour(shade(look.skin, 0.92f)).at({0, 0.215f, 0.225f}, {}, {0.9f, 1, 0.9f}).sphere(0.03f, 6, 5);
    // A closed outline, so the order of points matters: the first five run along the lower edge
    // from corner to corner, the last three return along the upper edge. The mouth is 0.014 high
    // in the middle and comes to a point at both corners.
    const glm::vec2 smile[] = {{-0.05f, 0.01f}, {-0.025f, -0.012f}, {0, -0.018f}, {0.025f, -0.012f},
                               {0.05f, 0.01f},  {0.025f, 0.0f},     {0, -0.004f}, {-0.025f, 0.0f}};
    h.colour(look.woman ? rgb(0xD8485E) : rgb(0x8E3B3B)).at({0, 0.155f, 0.215f}, {-10, 0, 0}).extrusion(smile, 0.02f);
    if (look.eyewear != Eyewear::None) {
        const Color lens = look.eyewear == Eyewear::Shades ? palette::kDark : rgb(0xCFEFFF);
        for (float side : {-1.0f, 1.0f}) {
            // The lens is 0.02 smaller than the frame both ways, which leaves a rim of 0.01 around
            // it. Its front at z 0.238 stands just ahead of the frame's 0.234, so the frame does
            // not cover it.
            h.colour(palette::kNavy).at({side * 0.085f, 0.27f, 0.228f}).roundedBox({0.1f, 0.075f, 0.012f}, 0.02f, 1);
            h.colour(lens).at({side * 0.085f, 0.27f, 0.233f}).roundedBox({0.08f, 0.055f, 0.01f}, 0.015f, 1);
            h.colour(palette::kNavy)
                .at({side * 0.18f, 0.28f, 0.12f}, {0, side * 60.0f, 0})
                .box({0.012f, 0.012f, 0.16f});
        }
        h.colour(palette::kNavy).at({0, 0.28f, 0.23f}).box({0.07f, 0.012f, 0.012f});
    }
}

void hands(BodyParts& parts, const SkinLook& look) {
    for (Bone forearm : {Bone::ForearmL, Bone::ForearmR}) {
        const float side = forearm == Bone::ForearmL ? -1.0f : 1.0f;
        MeshBuilder& b = parts[forearm];
        b.colour(look.skin).at({0, -0.3f, 0}, {}, {0.85f, 1.1f, 1}).sphere(0.072f, parts.segments(10), parts.rings(7));
        // The thumb is offset against side, which puts it on the inner, body-facing side of each
        // hand and a little to the front.
        b.at({side * -0.04f, -0.27f, 0.05f}).sphere(0.03f, parts.segments(6), parts.rings(4));
    }
}

// The flags of an outfit can be combined, and where two claim the same part the builders settle it
// by the order of their tests: a gown replaces a skirt, and gloves replace a sleeve. A flag has no
// colour of its own unless its note says so, so changing trim can recolour several pieces at once.
struct Outfit {
    Color top;
    Color trim;
    Color lower;
    Color shoes;
    bool shortSleeves = false;
    bool shorts = false;   // bare shins
    bool barefoot = false; // no shoes at all
    bool patches = false;  // rags
    bool vest = false;     // a vest of trim colour over the top
    bool collar = false;   // a shirt collar of trim colour
    bool tie = false;      // a tie of trim colour
    bool tails = false;    // a jacket that hangs below the hips at the back
    bool skirt = false;    // a knee skirt of lower colour
    bool gown = false;     // a floor-length gown of top colour
    bool topHat = false;
    bool tiara = false;
    bool chain = false; // gold chain or necklace
    bool handbag = false;
    bool gloves = false; // long gloves of trim colour
    bool stripe = false; // a gold stripe down the trousers
};

// Rows by sex and status. Each status changes the outline seen from behind, not only the colours.
const std::array<Outfit, kOutfitCount> kManOutfits = {{
    {.top = rgb(0x8B6B4A),
     .trim = rgb(0x5E4630),
     .lower = rgb(0x6E6253),
     .shoes = rgb(0x4A4038),
     .shortSleeves = true,
     .shorts = true,
     .patches = true},
    {.top = rgb(0xF4F4F4),
     .trim = rgb(0x3D9BFF),
     .lower = rgb(0x3B5BA5),
     .shoes = rgb(0xF0484E),
     .shortSleeves = true,
     .vest = true},
    {.top = rgb(0x6CC9A8), .trim = rgb(0xFFFFFF), .lower = rgb(0xD9B98A), .shoes = rgb(0x7A4A2A), .collar = true},
    {.top = rgb(0x26324F),
     .trim = rgb(0xD8323C),
     .lower = rgb(0x26324F),
     .shoes = rgb(0x15151C),
     .collar = true,
     .tie = true,
     .tails = true},
    {.top = rgb(0xFFC933),
     .trim = rgb(0xD99A16),
     .lower = rgb(0x1C1C24),
     .shoes = rgb(0x1C1C24),
     .collar = true,
     .tails = true,
     .topHat = true,
     .chain = true,
     .stripe = true},
}};
const std::array<Outfit, kOutfitCount> kWomanOutfits = {{
    {.top = rgb(0x8A7560),
     .trim = rgb(0x5E4C3A),
     .lower = rgb(0x7A6650),
     .shoes = rgb(0x4A4038),
     .shortSleeves = true,
     .shorts = true,
     .barefoot = true,
     .patches = true,
     .skirt = true},
    {.top = rgb(0xFF8FB8),
     .trim = rgb(0x5A7FC0),
     .lower = rgb(0x5A7FC0),
     .shoes = rgb(0xFFFFFF),
     .shortSleeves = true,
     .shorts = true,
     .vest = true,
     .skirt = true},
    {.top = rgb(0xFF8A6A),
     .trim = rgb(0xFFF8EC),
     .lower = rgb(0xF5F0E6),
     .shoes = rgb(0xC2185B),
     .collar = true,
     .handbag = true},
    {.top = rgb(0xB0164E),
     .trim = rgb(0xF5F0F0),
     .lower = rgb(0xB0164E),
     .shoes = rgb(0x15151C),
     .gown = true,
     .chain = true,
     .gloves = true},
    {.top = rgb(0xFFC933),
     .trim = rgb(0xFFF1B8),
     .lower = rgb(0xFFC933),
     .shoes = rgb(0xD99A16),
     .gown = true,
     .tiara = true,
     .chain = true,
     .gloves = true},
}};

// A ragged hem of torn points.
void raggedHem(MeshBuilder& s, const Outfit& o, const BodyParts& parts) {
    // Six points along the front and six along the back, spaced 0.072 from x -0.18 to 0.18. The
    // half turn makes the cones point down, and their lengths alternate between 0.08 and 0.13 to
    // look torn.
    s.colour(o.top);
    for (int i = 0; i < 6; ++i)
        for (float z : {-0.12f, 0.12f})
            s.at({-0.18f + static_cast<float>(i) * 0.072f, -0.12f, z}, {180, 0, 0})
                .cone(0.04f, 0, 0.08f + static_cast<float>(i % 2) * 0.05f, parts.segments(4));
}

void torso(BodyParts& parts, const Outfit& o, const SkinLook& look) {
    MeshBuilder& s = parts[Bone::Spine];
    const float width = look.woman ? 0.41f : 0.46f;
    s.colour(o.top).at({0, 0.12f, 0}).roundedBox({width, 0.44f, 0.27f}, 0.1f, parts.rings(2));
    // The chest is left out under a vest, whose front panels take up that space.
    if (look.woman && !o.vest) s.at({0, 0.17f, 0.07f}).roundedBox({width - 0.06f, 0.18f, 0.17f}, 0.08f, parts.rings(2));
    if (o.vest) {
        // The vest is a back panel and two side panels, each slightly proud of the torso. For a
        // man's width of 0.46 the side panels start 0.105 from the middle, which leaves a gap of
        // 0.21 where the top shows.
        s.colour(o.trim).at({0, 0.12f, -0.125f}).roundedBox({width + 0.02f, 0.45f, 0.05f}, 0.02f, 1);
        for (float side : {-1.0f, 1.0f})
            s.at({side * (width / 2 - 0.06f), 0.12f, 0.01f}).roundedBox({0.13f, 0.45f, 0.27f}, 0.03f, 1);
        if (!parts.far()) s.colour(palette::kGold).at({-0.09f, 0.05f, 0.14f}).sphere(0.015f, 4, 3);
    }
    if (o.collar) {
        // Formal outfits get a white collar because their trim is the colour of the tie or of the
        // gold coat's details; the man's outfit 3 has a red trim but must not get a red collar.
        s.colour(o.tie || o.tails ? palette::kWhite : o.trim)
            .at({0, 0.34f, -0.02f})
            .roundedBox({0.26f, 0.07f, 0.24f}, 0.03f, 1);
    }
    // What lies flat on the coat, or hangs on it, shows in no shadow; the torn hem does.
    if (o.patches) raggedHem(s, o, parts);
    if (parts.far()) return;
    if (o.tie) s.colour(o.trim).at({0, 0.17f, 0.138f}).roundedBox({0.065f, 0.28f, 0.02f}, 0.01f, 1);
    if (o.tails) {
        // Lapels and the seam of a tailored back.
        s.colour(shade(o.top, 0.8f));
        for (float side : {-1.0f, 1.0f})
            s.at({side * 0.08f, 0.2f, 0.135f}, {0, 0, side * 18.0f}).box({0.06f, 0.26f, 0.02f});
        // The back seam reaches z -0.142, past the torso's back at -0.135, so it shows as a thin
        // raised line.
        s.at({0, 0.1f, -0.137f}).box({0.015f, 0.4f, 0.01f});
    }
    if (o.chain) {
        s.colour(palette::kGold);
        for (int i = 0; i < 7; ++i) {
            const float t = static_cast<float>(i) / 6.0f - 0.5f;
            // A parabola makes the chain sag: t runs from -0.5 to 0.5, so the end beads lie at
            // height 0.3 and the middle one at 0.3 - 0.25 * 0.3 = 0.225. The woman's pendant at
            // 0.2 hangs right below that middle bead.
            s.at({t * 0.22f, 0.3f - (0.25f - t * t) * 0.3f, 0.14f}).sphere(0.018f, 5, 4);
        }
        if (look.woman) s.colour(rgb(0x7FE3FF)).at({0, 0.2f, 0.145f}).sphere(0.03f, 6, 4);
    }
    if (o.patches) {
        s.colour(rgb(0xB58B5A)).at({0.1f, 0.22f, -0.138f}, {0, 0, 12}).box({0.12f, 0.1f, 0.01f});
        s.colour(rgb(0x6F7A55)).at({-0.11f, 0.02f, -0.138f}, {0, 0, -8}).box({0.1f, 0.12f, 0.01f});
        s.colour(rgb(0x6F7A55)).at({0.12f, 0.25f, 0.138f}, {0, 0, -8}).box({0.08f, 0.08f, 0.01f});
    }
}

void arms(BodyParts& parts, const Outfit& o, const SkinLook& look) {
    for (Bone arm : {Bone::ArmL, Bone::ArmR}) {
        MeshBuilder& a = parts[arm];
        a.colour(o.gown ? look.skin : o.top)
            .at({0, -0.13f, 0})
            .capsule(0.075f, 0.34f, parts.segments(10), parts.rings(3));
        if (o.shortSleeves)
            a.colour(look.skin).at({0, -0.19f, 0}).capsule(0.068f, 0.2f, parts.segments(10), parts.rings(3));
        if (o.shortSleeves && !o.gown)
            a.colour(o.top).at({0, -0.06f, 0}).capsule(0.082f, 0.18f, parts.segments(10), parts.rings(3));
    }
    for (Bone forearm : {Bone::ForearmL, Bone::ForearmR}) {
        MeshBuilder& f = parts[forearm];
        // Gloves come first because they also cover arms that a gown leaves bare: the woman's
        // outfit 3 has both and gets the trim colour. Without gloves, short sleeves or a gown show
        // skin, and anything else continues the top down to the wrist.
        const Color sleeve = o.gloves ? o.trim : (o.shortSleeves || o.gown) ? look.skin : o.top;
        f.colour(sleeve).at({0, -0.13f, 0}).capsule(0.065f, 0.3f, parts.segments(10), parts.rings(3));
        // A shirt cuff, wider than the sleeve's 0.065, so it shows as a white band just above the
        // hand.
        if (o.tails) f.colour(palette::kWhite).at({0, -0.235f, 0}).cylinder(0.07f, 0.04f, parts.segments(10));
        // Slightly larger than the hand that buildBase has already made at the same spot, so the
        // palm is covered without changing the base group.
        if (o.gloves)
            f.colour(o.trim)
                .at({0, -0.3f, 0}, {}, {0.9f, 1.1f, 1.05f})
                .sphere(0.074f, parts.segments(10), parts.rings(7));
    }
    if (o.handbag) {
        // Part of the right forearm's mesh, so the bag swings with the arm and needs no bone of
        // its own.
        MeshBuilder& f = parts[Bone::ForearmR];
        f.colour(rgb(0xC2185B)).at({0.08f, -0.12f, 0}).roundedBox({0.07f, 0.13f, 0.2f}, 0.03f, 1);
        f.colour(palette::kGold).at({0.08f, -0.02f, 0}).box({0.02f, 0.1f, 0.02f});
    }
}

void lowerBody(BodyParts& parts, const Outfit& o, const SkinLook& look) {
    MeshBuilder& hips = parts[Bone::Hips];
    hips.colour(o.gown ? o.top : o.lower).at({0, -0.03f, 0}).roundedBox({0.4f, 0.22f, 0.26f}, 0.08f, parts.rings(2));
    // The belt stands 0.005 out from the hips on each side. A gown or skirt has no belt.
    if (!o.gown && !o.skirt) hips.colour(rgb(0x3A2A20)).at({0, 0.06f, 0}).box({0.41f, 0.04f, 0.27f});
    if (o.gown) {
        // Hangs from the hips bone alone, so it does not bend with the legs. It spans 0.8 down
        // from that bone, which rests at 0.82, so the hem ends 0.02 above the ground before the
        // figure's scale is applied.
        hips.colour(o.top).at({0, -0.4f, 0}).cone(0.44f, 0.2f, 0.8f, parts.segments(14));
        hips.colour(shade(o.top, 0.82f)).at({0, -0.78f, 0}).cone(0.45f, 0.44f, 0.05f, parts.segments(14));
        // The tiara flag also marks the gown that gets a white sash, which tells it from the other
        // gown at the waist.
        if (o.tiara) hips.colour(palette::kWhite).at({0, 0.07f, 0}).cylinder(0.215f, 0.05f, parts.segments(14));
    } else if (o.skirt) {
        hips.colour(o.lower).at({0, -0.2f, 0}).cone(0.3f, 0.2f, 0.38f, parts.segments(12));
        if (o.patches) {
            hips.colour(o.lower);
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) / 8.0f * 6.2831853f;
                // One rag every 45 degrees, turned to point down. The ring's radius of 0.27 is
                // within the hem's 0.3, and the rags run from -0.37 to -0.47, so their tops are
                // hidden behind the hem at -0.39.
                hips.at({std::sin(a) * 0.27f, -0.42f, std::cos(a) * 0.27f}, {180, 0, 0})
                    .cone(0.05f, 0, 0.1f, parts.segments(4));
            }
        }
    }
    if (o.tails) {
        hips.colour(o.top).at({0, -0.17f, -0.135f}, {-6, 0, 0}).roundedBox({0.38f, 0.34f, 0.04f}, 0.02f, 1);
        hips.colour(shade(o.top, 0.8f)).at({0, -0.2f, -0.158f}).box({0.012f, 0.28f, 0.01f});
    }
    // A skirt would cover this patch, as its cone is wider than the patch's distance from the axis
    // at that height.
    if (o.patches && !o.skirt)
        hips.colour(rgb(0xA8875C)).at({0.09f, -0.05f, -0.132f}, {0, 0, 10}).box({0.1f, 0.09f, 0.01f});

    for (Bone leg : {Bone::LegL, Bone::LegR}) {
        MeshBuilder& l = parts[leg];
        // The gown hides the thighs, so they are not built. The shins below still are, because the
        // shoes belong to them.
        if (o.gown) continue;
        if (o.shorts || o.skirt) {
            l.colour(look.skin).at({0, -0.2f, 0}).capsule(0.088f, 0.4f, parts.segments(10), parts.rings(3));
            // Under a skirt the thigh stays bare; otherwise the wider, shorter capsule forms the
            // leg of the shorts.
            if (!o.skirt)
                l.colour(o.lower).at({0, -0.08f, 0}).capsule(0.105f, 0.26f, parts.segments(10), parts.rings(3));
        } else {
            l.colour(o.lower).at({0, -0.18f, 0}).capsule(0.1f, 0.44f, parts.segments(10), parts.rings(3));
            // Placed at the trouser leg's radius on the outer side of each leg, so half of its
            // thickness stands out. The shin repeats it at its own radius to carry the line down.
            if (o.stripe && !parts.far())
                l.colour(palette::kGold).at({leg == Bone::LegL ? -0.1f : 0.1f, -0.18f, 0}).box({0.012f, 0.36f, 0.04f});
        }
    }
    for (Bone shin : {Bone::ShinL, Bone::ShinR}) {
        MeshBuilder& s = parts[shin];
        // Bare shins are also thinner, 0.075 against 0.088, since trousers add their own
        // thickness.
        const bool bare = o.shorts || o.skirt || o.gown;
        s.colour(bare ? look.skin : o.lower)
            .at({0, -0.17f, 0})
            .capsule(bare ? 0.075f : 0.088f, 0.38f, parts.segments(10), parts.rings(3));
        if (o.stripe && !parts.far())
            s.colour(palette::kGold).at({shin == Bone::ShinL ? -0.088f : 0.088f, -0.17f, 0}).box({0.012f, 0.3f, 0.04f});
        if (o.barefoot) {
            s.colour(look.skin).at({0, -0.34f, 0.04f}).roundedBox({0.12f, 0.07f, 0.22f}, 0.03f, 1);
            // A bare foot ends the work on this shin, so the shoe, sole and heel below are all
            // skipped.
            continue;
        }
        s.colour(o.shoes).at({0, -0.33f, 0.04f}).roundedBox({0.16f, 0.1f, 0.28f}, 0.04f, 1);
        // The sole is 0.005 wider and longer than the shoe, so it shows as a white band around the
        // bottom.
        if (o.vest && !look.woman) s.colour(palette::kWhite).at({0, -0.37f, 0.04f}).box({0.165f, 0.03f, 0.285f});
        if (o.gown || look.woman) s.colour(o.shoes).at({0, -0.36f, -0.09f}).box({0.04f, 0.06f, 0.04f});
    }
}

void headwear(BodyParts& parts, const Outfit& o) {
    MeshBuilder& h = parts[Bone::Head];
    if (o.topHat) {
        h.colour(palette::kDark).at({0, 0.47f, 0}).cylinder(0.27f, 0.03f, parts.segments(16));
        // The crown widens upwards from 0.16 to 0.18 and keeps the brim's dark colour. At the
        // band's height it measures about 0.163, so the band's radius of 0.168 is just enough to
        // show; change these together.
        h.at({0, 0.63f, 0}).cone(0.16f, 0.18f, 0.32f, parts.segments(16));
        h.colour(palette::kGold).at({0, 0.52f, 0}).cylinder(0.168f, 0.06f, parts.segments(16));
    }
    if (o.tiara) {
        h.colour(palette::kGold).at({0, 0.47f, 0.02f}, {-12, 0, 0}).cylinder(0.2f, 0.045f, parts.segments(16));
        for (int i = -7; i <= 7; ++i) {
            // Fifteen points, 0.42 radians apart, go almost once around: the last two stand at
            // 2.94 to either side, which leaves a gap at the back of about one more step. The
            // middle point, at the front, is the tall one.
            const float a = static_cast<float>(i) * 0.42f;
            const float tall = i == 0 ? 0.2f : 0.13f;
            h.colour(palette::kGold)
                .at({std::sin(a) * 0.16f, 0.5f + tall / 2, 0.06f + std::cos(a) * 0.12f})
                .cone(0.03f, 0, tall, parts.segments(5));
            if (parts.far()) continue;
            h.colour(i == 0 ? rgb(0xFF5FA2) : rgb(0x7FE3FF))
                .at({std::sin(a) * 0.165f, 0.49f, 0.06f + std::cos(a) * 0.125f})
                .sphere(0.022f, parts.segments(6), parts.rings(4));
        }
    }
}

} // namespace

void buildBase(BodyParts& parts, const SkinLook& look) {
    face(parts, look);
    hands(parts, look);
}

void buildHair(BodyParts& parts, const SkinLook& look) {
    MeshBuilder& h = parts[Bone::Head];
    // Set once for the whole style: dome and backOfHead add to this same head builder and choose
    // no colour themselves.
    h.colour(look.hair);
    switch (look.hairStyle) {
    case HairStyle::Crop:
        dome(parts, 0.245f, 0.3f);
        backOfHead(parts);
        break;
    case HairStyle::Quiff:
        dome(parts, 0.245f, 0.3f);
        backOfHead(parts);
        h.at({0, 0.47f, 0.12f}, {-25, 0, 0}).roundedBox({0.3f, 0.12f, 0.2f}, 0.05f, parts.rings(2));
        break;
    case HairStyle::Curly:
        backOfHead(parts, 1.12f);
        for (int ring = 0; ring < 3; ++ring)
            for (int i = 0; i < 8; ++i) {
                // Each ring is turned 0.4 radians from the one below, about half of the 0.785
                // between curls, so curls lie over gaps. The rings narrow from 0.2 to 0.13 to 0.06
                // as they rise, which closes the crown without a dome.
                const float a = static_cast<float>(i) / 8.0f * 6.2831853f + static_cast<float>(ring) * 0.4f;
                const float r = 0.2f - static_cast<float>(ring) * 0.07f;
                h.at({std::sin(a) * r, 0.4f + static_cast<float>(ring) * 0.06f, std::cos(a) * r - 0.02f})
                    .sphere(0.08f, parts.segments(7), parts.rings(5));
            }
        break;
    case HairStyle::Spiky:
        dome(parts, 0.24f, 0.3f);
        backOfHead(parts);
        for (int i = 0; i < 7; ++i) {
            // Counting from the middle spike gives -3 to 3, so the row is symmetric: the spikes
            // lean 12 degrees more per step, from 36 at one end to -36 at the other.
            const float a = static_cast<float>(i - 3) * 0.35f;
            h.at({std::sin(a) * 0.12f, 0.52f, std::cos(a) * 0.06f - 0.02f},
                 {-20, 0, static_cast<float>(i - 3) * -12.0f})
                .cone(0.06f, 0, 0.16f, parts.segments(5));
        }
        break;
    case HairStyle::Bald:
        // A low fringe around the back: it ends at about height 0.37 while the skull goes on to
        // 0.49, so the top stays bare.
        h.at({0, 0.24f, -0.1f}, {}, {1.05f, 0.6f, 0.8f}).sphere(0.21f, parts.segments(10), parts.rings(6));
        break;
    case HairStyle::Ponytail:
        dome(parts, 0.245f, 0.3f);
        backOfHead(parts);
        // Tied high at the back and hanging down behind the neck.
        h.at({0, 0.2f, -0.3f}, {25, 0, 0}).capsule(0.075f, 0.38f, parts.segments(8), parts.rings(3));
        // The tie changes the builder's colour, so it is added after the hair pieces.
        h.colour(rgb(0xFF5FA2)).at({0, 0.36f, -0.26f}, {25, 0, 0}).cylinder(0.065f, 0.05f, parts.segments(8));
        break;
    case HairStyle::Long:
        dome(parts, 0.25f, 0.3f);
        backOfHead(parts, 1.12f);
        // Reaches down to -0.16, below the head bone's origin, so it falls over the upper back; it
        // turns with the head, not with the spine.
        h.at({0, 0.06f, -0.14f}, {8, 0, 0}).roundedBox({0.46f, 0.44f, 0.12f}, 0.06f, parts.rings(2));
        for (float side : {-1.0f, 1.0f})
            h.at({side * 0.2f, 0.14f, 0.02f}).roundedBox({0.08f, 0.32f, 0.22f}, 0.04f, parts.rings(2));
        break;
    case HairStyle::Bun:
        dome(parts, 0.245f, 0.3f);
        backOfHead(parts);
        h.at({0, 0.5f, -0.14f}).sphere(0.11f, parts.segments(10), parts.rings(7));
        break;
    case HairStyle::Bob:
        dome(parts, 0.255f, 0.3f);
        backOfHead(parts, 1.16f);
        // The side and back pieces all end at 0.08, which gives the bob its level edge above the
        // shoulders.
        for (float side : {-1.0f, 1.0f})
            h.at({side * 0.21f, 0.2f, 0.0f}).roundedBox({0.09f, 0.24f, 0.3f}, 0.04f, parts.rings(2));
        h.at({0, 0.2f, -0.15f}).roundedBox({0.46f, 0.24f, 0.14f}, 0.05f, parts.rings(2));
        break;
    }
    if (look.beard) {
        h.at({0, 0.13f, 0.1f}, {}, {1.25f, 0.8f, 1}).sphere(0.15f, parts.segments(10), parts.rings(6));
        if (!parts.far()) h.at({0, 0.185f, 0.215f}).roundedBox({0.12f, 0.03f, 0.03f}, 0.01f, 1);
    }
}

void buildOutfit(BodyParts& parts, const SkinLook& look, int status) {
    // Statuses outside the table take the nearest row: -1 dresses as 0 and 7 as 4. Both tables
    // have kOutfitCount rows, so one clamp serves either sex.
    const int index = std::clamp(status, 0, kOutfitCount - 1);
    const Outfit& o =
        look.woman ? kWomanOutfits[static_cast<std::size_t>(index)] : kManOutfits[static_cast<std::size_t>(index)];
    torso(parts, o, look);
    arms(parts, o, look);
    lowerBody(parts, o, look);
    headwear(parts, o);
}

} // namespace velmora
