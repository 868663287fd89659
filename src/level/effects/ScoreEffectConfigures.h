#pragma once

#include <string>
#include <vector>

namespace Lumo
{

struct ScoreEffectField
{
    /// The least that a shot must score for it.
    int score = 0;
    std::string picture;
};

/// The words of praise, by rising score.
struct ScoreEffectConfigures
{
    /// The shipped catalogue; it always has a row.
    static const ScoreEffectConfigures& Get();

    /// The first row, for a score below all of them.
    const ScoreEffectField& GetEffectByScore(int score) const;

    std::vector<ScoreEffectField> highlightScores;
};

} // namespace Lumo
