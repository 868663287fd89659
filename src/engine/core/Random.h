#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Lumo
{

/// A small generator that gives the same numbers on every platform, which the standard distributions do not.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_State(seed) {}

    /// For everything that can change how a game goes.
    static Random& Game();
    /// For looks alone, so that an extra sparkle never changes the next ball.
    static Random& Effects();
    static void SeedAll(std::uint64_t seed);

    /// From `min` up to but without `end`; `min` when the range is empty.
    int Int(int min, int end);
    float Float(float min = 0, float max = 1);
    bool Chance(float probability) { return Float() < probability; }

    /// One item of a range that is not empty.
    template <class Range>
    decltype(auto) Pick(Range&& items)
    {
        return std::begin(items)[Int(0, int(std::size(items)))];
    }

    template <class Range>
    void Shuffle(Range& items)
    {
        const int count = int(std::size(items));
        for (int i = 0; i < count; ++i)
            std::swap(items[i], items[Int(i, count)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t m_State;
};

} // namespace Lumo
