/*
 * Checks the rules that need no board: how booster kinds merge, which cells a shape covers, how
 * scores grow over a run of shots and which balls count toward a goal. ScoreSystem is the one
 * object here that carries state from shot to shot, so its scores are read before the combo
 * handlers move it on.
 */
#include "board/rules/BallStats.h"
#include "board/rules/GoalInspector.h"
#include "board/rules/ScoreSystem.h"

#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

using enum BallType;
using testing::ElementsAre;

TEST(BallKinds, BoostersCombineOneAtATimeInEitherOrder)
{
    // Unlike pairs such as 23 with 21 or 0 with 22 come back as 20, while 210 with itself stays
    // 210.
    const int cases[][3] = {{20, 21, 201},   {22, 26, 204}, {21, 202, 208}, {26, 205, 209}, {206, 21, 210},
                            {210, 210, 210}, {23, 21, 20},  {200, 205, 20}, {205, 21, 20},  {0, 22, 20}};
    for (const auto& [first, second, combined] : cases)
    {
        EXPECT_EQ(Utils::CombineBooster(BallType(first), BallType(second)), BallType(combined))
            << first << " and " << second;
        EXPECT_EQ(Utils::CombineBooster(BallType(second), BallType(first)), BallType(combined))
            << second << " and " << first;
    }
    EXPECT_TRUE(Utils::UncombineBoosters(BoosterRainbow).empty());
}

TEST(BallKinds, AShapeHangsFromItsFirstCellAndIsNeverClipped)
{
    // The first filled place is the second of the top row, so that one lands on cell 2 and the
    // next goes down and left to 6. From cell 0 that step crosses the wall and from 8 it leaves
    // the two rows, and then no cells are returned at all.
    const BallShape leaning{.columns = 2, .rows = 2, .ballIds = {0, 1, 1, 0}};
    EXPECT_THAT(leaning.GetBallsIndexInWorldMap(2, 2, 5), ElementsAre(2, 6));
    EXPECT_TRUE(leaning.GetBallsIndexInWorldMap(0, 2, 5).empty());
    EXPECT_TRUE(leaning.GetBallsIndexInWorldMap(8, 2, 5).empty());
}

TEST(Score, PopsGrowForSixGoodShotsAndDropsWithoutEnd)
{
    ScoreSystem score;
    std::vector<int> pops;
    std::vector<int> drops;
    // Two balls still extend the popping combo but one resets it to 10, whereas a single dropped
    // ball keeps the dropping combo going and zero resets it to 60.
    for (const int balls : {3, 2, 3, 3, 3, 3, 3, 1, 0, 0})
    {
        pops.push_back(score.GetPoppingBallScore({}));
        drops.push_back(score.GetDroppingBallScore({}));
        EXPECT_EQ(score.GetDroppingBallScore({.type = QuestPig}), 51 * pops.back());
        EXPECT_EQ(2 * score.GetDroppingBallScore({.type = ObstacleBall}), 5 * drops.back());
        score.HandlePoppingCombo(balls);
        score.HandleDroppingCombo(balls);
    }
    EXPECT_THAT(pops, ElementsAre(10, 20, 30, 40, 50, 60, 70, 70, 10, 10));
    EXPECT_THAT(drops, ElementsAre(60, 100, 140, 180, 220, 260, 300, 340, 380, 60));
}

TEST(Score, ATargetIsOneKindOrAnyAnimal)
{
    EXPECT_TRUE(GoalInspector(QuestAnyType, 3).Counts(QuestPig));
    EXPECT_FALSE(GoalInspector(QuestAnyType, 3).Counts(ColorBall));
    EXPECT_FALSE(GoalInspector(QuestBird, 3).Counts(QuestSheep));
}

} // namespace
} // namespace Lumo
