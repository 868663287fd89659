/*
 * Prices popped and dropped balls by two combos. Scores are computed from the combos as earlier
 * turns left them, so the `Handle` methods must come after scoring.
 */
#include "board/rules/ScoreSystem.h"

#include "board/rules/BallStats.h"

#include <algorithm>

namespace Lumo
{
namespace
{

constexpr int POP_SCORE = 10;
constexpr int QUEST_BALL_SCORE = 510;
constexpr int FACTOR_COLOR_BALL_DROP_SCORE = 2;
constexpr int SPECIAL_BALL_DROP_SCORE = 50;
constexpr int HIGHEST_MATCHING_COMBO = 6;
constexpr float FACTOR_DEPEND_ON_COMBO = 0.5f;

} // namespace

int ScoreSystem::GetPoppingBallScore(const BallStats& ballStats) const
{
    // At combo 2, a quest ball gives 510 * 3 = 1530 and another 30.
    return (Utils::IsQuestBall(ballStats.type) ? QUEST_BALL_SCORE : POP_SCORE) * (m_CurrentMatchingCombo + 1);
}

int ScoreSystem::GetDroppingBallScore(const BallStats& ballStats) const
{
    if (Utils::IsQuestBall(ballStats.type))
        return GetPoppingBallScore(ballStats);
    const bool plain = ballStats.type == BallType::ColorBall;
    // The dropping combo starts at 2, so a first plain ball gives 20 * 3 = 60.
    return (plain ? POP_SCORE * FACTOR_COLOR_BALL_DROP_SCORE : SPECIAL_BALL_DROP_SCORE) * (m_CurrentDroppingCombo + 1);
}

float ScoreSystem::GetScoreFactorBaseOnCombo() const
{
    // Combos 0 and 1 give 1, combo 2 gives 2, and the highest, 6, gives 4.
    return m_CurrentMatchingCombo < 2 ? 1 : 2 + FACTOR_DEPEND_ON_COMBO * float(m_CurrentMatchingCombo - 2);
}

void ScoreSystem::HandlePoppingCombo(int poppingCount)
{
    // A single popped ball also ends the run.
    m_CurrentMatchingCombo = poppingCount > 1 ? std::min(m_CurrentMatchingCombo + 1, HIGHEST_MATCHING_COMBO) : 0;
}

void ScoreSystem::HandleDroppingCombo(int droppingCount)
{
    // Grows 2, 4, 6 without a cap, and falls back to 2, not 0.
    m_CurrentDroppingCombo = DROPPING_COMBO_STEP + (droppingCount > 0 ? m_CurrentDroppingCombo : 0);
}

} // namespace Lumo
