/*
 * Two separate generators, each a 64-bit counter, supply the numbers; Int and Float each take
 * exactly one step of the counter unless the integer range is empty.
 */
#include "engine/core/Random.h"

namespace Lumo
{

Random& Random::Game()
{
    static Random generator(1);
    return generator;
}

Random& Random::Effects()
{
    static Random generator(~std::uint64_t{1});
    return generator;
}

void Random::SeedAll(std::uint64_t seed)
{
    Game() = Random(seed);
    // The complement gives the second generator a different start from the same seed.
    Effects() = Random(~seed);
}

int Random::Int(int min, int end)
{
    if (end <= min)
        return min;
    // Widened first, because the distance between two ints can overflow an int.
    const auto span = std::uint64_t(std::int64_t{end} - min);
    return int(min + std::int64_t(Next() % span));
}

float Random::Float(float min, float max)
{
    constexpr int MANTISSA_BITS = 24;
    // 24 bits fit a float exactly, so the unit stays below 1 and Chance(1) always succeeds.
    const float unit = float(Next() >> (64 - MANTISSA_BITS)) / float(1 << MANTISSA_BITS);
    return min + (max - min) * unit;
}

// The SplitMix64 generator: a counter, well stirred.
std::uint64_t Random::Next()
{
    std::uint64_t z = m_State += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

} // namespace Lumo
