#pragma once

#include "board/rules/BallStats.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Lumo
{

/// The most shots that a level or a document can give: far more than any shipped level's 67, and still so few that
/// the bonus of a win ends within seconds.
inline constexpr int MAX_SHOTS = 999;
/// The shots that `what` gives, held to `MAX_SHOTS`, with a line in the log past it.
int HeldShots(int shots, std::string_view what);

/// What a level puts in a cell. A ball that covers several cells is one group that all of them share.
struct BallGroup
{
    BallStats stats;
    /// The cells that the ball covers.
    std::vector<int> groupBallsIndex;
    /// The cells tied to the ball: those that a lock takes along.
    std::vector<int> childBallIndexList;

    void CalculateGroupIndexFromShape(int rootWorldIndex, int worldMapRows, int worldMapCols);
};

/// A level as its file describes it. Cells are numbered as on the board (see `BallGrid`).
class LevelData
{
public:
    static constexpr int RANDOM_ID_COUNT = 13;
    template <class T>
    using PerRandomId = std::array<T, RANDOM_ID_COUNT>;

    LevelData(int rows, int cols);

    int Rows() const { return m_Rows; }
    int Columns() const { return m_Cols; }
    int BallsInRow() const { return (m_Cols + 1) / 2; }
    int GetRowWithIndex(int index) const { return index / m_Cols; }
    int GetColWithIndex(int index) const { return index % m_Cols; }

    /// Adds the colour to `colorIndexArray` unless it is there.
    void NoteColor(int color);

    // Editing

    void AddBallAtIndex(std::shared_ptr<BallGroup> group, int index);
    void RemoveBallAtIndex(int index);
    /// The leading cells keep their indexes.
    void ResizeBallArray(int rows, int cols);
    void ClearBallArray();

    std::vector<std::shared_ptr<BallGroup>> ballArray;
    bool isHardLevel = false;
    /// The colours on the board, in order of first appearance. The board refreshes it after every shot.
    std::vector<int> colorIndexArray;
    /// The player's shots.
    int availableBallAmount = 20;
    /// The scores to beat for one, two and three stars.
    std::array<int, 3> goalPointArray{100, 200, 300};
    /// 1 shows the button of: long aim, triple swap, rainbow, giraffe.
    std::array<int, 4> activeBoosterArray{1, 1, 1, 1};
    /// The colours of the first balls that the cannon loads.
    std::vector<int> ballColorsInQueue;
    std::vector<BallType> preloadBoosterBallType;

    int targetBallAmount = 5;
    BallType targetBallType = BallType::QuestAnyType;

    // What one feed gives each combo character.
    float woodpeakerFill = 20;
    float bearFill = 20;
    float rabbitFill = 20;
    float frogFill = 20;

    /// The weights of the colours of the cannon's new balls.
    std::vector<float> colorInQueueChanceArray;

    // The weight of each colour for the balls of a random id. Yellow is `Orange`, purple is `Violet`.
    PerRandomId<float> blueChanceRandomIdSet{};
    PerRandomId<float> greenChanceRandomIdSet{};
    PerRandomId<float> yellowChanceRandomIdSet{};
    PerRandomId<float> redChanceRandomIdSet{};
    PerRandomId<float> purpleChanceRandomIdSet{};
    /// True: all balls of the id share one draw. False: each has a draw of its own.
    PerRandomId<bool> globalChanceRandomIdSet{};

private:
    int m_Rows = 0;
    int m_Cols = 0;
};

} // namespace Lumo
