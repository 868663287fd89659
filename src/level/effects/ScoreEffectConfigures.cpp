/*
 * Reads the catalogue of praise pictures once, on first use, and picks the row for a score.
 */
#include "level/effects/ScoreEffectConfigures.h"

#include "engine/resources/Json.h"

#include <algorithm>

namespace Lumo
{

const ScoreEffectConfigures& ScoreEffectConfigures::Get()
{
    static const ScoreEffectConfigures SHIPPED = [] {
        ScoreEffectConfigures configures;
        for (const Json& row : Json::Load("Data/Catalogues/score_effects")["highlightScores"].Items())
            configures.highlightScores.push_back({row["score"].Int(), row["picture"].Text()});
        // GetEffectByScore falls back on front(), so an empty catalogue gets one default row.
        if (configures.highlightScores.empty())
            configures.highlightScores.emplace_back();
        return configures;
    }();
    return SHIPPED;
}

const ScoreEffectField& ScoreEffectConfigures::GetEffectByScore(int score) const
{
    // Searching from the back finds the highest threshold reached, provided the rows rise: with
    // 100, 200 and 300, a score of 250 gives 200.
    const auto found = std::find_if(highlightScores.rbegin(), highlightScores.rend(),
                                    [score](const ScoreEffectField& row) { return row.score <= score; });
    return found == highlightScores.rend() ? highlightScores.front() : *found;
}

} // namespace Lumo
