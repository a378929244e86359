#pragma once
// The colours of the game's art: the look's named colours first, then the world's own.

#include "platform/render/Color.h"

namespace velmora::palette {

using korvel::Color;
using korvel::rgb;

inline constexpr Color kGo = rgb(0x3ECF5E);
inline constexpr Color kGold = rgb(0xFFC933);
inline constexpr Color kOffer = rgb(0xFF8A2B);
inline constexpr Color kDanger = rgb(0xF0484E);
inline constexpr Color kCalm = rgb(0x3D9BFF);
inline constexpr Color kCard = rgb(0xFFF8EC);
inline constexpr Color kNavy = rgb(0x1E2850);

inline constexpr Color kBoost = rgb(0x2CC7E8);
inline constexpr Color kWhite = rgb(0xFFFFFF);
inline constexpr Color kDark = rgb(0x2A2A36);
inline constexpr Color kNoteGreen = rgb(0x4FBF6A);
inline constexpr Color kNoteDark = rgb(0x2E8F4A);
inline constexpr Color kPaperBand = rgb(0xF4EBD0);

} // namespace velmora::palette
