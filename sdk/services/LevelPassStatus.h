#pragma once
// Level outcomes and difficulties as the server event log names them.

#include <string_view>

namespace korvel {

enum class LevelPassStatus { Play = 0, PlayRe, PlayAgain, Win, WinAgain, Lose, LoseAgain, Skip, End4Re, EndOther };
enum class TypeDif { Easy = 0, Normal, Hard };

/// The member's name ("EndOther"); the server keys on these spellings.
[[nodiscard]] std::string_view levelPassStatusName(LevelPassStatus status);
[[nodiscard]] std::string_view typeDifName(TypeDif type);

} // namespace korvel
