#pragma once
// The map records that end a level in something other than the ramp. Each is placed on the last straight before
// the finish, on a stretch heading +Z (the fighters square up along the world's axes), with the finish after it.

namespace velmora {

/// The fight finale: its trigger stands at the record's place, and the ring takes the 14 units after it.
inline constexpr const char* kFightArenaTemplate = "FightArena";
/// The review gate: a billionaire passes it and dances; anyone else is stopped there and loses.
inline constexpr const char* kReviewGateTemplate = "ReviewGate";

void registerFinishArenas();

} // namespace velmora
