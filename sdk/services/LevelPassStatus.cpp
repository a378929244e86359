/*
 * Turns level outcomes and difficulties into their names through tables indexed by the enum value,
 * so each table must keep the order of its enum.
 */
#include "sdk/services/LevelPassStatus.h"

#include <array>

namespace korvel {

std::string_view levelPassStatusName(LevelPassStatus status) {
    static constexpr std::array<std::string_view, 10> kNames = {"Play", "PlayRe",    "PlayAgain", "Win",    "WinAgain",
                                                                "Lose", "LoseAgain", "Skip",      "End4Re", "EndOther"};
    const auto index = static_cast<std::size_t>(status);
    // A value past the table, such as 10, gives "Play" instead of a read beyond the end.
    return index < kNames.size() ? kNames[index] : "Play";
}

std::string_view typeDifName(TypeDif type) {
    static constexpr std::array<std::string_view, 3> kNames = {"Easy", "Normal", "Hard"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "Normal";
}

} // namespace korvel
