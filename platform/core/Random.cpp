/*
 * Draws ranged numbers from the member engine; an empty or reversed range returns its minimum
 * without using up a draw.
 */
#include "platform/core/Random.h"

namespace korvel {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(m_engine);
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // The top 53 bits are as many as a double holds exactly, which puts unit in [0, 1).
    const double unit = static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
    return static_cast<float>(minInclusive + unit * (static_cast<double>(maxInclusive) - minInclusive));
}

} // namespace korvel
