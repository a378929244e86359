#pragma once
// Random identifiers for players and analytics users.

#include <string>

namespace korvel {

class Random;

/// A random (version 4) GUID in its 36-character form: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and
/// 12 joined by "-". Drawn from the given source, so a seeded run gives the same ids.
[[nodiscard]] std::string newGuid(Random& random);

} // namespace korvel
