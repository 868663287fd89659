/*
 * Plays boards drawn at random from nearly every kind of ball, to find mixes that break the rules
 * of the board. One suite fires random shots and checks the board after each turn; the other hands
 * each board to the monkey under a MonkeyWatch. Both draw pictures and choices from the player's
 * dice after setting the seed, and both print the picture when a check fails.
 */
#include "cannon/CannonAmmo.h"
#include "cannon/CannonManager.h"
#include "cannon/aim/AimPath.h"
#include "core/DataManager.h"
#include "driver/bot/Bot.h"
#include "level/GameManager.h"
#include "monkey/MonkeyWatch.h"
#include "scenario/BoardScenario.h"

namespace Lumo
{
namespace
{

constexpr int BOARDS = 8;
constexpr int SHOTS_PER_BOARD = 32;
constexpr int BOUTS_PER_BOARD = 30;

/// Every kind but the death ball, which would end a run of shots. `C` stands for a colour.
constexpr std::string_view SPECIALS = R"(
    Cs Cb Cp Cq C+ C- Cc Cm Cd Ck Cu C:i C:i ?:i C:f C:r C:k C:k<1 C:c C:c C:c>1
    # * e ~ n ^ _ %1 &1 t2 t9 D2 f r l a w ! f:g r:g l:g fr fl rl far alr)";

std::string RandomPicture(Random& dice)
{
    // A row is picked first and then a word in it, so a word written twice, such as C:i, comes up
    // twice as often as its neighbours.
    const LevelText::Rows specials = LevelText::Split(SPECIALS);
    const int rows = dice.Int(3, 26);
    // 11 stands three times among six, so half of the boards have that width.
    const int width = dice.Pick(std::array{9, 10, 11, 11, 11, 12});
    // There are five letters, and substr stops at the end, so a larger count just gives all five.
    const std::string_view colors = std::string_view("RGBOV").substr(0, dice.Int(2, 6));
    const float holes = dice.Float(0, 0.3f);
    const float special = dice.Float(0, 0.5f);

    // Odd rows are one cell shorter: a width of 11 gives rows of 11, 10, 11 and so on.
    std::string picture;
    for (int row = 0; row < rows; ++row, picture += '\n')
        for (int left = width - row % 2; left > 0; --left)
        {
            // Holes are drawn first: with holes at 0.3 and special at 0.5, about 30% of cells are
            // empty, 35% special and 35% plain.
            std::string word = dice.Chance(holes) ? "." : dice.Chance(special) ? dice.Pick(dice.Pick(specials)) : "C";
            if (word.front() == 'C')
                word.front() = dice.Pick(colors);
            // D2 fills two cells, so it uses up one more of `left`. With 2 left it becomes "D2 ="
            // and ends the row; with 1 left there is no room, and # takes the cell.
            if (word == "D2")
                word = --left > 0 ? "D2 =" : "#";
            picture += word + " ";
        }
    return picture;
}

void SometimesLoadABooster(Cannon::CannonAmmo& ammo, Random& dice)
{
    if (dice.Chance(0.04f))
        ammo.UseRainbow();
    else if (dice.Chance(0.02f))
        ammo.UseGiraffe();
    else if (dice.Chance(0.15f))
        for (const PowerUpType type : {PowerUpType::Bee, PowerUpType::Parrot, PowerUpType::Carrot, PowerUpType::Dog})
            if (dice.Chance(0.4f))
                ammo.UsePowerUp(type);
}

class PlayerShootsAtRandom : public BoardScenario, public testing::WithParamInterface<int>
{
};

TEST_P(PlayerShootsAtRandom, AndTheBoardIsInOrderAfterEveryTurn)
{
    options.seed = GetParam();
    Random& dice = Player().Dice();
    for (int board = 0; board < BOARDS; ++board)
    {
        const std::string picture = RandomPicture(dice);
        LevelData level = Draw(picture);
        // Far more than SHOTS_PER_BOARD, so the run does not end for want of balls.
        level.availableBallAmount = 999;
        Open(level);
        for (int shot = 0; shot < SHOTS_PER_BOARD; ++shot)
        {
            SometimesLoadABooster(*TheBoard().ammo, dice);
            Launch(dice.Float(Cannon::MIN_AIM_ANGLE + 1, Cannon::MAX_AIM_ANGLE - 1));
            Do("until aiming");
            ExpectBoardInOrder();
            // Stops at the first turn that fails, while the shot number and picture still belong
            // to it.
            ASSERT_FALSE(HasFailure()) << "after shot " << shot << " on\n" << picture;
        }
    }
}

// The end is excluded: seeds 1 to 8, each with 8 boards of 32 shots.
INSTANTIATE_TEST_SUITE_P(Seeds, PlayerShootsAtRandom, testing::Range(1, 9));

using MonkeyPlays = BoardScenario;

TEST_F(MonkeyPlays, BoardsThatMixEveryKind)
{
    options.seed = MonkeyWatch::Seed();
    Do(R"(set {"SAVE_HIGHEST_LEVEL": 200, "gold": 5000})");
    Random& dice = Player().Dice();
    // The monkey can leave the level or lose it; either ends the bouts on this board and a new one
    // is drawn.
    const auto isOnTheBoard = [] {
        return GameManager::s_Instance && DataManager::SelectedLevel() == LEVEL &&
               GameManager::s_Instance->State() != GameState::Lose;
    };

    // One watch spans all boards, so its time budget and errors carry over from one to the next.
    for (MonkeyWatch watch(Player()); !watch.IsOver();)
    {
        std::string picture = RandomPicture(dice);
        // SPECIALS has no x, so a board gets at most one, in place of its first #.
        if (const std::size_t obstacle = picture.find('#'); obstacle != std::string::npos && dice.Chance(0.3f))
            picture[obstacle] = 'x';
        SCOPED_TRACE(picture);
        LevelData level = Draw(picture);
        level.availableBallAmount = dice.Int(5, 40);
        Load(level);
        for (int bout = 0; bout < BOUTS_PER_BOARD && isOnTheBoard() && !watch.IsOver(); ++bout)
        {
            watch.Bout();
            // A random picture has loose balls, which fall with the first shot.
            if (Bot::IsAiming() && TheBoard().cannon->shootedBallCount > 0)
                ExpectBoardInOrder();
        }
    }
}

} // namespace
} // namespace Lumo
