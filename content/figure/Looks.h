#pragma once
// What a figure wears and how it looks: the base body with its face, the hair styles, and the five status outfits
// of each sex, which must tell the statuses apart from behind.

#include "content/figure/Rig.h"
#include "platform/render/Color.h"

namespace velmora {

enum class HairStyle { Crop, Quiff, Curly, Spiky, Bald, Ponytail, Long, Bun, Bob };
enum class Eyewear { None, Glasses, Shades };

/// A skin: the person under the outfits.
struct SkinLook {
    korvel::Color skin;
    korvel::Color hair;
    HairStyle hairStyle;
    Eyewear eyewear = Eyewear::None;
    bool beard = false;
    float scale = 1;
    bool woman = false;
};

/// Statuses 0 to 4: rags, a vest, smart casual, a suit or gown, gold with a top hat or tiara.
inline constexpr int kOutfitCount = 5;

void buildBase(BodyParts& parts, const SkinLook& look);
void buildHair(BodyParts& parts, const SkinLook& look);
void buildOutfit(BodyParts& parts, const SkinLook& look, int status);

} // namespace velmora
