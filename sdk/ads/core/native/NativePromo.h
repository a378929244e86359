#pragma once
// Picks the promoted game that native slots show, from the stored promotion list, moving on to the next game at
// each choice and preferring games the player has not tapped; and handles a tap on one.

#include "sdk/core/PromoGameOb.h"

#include <cstdint>
#include <memory>

namespace korvel {

enum class MyAdNativeOrient { Vertical = 0, Horizontal = 1 };

using PromoGamePtr = std::shared_ptr<PromoGameOb>;

class NativePromo {
public:
    /// Within this long after the run's first choice the current game is kept.
    static constexpr std::int64_t kKeepMillis = 10'000;

    static inline PromoGamePtr gameNtPromoCurr;
    static inline std::int64_t tMemPromo4Native = -1;

    /// The native slots' current promoted game, or none.
    static PromoGamePtr getGame4Native(MyAdNativeOrient orient);
    /// A tap on a promoted game: records it, reports it and opens the game's link or store page.
    static void onclickNativePromo(const PromoGamePtr& game);
    /// What a fresh process starts with.
    static void reset();
};

} // namespace korvel
