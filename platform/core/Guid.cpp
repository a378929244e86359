/*
 * Builds a GUID from two 64-bit draws and formats it with hexLower.
 */
#include "platform/core/Guid.h"

#include "platform/core/Encoding.h"
#include "platform/core/Random.h"

#include <cstdint>

namespace korvel {

std::string newGuid(Random& random) {
    std::string bytes(16, '\0');
    for (std::size_t half = 0; half < 2; ++half) {
        std::uint64_t bits = random.next();
        // Takes the low byte first by shifting, so the processor's byte order has no effect.
        for (std::size_t i = 0; i < 8; ++i, bits >>= 8) bytes[half * 8 + i] = static_cast<char>(bits & 0xFF);
    }
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // the standard variant

    std::string out = hexLower(bytes);
    // Ascending order matters, as each position counts the dashes already inserted.
    for (const std::size_t at : {8, 13, 18, 23}) out.insert(at, 1, '-');
    return out;
}

} // namespace korvel
