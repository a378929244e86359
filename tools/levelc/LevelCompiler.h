#pragma once
// Turns a level source into the map data that the level builder reads. A source walks the route from the start:
//
//     # Level 1: learn to hold.          '#' starts a comment; indentation is for the reader.
//     straight 60                        lay 60 units of road ahead
//       4  Money10 row 5 1.5             at 4 units along it: five of them, 1.5 apart
//       30 Box side -1                   one unit to the left of the middle
//       40 door Book                     a choice door with its label
//       44 deck 12 up 5                  a raised deck from 44 to 56, its top 5 above the road
//       46 Money100 row 3 3 up 5         money on that deck
//       50 troll WallUp armed            a troll trap, armed in troll mode
//     gap 6                              6 units with no road, and a pit below that kills
//     straight 20
//     turn right                         a corner: the next straight leaves to the right
//     straight 40
//     finish                             the finish ramp, at the end of the last straight
//
// Placement words after a template: `row N STEP` (N copies, STEP apart along the road), `side X` (to the right
// of the middle), `up Y` (above the road), `turn DEGREES` (about the vertical), `scale X Y Z`. The runner starts
// at the origin heading +Z, so the first straight starts there; a short stretch of road lies behind it.
//
// A line that begins `normal:` or `troll:` belongs to that variant only, so one source can give both.
// A chunk of a random chain begins with `chunk` and ends with `exit`, where the next chunk continues; its corners
// must cancel out. `chunk start` lays only the road at and behind the origin; `chunk finish` ends in the finish.
//
// The compiler refuses, naming the line, what no runner could get through: corners closer than 15 units, a box
// just after a corner, a gap that a road does not follow, an unknown template.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::levelc {

/// A source line that cannot be read or that breaks a rule; says which line and why.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Variant { Normal, Troll };

struct Options {
    Variant variant = Variant::Normal;
    /// Whether a template of that name exists; every name passes when it is empty.
    std::function<bool(std::string_view)> knows;
};

/// The map data (a JSON object of three lists of JSON texts). Throws SourceError.
std::string compile(std::string_view source, const Options& options = {});

} // namespace velmora::levelc
