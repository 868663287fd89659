/*
 * Answers segmentation queries by searching the loaded lists: first for a level's entry, then for
 * a group within it.
 */
#include "config/UserSegConfigures.h"

#include "config/Lookup.h"

namespace Lumo
{

const SegmentGroup* LevelSegmentation::GetSegmentGroupById(int id) const
{
    return FindBy(groups, &SegmentGroup::id, id);
}

const SegmentGroup* LevelSegmentation::GetSegmentGroupByUsedBallAmount(int usedBallAmount) const
{
    // Needs groups in rising order: with 20, 25 and 30 balls, 22 used gives the 25 group and 35
    // gives the 30.
    return FirstOrLast(groups, [=](const SegmentGroup& group) { return group.ballAmount >= usedBallAmount; });
}

const UserSegConfigures_UserTypeData* UserSegConfigures::GetUserTypeData(int type) const
{
    return FindBy(userTypes, &UserSegConfigures_UserTypeData::type, type);
}

const LevelSegmentation* UserSegConfigures::GetSegmentationByLevel(int level) const
{
    return FindBy(levels, &LevelSegmentation::level, level);
}

} // namespace Lumo
