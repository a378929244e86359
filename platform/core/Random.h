#pragma once
// The one seedable random source. Everything that rolls dice, GUIDs included, is handed one of these.

#include <cstdint>
#include <random>

namespace korvel {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : m_engine(seed) {}

    void seed(std::uint64_t seed) { m_engine.seed(seed); }
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }
    std::uint64_t next() { return m_engine(); }

private:
    std::mt19937_64 m_engine;
};

} // namespace korvel
