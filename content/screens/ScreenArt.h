#pragma once
// The pieces the screens are made of: the colour table, icons drawn in assets/ui, rounded cards, labels and fat
// buttons with an icon and a darker lower lip. Every builder of a screen uses these, so the screens look alike.

#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace korvel {
class Button;
class Image;
} // namespace korvel

namespace velmora::screens {

namespace color {
constexpr korvel::Color kGo{0x3E / 255.0f, 0xCF / 255.0f, 0x5E / 255.0f, 1};
constexpr korvel::Color kGold{0xFF / 255.0f, 0xC9 / 255.0f, 0x33 / 255.0f, 1};
constexpr korvel::Color kOffer{0xFF / 255.0f, 0x8A / 255.0f, 0x2B / 255.0f, 1};
constexpr korvel::Color kDanger{0xF0 / 255.0f, 0x48 / 255.0f, 0x4E / 255.0f, 1};
constexpr korvel::Color kCalm{0x3D / 255.0f, 0x9B / 255.0f, 0xFF / 255.0f, 1};
constexpr korvel::Color kCard{0xFF / 255.0f, 0xF8 / 255.0f, 0xEC / 255.0f, 1};
constexpr korvel::Color kNavy = korvel::Text::kNavy;
/// The game behind a screen, dimmed.
constexpr korvel::Color kDim{0x1E / 255.0f, 0x28 / 255.0f, 0x50 / 255.0f, 0.62f};
/// A pill behind counters over the world.
constexpr korvel::Color kPill{0x1E / 255.0f, 0x28 / 255.0f, 0x50 / 255.0f, 0.55f};
} // namespace color

/// Fat buttons are at least this tall, and lie on a lip this deep.
constexpr float kButtonLip = 10;

/// An icon of assets/ui by name ("coin", "gear").
[[nodiscard]] korvel::SpritePtr icon(std::string_view name);
/// A picture of assets/ui by name, drawn at that many pixels.
[[nodiscard]] korvel::SpritePtr picture(std::string_view name, glm::vec2 pixels);

/// A UI object at an anchor of its parent: `anchor` is where in the parent (0 to 1), `at` the offset from it.
korvel::RectTransform& place(std::string name, korvel::Handle<korvel::Object> parent, glm::vec2 size,
                             glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 at = {0, 0});
/// Fills its parent.
korvel::RectTransform& stretched(std::string name, korvel::Handle<korvel::Object> parent);
/// A plain rounded shape.
korvel::Image& shape(korvel::RectTransform& rect, korvel::Color color, float radius);
/// A full-screen dim that also keeps taps from the game.
korvel::Image& dim(korvel::Handle<korvel::Object> parent);
/// A rounded card with a soft darker edge below it.
korvel::RectTransform& card(std::string name, korvel::Handle<korvel::Object> parent, glm::vec2 size, glm::vec2 at);
korvel::Image& iconImage(std::string name, korvel::Handle<korvel::Object> parent, std::string_view iconName, float size,
                         glm::vec2 at = {0, 0});

enum class Ink {
    OverWorld, // white with a navy outline
    OnCard     // navy, no outline
};
korvel::Text& label(std::string name, korvel::Handle<korvel::Object> parent, std::string text, float fontSize,
                    glm::vec2 size, glm::vec2 at = {0, 0}, Ink ink = Ink::OverWorld);

/// A fat button: its face in `face`, an icon on the left (or centred above the caption when the button is square),
/// and its caption. Empty iconName or caption leaves that part out.
korvel::Button& fatButton(std::string name, korvel::Handle<korvel::Object> parent, glm::vec2 size, glm::vec2 anchor,
                          glm::vec2 at, korvel::Color face, std::string_view iconName, std::string caption);
/// Gives a fat button a new size and place, with its icon and caption laid out afresh for that size.
void refitFatButton(korvel::Button& button, glm::vec2 size, glm::vec2 at, korvel::Color face, std::string_view iconName,
                    std::string caption);
/// A small video badge on a button's upper-left corner: this costs an ad.
void videoBadge(korvel::Handle<korvel::Object> button);
/// A red dot with "!" on a button's upper-right corner, hidden or shown by its screen.
korvel::Handle<korvel::Object> noticeBadge(korvel::Handle<korvel::Object> button, std::string name);

} // namespace velmora::screens
