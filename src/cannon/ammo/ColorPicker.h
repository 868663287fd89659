#pragma once

#include <deque>
#include <span>
#include <vector>

namespace Lumo
{
class Random;
}

namespace Lumo::Utils
{

/// The chance of each plain colour, when each of the favoured ones is `factor` times as likely.
constexpr float CalculateEdgeBallColorProbability(int colorCount, int favouredCount, float factor)
{
    return 1 / ((factor - 1) * float(favouredCount) + float(colorCount));
}

} // namespace Lumo::Utils

namespace Lumo::Cannon
{

struct ColorProbability
{
    /// A place in the list of the board's colours.
    int colorIndex = 0;
    /// A weight; they need not sum to 1.
    float probability = 0;
};

/// Chooses the colour of each new ball: first those that the level dictates, then by odds.
class ColorPicker
{
public:
    ColorPicker() = default;
    /// A negative preloaded colour stands for a draw. The chances hold until `Favour` is first called.
    ColorPicker(std::span<const int> preloadedColors, std::span<const float> chances);

    /// Makes each favoured colour `factor` times as likely as each other colour of the board.
    void Favour(std::span<const int> boardColors, std::span<const int> favoured, float factor);
    int Next(std::span<const int> boardColors, Random& random);

private:
    std::deque<int> m_Preloaded;
    std::vector<ColorProbability> m_Odds;
};

} // namespace Lumo::Cannon
