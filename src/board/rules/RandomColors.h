#pragma once

#include "board/rules/LevelData.h"

#include <optional>

namespace Lumo
{

/// Draws the colours that one load of a level leaves to chance, by the level's weights for each random id.
class RandomColors
{
public:
    /// Draws the one colour of each global id, a different one for each where the weights allow.
    explicit RandomColors(const LevelData& level);

    /// None for an id that does not exist, or that is not global and has no weights.
    std::optional<int> GetColorByRandomId(int randomId) const;

private:
    struct Candidate
    {
        BallColorType color;
        float weight;
    };
    using Candidates = std::array<Candidate, 5>;

    static float TotalWeight(const Candidates& candidates);
    static int Draw(const Candidates& candidates);
    Candidates CandidatesOf(int randomId) const;

    const LevelData& m_Level;
    LevelData::PerRandomId<std::optional<int>> m_GlobalColors;
};

} // namespace Lumo
