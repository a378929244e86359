#pragma once
// Checks the screen as a player sees it now: two tappable widgets that overlap, a text cut off by a mask or running
// out of its box, anything under the test banner or off the screen, and a tappable widget smaller than a thumb.
// Hidden, faded-out and fully transparent things do not count, nor widgets that something covers wholly.

#include <string>
#include <vector>

namespace korvel {
class Object;
}

namespace velmora {

/// The smallest side of a widget a thumb can hit, in canvas units.
inline constexpr float kSmallestTappable = 88;

/// "card/btnClose": an object's name and its parent's, enough to find it in a finding.
[[nodiscard]] std::string shortPath(const korvel::Object& object);

/// One line per finding, naming the widgets; empty when the screen is fine.
[[nodiscard]] std::vector<std::string> layoutFindings();

} // namespace velmora
