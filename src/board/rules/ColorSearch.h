#pragma once

#include <span>
#include <vector>

namespace Lumo
{

class BallGrid;
class BallState;

/// Spreads from a ball through its colour, and notes what else that touches. It only reads the board.
/// A ball that one search has reached is passed over by the later searches of the same object.
class ColorSearch
{
public:
    struct Thaw
    {
        BallState* iced;
        const BallState* by;
    };

    struct Result
    {
        /// Everything reached, the start first.
        std::vector<int> cells;
        /// How many of them match, the start included.
        int count = 1;
        std::vector<Thaw> thaws;
        // What lies next to the start.
        bool touchedOneTouch = false;
        bool touchedPrickly = false;
        bool touchedSpike = false;
    };

    /// `original` tells, by cell, whether it still holds the ball that the level put there.
    ColorSearch(const BallGrid& grid, const std::vector<bool>& original);

    /// From a cell that holds a ball.
    Result Find(int start, std::span<const int> colors);
    /// Through every colour that touches the cell.
    Result FindForRainbow(int start);

    /// How many steps from its start a cell was reached.
    int StepOf(int cell) const { return m_Steps[cell]; }
    /// The cells of the balls that a lock takes along; none for any other ball.
    std::vector<int> TiedTo(const BallState& ball) const;

private:
    static constexpr int UNREACHED = -1;

    void Spread(int cell, bool isStart, std::span<const int> colors, Result& result);
    void Reach(int cell, int step, Result& result);

    const BallGrid& m_Grid;
    const std::vector<bool>& m_Original;
    std::vector<int> m_Steps;
};

} // namespace Lumo
