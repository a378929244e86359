#pragma once
// The look that the SDK's popups share: rounded cream cards on a dimmed game, fat buttons with an icon and a darker
// lip, Lato Black in navy on the cards.

#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace velmora::look {

inline constexpr korvel::Color kGo = korvel::rgb(0x3ECF5E);
inline constexpr korvel::Color kGold = korvel::rgb(0xFFC933);
inline constexpr korvel::Color kOffer = korvel::rgb(0xFF8A2B);
inline constexpr korvel::Color kDanger = korvel::rgb(0xF0484E);
inline constexpr korvel::Color kCalm = korvel::rgb(0x3D9BFF);
inline constexpr korvel::Color kCard = korvel::rgb(0xFFF8EC);
inline constexpr korvel::Color kNavy = korvel::rgb(0x1E2850);

korvel::RectTransform& place(const std::string& name, korvel::Object& parent, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size);
/// A full-screen navy veil that takes every tap below what lies on it.
korvel::Image& dim(korvel::Object& root, const char* name = "Dim");
korvel::Image& card(korvel::Object& parent, glm::vec2 position, glm::vec2 size);
korvel::Text& label(korvel::Object& parent, const std::string& name, const std::string& text, float size,
                    korvel::Color color, glm::vec2 position, glm::vec2 box, bool outline = false);
/// A one-line heading that shrinks to its box.
korvel::Text& title(korvel::Object& parent, const std::string& name, const std::string& text, glm::vec2 position,
                    glm::vec2 box);
/// A fat button: a rounded face of that colour with a darker lower lip and a white label with its icon.
korvel::Button& button(korvel::Object& parent, const std::string& name, const std::string& text, korvel::Color color,
                       glm::vec2 position, glm::vec2 size, float fontSize = 48);

} // namespace velmora::look
