#pragma once
// Turns a level source into the map data that the level builder reads. A source walks the route from the start:
//
//     # Level 1: learn to hold.          '#' starts a comment; indentation is for the reader.
//     straight 60                        lay 60 units of road ahead
//       4  Money10 row 5 1.5             at 4 units along it: five of them, 1.5 apart
//       30 Box side -1                   one unit to the left of the middle
//       40 door Book                     a choice door with its label
//       50 troll WallUp armed            a troll trap, armed in troll mode
//     turn right                         a corner: the next straight leaves to the right
//     straight 40
//     finish                             the finish ramp, at the end of the last straight
//
// Placement words after a template: `row N STEP` (N copies, STEP apart along the road), `side X` (to the right
// of the middle), `up Y` (above the road), `turn DEGREES` (about the vertical), `scale X Y Z`. The runner starts
// at the origin heading +Z, so the first straight starts there; a short stretch of road lies behind it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::levelc {

/// A source line that cannot be read; says which line and why.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The map data (a JSON object of three lists of JSON texts). Throws SourceError.
std::string compile(std::string_view source);

} // namespace velmora::levelc
