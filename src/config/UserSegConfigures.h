#pragma once

#include <vector>

namespace Lumo
{

/// How a level is set for one segment of players.
struct SegmentGroup
{
    static constexpr int NO_VARIANT = -1;

    int id = 0;
    /// Replaces the level's own number of shots.
    int ballAmount = 0;
    /// The variant of the level's file.
    int levelFileExtension = NO_VARIANT;
};

struct LevelSegmentation
{
    int level = 0;
    std::vector<SegmentGroup> groups;

    const SegmentGroup* GetSegmentGroupById(int id) const;
    /// The first group with enough balls, else the last; none only if there are no groups.
    const SegmentGroup* GetSegmentGroupByUsedBallAmount(int usedBallAmount) const;
};

struct UserSegConfigures_UserTypeData
{
    int type = 0;
    /// Losses in a row that move a player from this segment to the next.
    int numberLose = 0;
    /// Wins in a row that move a player from the next segment back to this one.
    int numberWin = 0;
};

/// Fits some levels to how well the player is doing.
struct UserSegConfigures
{
    /// The number of wins from which a new player's segment is worked out.
    int numberLevelIdentification = 0;
    std::vector<UserSegConfigures_UserTypeData> userTypes;
    std::vector<LevelSegmentation> levels;

    const UserSegConfigures_UserTypeData* GetUserTypeData(int type) const;
    const LevelSegmentation* GetSegmentationByLevel(int level) const;
};

} // namespace Lumo
