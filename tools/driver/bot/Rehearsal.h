#pragma once

#include "board/rules/BallState.h"
#include "board/rules/BoardRules.h"
#include "board/rules/LevelData.h"

#include <deque>
#include <span>
#include <vector>

namespace Lumo::Bot
{

/// A ball of that kind and colour, bound for that cell.
struct Placement
{
    BallType type;
    int subtype;
    int cell;
};

/// A copy of the board on which shots are tried out under the game's own rules. The game never notices.
class Rehearsal
{
public:
    explicit Rehearsal(const BoardRules& rules);
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;

    /// The board as it was copied.
    const BallGrid& Grid() const { return m_Start.Grid(); }

    /// Puts the board back as it was. The plans given so far end with this.
    void Restart();
    /// Plays the balls of one shot on top of those played since the restart.
    ShotPlan Play(std::span<const Placement> balls);
    /// Whether the ball has left the board, and not merely lost its shield.
    bool IsGone(const BallState& ball) const { return m_Rules.Grid().At(ball.Cell()) != &ball; }

private:
    class StandIn final : public BallState
    {
    public:
        explicit StandIn(const BallState& ball);
        explicit StandIn(const Placement& shot);

        std::optional<int> TimeCount() const override { return m_TimeCount; }

    private:
        std::optional<int> m_TimeCount;
    };

    /// Only takes the colours that the rules note after each shot.
    LevelData m_Level{0, 1};
    std::deque<StandIn> m_Balls;
    std::deque<StandIn> m_Shots;
    BoardRules m_Start;
    BoardRules m_Rules;
};

} // namespace Lumo::Bot
