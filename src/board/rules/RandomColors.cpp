/*
 * Picks colours by weighted draws. The constructor settles the global ids once, and later queries
 * return that colour, while other ids are drawn anew on each query.
 */
#include "board/rules/RandomColors.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Lumo
{
namespace
{

constexpr int MAX_DRAWS_FOR_A_NEW_COLOR = 7;

} // namespace

RandomColors::RandomColors(const LevelData& level) : m_Level(level)
{
    for (int id = 0; id < LevelData::RANDOM_ID_COUNT; ++id)
    {
        if (!level.globalChanceRandomIdSet[id])
            continue;
        int color = Draw(CandidatesOf(id));
        // Ids are settled in rising order, and an unsettled one equals no colour. After seven
        // draws a repeat is accepted: if two global ids have only blue, both become blue.
        for (int draws = 1; draws < MAX_DRAWS_FOR_A_NEW_COLOR && std::ranges::count(m_GlobalColors, color) > 0; ++draws)
            color = Draw(CandidatesOf(id));
        m_GlobalColors[id] = color;
    }
}

std::optional<int> RandomColors::GetColorByRandomId(int randomId) const
{
    // Only the upper end is checked; the caller must not pass a negative id.
    if (randomId >= LevelData::RANDOM_ID_COUNT)
        return std::nullopt;
    if (m_GlobalColors[randomId])
        return m_GlobalColors[randomId];
    const Candidates candidates = CandidatesOf(randomId);
    return TotalWeight(candidates) == 0 ? std::nullopt : std::optional(Draw(candidates));
}

float RandomColors::TotalWeight(const Candidates& candidates)
{
    float total = 0;
    for (const Candidate& candidate : candidates)
        total += candidate.weight;
    return total;
}

int RandomColors::Draw(const Candidates& candidates)
{
    // With weights 20, 30 and 50 and a draw of 35, the rest goes to 15 and then to -15, so the
    // second candidate wins. A zero weight cannot turn the rest negative.
    float rest = Random::Game().Float(0, TotalWeight(candidates));
    for (const Candidate& candidate : candidates)
        if ((rest -= candidate.weight) < 0)
            return int(candidate.color);
    // Reached when no weight brings the rest below zero, as when all are zero.
    return int(candidates.back().color);
}

RandomColors::Candidates RandomColors::CandidatesOf(int randomId) const
{
    return {{{BallColorType::Blue, m_Level.blueChanceRandomIdSet[randomId]},
             {BallColorType::Green, m_Level.greenChanceRandomIdSet[randomId]},
             {BallColorType::Red, m_Level.redChanceRandomIdSet[randomId]},
             {BallColorType::Orange, m_Level.yellowChanceRandomIdSet[randomId]},
             {BallColorType::Violet, m_Level.purpleChanceRandomIdSet[randomId]}}};
}

} // namespace Lumo
