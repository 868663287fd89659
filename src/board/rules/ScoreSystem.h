#pragma once

namespace Lumo
{

struct BallStats;

/// A level's score, and the two multipliers that grow with every shot in a row that pops, or drops, something.
class ScoreSystem
{
public:
    float CurrentScore() const { return m_CurrentScore; }
    int CurrentCombo() const { return m_CurrentMatchingCombo; }
    void AddScore(float score) { m_CurrentScore += score; }

    int GetPoppingBallScore(const BallStats& ballStats) const;
    int GetDroppingBallScore(const BallStats& ballStats) const;
    float GetScoreFactorBaseOnCombo() const;

    /// Ends a turn, once all of its balls have been scored.
    void HandlePoppingCombo(int poppingCount);
    void HandleDroppingCombo(int droppingCount);

private:
    static constexpr int DROPPING_COMBO_STEP = 2;

    float m_CurrentScore = 0;
    int m_CurrentMatchingCombo = 0;
    int m_CurrentDroppingCombo = DROPPING_COMBO_STEP;
};

} // namespace Lumo
