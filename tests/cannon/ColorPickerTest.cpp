/*
 * Checks the order and odds in which the picker hands out colours, with generators seeded alike so
 * that the figures repeat.
 */
#include "cannon/ammo/ColorPicker.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace Lumo::Cannon
{
namespace
{

using Colors = std::vector<int>;
using Chances = std::vector<float>;

constexpr int DRAWS = 4000;

std::map<int, float> Shares(ColorPicker& picker, const Colors& board)
{
    Random random(1);
    std::map<int, float> shares;
    for (int i = 0; i < DRAWS; ++i)
        shares[picker.Next(board, random)] += 1.f / DRAWS;
    return shares;
}

TEST(ColorPicker, HandsOutTheLevelsColoursFirstEvenIfTheyLeftTheBoard)
{
    Random random(1);
    ColorPicker picker(Colors{4, -1, 2}, Chances{1});
    Colors loaded;
    // A draw fills the -1 and the turn after the list ends; the one-colour board makes both 3.
    for (int i = 0; i < 4; ++i)
        loaded.push_back(picker.Next(Colors{3}, random));
    EXPECT_EQ(loaded, (Colors{4, 3, 2, 3}));
}

TEST(ColorPicker, ChancesGoByPlaceInTheBoardsListOfColours)
{
    ColorPicker picker({}, Chances{0, 3, 1});
    auto shares = Shares(picker, {2, 4, 1});
    EXPECT_FALSE(shares.contains(2));
    EXPECT_NEAR(shares[4], 0.75, 0.03);

    // The only weight lies at the fifth place, past a board of two, and both colours come out
    // equal.
    ColorPicker beyondTheList({}, Chances{0, 0, 0, 0, 1});
    shares = Shares(beyondTheList, {2, 4});
    EXPECT_NEAR(shares[2], 0.5, 0.03);
    EXPECT_NEAR(shares[4], 0.5, 0.03);
}

TEST(ColorPicker, FavoursAColourThatCanBeMatched)
{
    const Colors board{1, 2, 3};
    ColorPicker picker;
    // Weights of 1, 2 and 1 give the favoured colour 2 / 4.
    picker.Favour(board, Colors{2}, 2);
    auto shares = Shares(picker, board);
    EXPECT_NEAR(shares[1], 0.25, 0.03);
    EXPECT_NEAR(shares[2], 0.5, 0.03);
    EXPECT_NEAR(shares[3], 0.25, 0.03);
}

TEST(ColorPicker, FallsBackOnBlue)
{
    Random random(1);
    // An empty board gives 0 even while the level's list holds a 3.
    EXPECT_EQ(ColorPicker(Colors{3}, Chances{1}).Next({}, random), 0);
    EXPECT_EQ(ColorPicker({}, Chances{0, 0}).Next(Colors{3, 4}, random), 0);
}

} // namespace
} // namespace Lumo::Cannon
