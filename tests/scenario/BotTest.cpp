/*
 * Has the driver's autoplay command finish whole levels, and checks how they end. Puzzles with one
 * baby and as many shots as queued balls leave nothing to spare, so a win shows that the bot found
 * the way. Other cases measure the shares of Bot::PickOf over many draws, and compare the output
 * of two runs of lumo-drive with one seed.
 */
#include "driver/bot/Bot.h"
#include "combo/ComboManager.h"
#include "core/Utils.h"
#include "engine/core/Random.h"
#include "scenario/BoardScenario.h"
#include "shell/Programs.h"

namespace Lumo
{
namespace
{

class TheBot : public BoardScenario
{
protected:
    /// Enough games to tell a share from one game's luck.
    static constexpr int SEEDS = 60;

    /// One baby to free, with one shot for each ball of the queue.
    void OpenPuzzle(std::string_view picture, std::string_view queue)
    {
        LevelData level = Draw(picture, queue);
        level.availableBallAmount = int(queue.size());
        level.targetBallAmount = 1;
        Open(level);
    }

    /// Only a swap and a shot off the wall reach the baby.
    void OpenBankShot()
    {
        OpenPuzzle(R"(
            G # # # # # # # # Rs R
             . . . . # # # . . .
            . . . . . # # # . . .
             . . . . . # # # . .
            . . . . . . # # # . .)",
                   "GR");
    }
};

// The queue holds two balls and one is fired: the red one from behind the green has to be swapped
// to the front, where it joins the two reds at the wall.
TEST_F(TheBot, SwapsAndBanksOffAWall)
{
    OpenBankShot();
    const Json outcome = Do("autoplay");
    EXPECT_EQ(outcome["result"].Text(), "win");
    EXPECT_EQ(outcome["fired"].Int(), 1);
}

TEST_F(TheBot, AsAPersonOftenMissesABankShotThatOnlyAnExactAimMakes)
{
    SkipTheBagsLesson();
    // The games of each aim lost, out of `SEEDS`: without a swap and an exact bank shot the baby stays.
    const auto misses = [&](const std::string& words) {
        int losses = 0;
        for (int seed = 1; seed <= SEEDS; ++seed)
        {
            // A finished game cannot be played again, so each seed gets the puzzle anew. The dice
            // are set after the opening, so that nothing drawn while the level loads shifts the
            // game that follows.
            OpenBankShot();
            Player().Dice() = Random(seed);
            losses += Do("autoplay" + words)["result"].Text() == "lose";
        }
        return losses;
    };
    EXPECT_EQ(misses(""), 0);
    const int slightly = misses(" aim-error 1 second-best 0");
    const int often = misses(" aim-error 3 second-best 0");
    const int wildly = misses(" aim-error 6 second-best 0");
    // With 60 games the share lost has to lie between 3 and 27, that is 5 to 45 percent. The seeds
    // are fixed, so the counts do not vary by chance from run to run.
    EXPECT_GE(often, SEEDS / 20);
    EXPECT_LE(often, SEEDS * 9 / 20);
    EXPECT_LT(slightly, wildly);
}

TEST_F(TheBot, TakesOnlyTheWordsOfAPerson)
{
    Do("level 2");
    // In turn: a missing number, a negative error, a chance above 1, an unknown word after a good
    // one, and a word in place of a number.
    for (const char* words : {"aim-error", "aim-error -1", "second-best 1.5", "aim-error 1 sloppy 2", "second-best x"})
        EXPECT_FALSE(Player().Execute(fmt::format("autoplay {}", words))["ok"].Bool()) << words;
    EXPECT_EQ(Do("autoplay second-best 0.3")["player"].Dump(), R"({"second-best":0.3})");
    // The autoplay above has used up the level, so it is loaded again. The player that is reported
    // names just the words that were given.
    Do("level 2");
    EXPECT_EQ(Do("autoplay aim-error 3 second-best 0")["player"].Dump(), R"({"aim-error":3,"second-best":0})");
}

TEST_F(TheBot, SetsUpAMatchAwayFromDeathBalls)
{
    // The baby is the only red ball, so the first shot can only prepare the match that the second
    // one makes, and neither may touch the death ball beside it.
    OpenPuzzle("G B G x Rs G B G B G B", "RR");
    EXPECT_EQ(Do("autoplay")["result"].Text(), "win");
}

TEST_F(TheBot, TapsAFullCharacterToReachWhatNoBallCan)
{
    // The lower row closes the baby off, and a single blue ball finds no blue neighbour in it.
    OpenPuzzle(R"(
        B G B G B Rs B G B G B
         O V O V O V O V O V)",
               "B");
    TheBoard().comboManager->GotCombo(int(BallColorType::Orange));
    EXPECT_EQ(Do("autoplay")["result"].Text(), "win");
}

TEST_F(TheBot, RefusesToBuyMoreShots)
{
    Do(R"(set {"gold": 100})");
    // The one orange ball matches nothing, so the game runs out of shots with enough gold at hand
    // to tell whether any is spent.
    OpenPuzzle("G B G B Rs G B G B G B", "O");
    EXPECT_EQ(Do("autoplay")["result"].Text(), "lose");
    EXPECT_EQ(Setting("gold").Int(), 100);
}

TEST_F(TheBot, ReportsTheScoreOfAWinBeforeTheBonusOfItsSevenShotsLeft)
{
    LevelData level = Draw("G B G B Rs R G B G B G", "R");
    level.availableBallAmount = 8;
    level.targetBallAmount = 1;
    Open(level);

    const Json outcome = Do("autoplay");
    ASSERT_EQ(outcome["result"].Text(), "win");
    ASSERT_EQ(outcome["shots"].Int(), 7);
    // The outcome leaves out the bonus of 50 for each shot left: 7 * 50 = 350. The saved record,
    // the report and the screen have to show the sum.
    const int score = outcome["score"].Int() + 350;

    Do("until scene GameComplete");
    EXPECT_EQ(Setting(fmt::format("SAVE_LEVEL_{}", LEVEL)).Text(), fmt::format("3|{}", score));
    const std::vector<Json> reports = Sent("game_complete");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["score"].Int(), score);
    Do("wait 8");
    EXPECT_TRUE(Shows(Utils::FormatScore(score)));
}

