#pragma once
// What the road wears in each of the five surroundings, so that a glance at the road alone tells them apart: the
// deck's colours, the kerbs' shape and colours, the markings, and the props that stand beside it near and far.

#include "game/run/world/Roadside.h"
#include "platform/render/Color.h"

#include <vector>

namespace velmora {

enum class KerbShape { Block, Log, Rail };
enum class RoadMarkings { Lanes, Planks, Chevrons, Boards, Neon };

struct RoadStyle {
    korvel::Color top;    // the deck's top and sides
    korvel::Color under;  // the band under the deck
    korvel::Color pillar; // the pillar down to the land, and its foot
    korvel::Color foot;
    KerbShape kerb;
    korvel::Color kerbA, kerbB; // the kerb's blocks alternate
    bool kerbGlows;
    RoadMarkings markings;
    korvel::Color marking, marking2;
    bool markingsGlow;
};

/// By surroundings id, as environmentLooks() counts them; an unknown id gets the city's.
const RoadStyle& roadStyle(int id);

/// The props beside the road, by surroundings id, for the level builder's Roadside.
std::vector<std::vector<Roadside::Row>> roadsideRows();

} // namespace velmora
