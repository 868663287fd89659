#pragma once

#include "board/rules/BallState.h"
#include "board/rules/BoardRules.h"
#include "board/rules/LevelData.h"

#include <deque>

namespace Lumo
{

/// The game's rules on a board with no scene: for tests and benchmarks. Nothing here changes at the end of a turn.
class PaperBoard
{
public:
    /// A ball of kind `RandomColorBall` starts as a blue one whose colour was left to chance.
    explicit PaperBoard(LevelData level);
    PaperBoard(const PaperBoard&) = delete;
    PaperBoard& operator=(const PaperBoard&) = delete;

    const LevelData& Level() const { return m_Level; }
    BoardRules& Rules() { return m_Rules; }
    const BallGrid& Grid() const { return m_Rules.Grid(); }

    /// A ball that is bound for that cell.
    BallState& NewBall(const BallStats& stats, int cell);
    ShotPlan Shoot(const BallStats& stats, int cell);
    /// Breaks the shields that the shot hit, and clears the plans of the balls that are left.
    void EndTurn(const ShotPlan& plan);

private:
    class Ball final : public BallState
    {
    public:
        explicit Ball(const BallGroup& group);

        std::optional<int> TimeCount() const override;
        bool IsRandomColor() const override { return m_IsRandomColor; }
        void Uncover() { m_Shield = ShieldType::None; }

    private:
        bool m_IsRandomColor;
    };

    LevelData m_Level;
    BoardRules m_Rules;
    std::deque<Ball> m_Balls;
};

} // namespace Lumo
