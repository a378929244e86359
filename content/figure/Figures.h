#pragma once
// The people of the game, as templates: the runner skins "BaseMan_Skin{n}" and "BaseGirl_Skin{n}" with all five
// outfits, and plain figures for partners, crowds and opponents built from the same rig.

#include "content/figure/Looks.h"

#include <span>
#include <string>
#include <string_view>

namespace korvel {
class Object;
}

namespace velmora {

/// The skins of the shop, by sex; the index is the skin id.
std::span<const SkinLook> manSkins();
std::span<const SkinLook> womanSkins();

std::string skinTemplate(bool man, int id);

/// The groups of a figure, by name under its root.
inline constexpr std::string_view kBaseGroup = "Base";
inline constexpr std::string_view kHairGroup = "Hair";
std::string outfitGroup(int status);

/// A figure with its base, hair and the given outfits (the first one shown), animated by the controller at
/// controllerPath. Returns the root.
korvel::Object& buildFigure(korvel::Object& root, const SkinLook& look, std::span<const int> outfits,
                            std::string_view controllerPath, bool withRagdoll);

void registerFigures();

} // namespace velmora