TEST(APerson, StraysAsOftenAsToldToEachOfTheOtherBestMovesAlike)
{
    constexpr int TURNS = 40'000;
    constexpr Bot::Person PERSON{.secondBest = 0.3f};
    for (const int count : {1, 2, 3, 5, 9})
    {
        std::vector<int> picks(count, 0);
        Random dice(7);
        for (int turn = 0; turn < TURNS; ++turn)
            ++picks.at(Bot::PickOf(PERSON, count, dice));

        // The chance to stray is split evenly among the other candidates. With two others it is
        // 0.15 each, and with none the best move gets the whole share of 1.
        const int others = std::min(count, Bot::Person::CHOICES) - 1;
        for (int pick = 0; pick < count; ++pick)
        {
            const double expected = pick == 0 ? (others > 0 ? 0.7 : 1.0) : pick <= others ? 0.3 / others : 0;
            // A share of 0.3 over 40,000 turns has a standard deviation of about 0.0023, so 0.01
            // leaves room for more than four of them.
            EXPECT_NEAR(double(picks[pick]) / TURNS, expected, 0.01) << pick << " of " << count;
        }
    }
}

TEST(TheBotInAProcessOfItsOwn, PlaysTheSameGameFromTheSameSeed)
{
    for (const char* person : {"", " aim-error 2 second-best 0.3"})
    {
        // The log is dropped, so the comparison covers what the program answers. The status is
        // that of the last command of the pipe, which is the driver.
        const std::string play = fmt::format("echo 'level 12\nautoplay{}\nstate' | {} --seed 3 2> /dev/null", person,
                                             BuiltProgram("lumo-drive"));
        const ProgramResult first = RunShell(play);
        EXPECT_EQ(first.status, 0) << first.output;
        EXPECT_EQ(RunShell(play).output, first.output);
    }
}

} // namespace
} // namespace Lumo
