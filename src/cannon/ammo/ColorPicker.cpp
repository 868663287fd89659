/*
 * Picks ball colours from a queue of preloaded ones and, once that runs out, by a weighted draw.
 * The weights come from the constructor or, after Favour, from the colours on the board. They
 * refer to places in the board's colour list, so Next looks the colour up in the list it is given.
 */
#include "cannon/ammo/ColorPicker.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Lumo::Cannon
{

ColorPicker::ColorPicker(std::span<const int> preloadedColors, std::span<const float> chances)
    : m_Preloaded(preloadedColors.begin(), preloadedColors.end())
{
    for (int i = 0; i < int(chances.size()); ++i)
        if (chances[i] > 0)
            m_Odds.push_back({i, chances[i]});
}

void ColorPicker::Favour(std::span<const int> boardColors, std::span<const int> favoured, float factor)
{
    // With 4 board colours, 1 favoured and factor 2, plain is 1 / (1 + 4) = 0.2 and the favoured
    // colour gets 0.4.
    const float plain = Utils::CalculateEdgeBallColorProbability(int(boardColors.size()), int(favoured.size()), factor);
    m_Odds.clear();
    for (int i = 0; i < int(boardColors.size()); ++i)
        m_Odds.push_back({i, std::ranges::count(favoured, boardColors[i]) ? plain * factor : plain});
}

int ColorPicker::Next(std::span<const int> boardColors, Random& random)
{
    if (boardColors.empty())
        return 0;

    if (!m_Preloaded.empty())
    {
        const int color = m_Preloaded.front();
        m_Preloaded.pop_front();
        // A negative entry is used up too, and the draw below decides.
        if (color >= 0)
            return color;
    }

    float total = 0;
    for (const ColorProbability& entry : m_Odds)
        total += entry.probability;

    float draw = total * random.Float();
    for (const ColorProbability& entry : m_Odds)
    {
        // A place beyond the end of a shortened colour list falls back to an even pick.
        if (draw <= entry.probability)
            return entry.colorIndex < int(boardColors.size()) ? boardColors[entry.colorIndex]
                                                              : random.Pick(boardColors);
        draw -= entry.probability;
    }
    return 0;
}

} // namespace Lumo::Cannon
