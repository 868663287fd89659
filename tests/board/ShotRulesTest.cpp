/*
 * Plays single shots on boards drawn as text and compares what becomes of each ball with a drawn
 * or listed result. Turn lifts the bracketed balls out of the picture, builds a PaperBoard from
 * the rest, asks for a preview and then resolves the shot into a ShotPlan. Because resolving takes
 * balls off the board, Turn keeps its own grid from before the shot, and fates and times are
 * looked up there. The tables of cases cover matches, shields and blasts, and the tests after them
 * cover timing, previews, chained turns and the state of the board afterwards.
 */
#include "board/rules/Blasts.h"
#include "levels/LevelText.h"
#include "levels/PaperBoard.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Lumo
{
namespace
{

using testing::ElementsAre;
using testing::FloatEq;
using testing::UnorderedElementsAre;
using ShotRules = EngineTest;

constexpr int BLUE = int(BallColorType::Blue);
constexpr int GREEN = int(BallColorType::Green);
constexpr int RED = int(BallColorType::Red);

// Reads the word as a board of one cell, so it has to name a ball: for an empty cell there would
// be no stats to return.
BallStats Ball(std::string_view word)
{
    return LevelText::Read(word).ballArray[0]->stats;
}

/// A board in the notation of `LevelText`, with the ball that is being shot in [brackets], and its turn worked out.
class Turn
{
public:
    explicit Turn(LevelText::Rows picture) : m_Picture(std::move(picture)), board(TakeOutShots())
    {
        // The copied grid holds pointers to the balls that the board owns, so damage planned later
        // can be read through it even for balls that have left the board. The shots are added to
        // it because the board was read without them.
        m_Before = board.Grid();
        std::vector<BallState*> shots;
        for (const auto& [cell, stats] : m_Shots)
            m_Before.Put(cell, shots.emplace_back(&board.NewBall(stats, cell)));
        // The preview has to come first, since Resolve changes the board. It takes the first shot
        // in reading order, so a picture needs at least one ball in brackets.
        preview = board.Rules().PreviewBlast(shots.front()->Type(), shots.front()->Cell());
        // All shots are resolved together in reading order, which lets the second ball of a triple
        // shot complete a match that the first began.
        plan = board.Rules().Resolve(shots);
    }
    explicit Turn(std::string_view picture) : Turn(LevelText::Split(picture)) {}

    // Counts by word and not by column: in row 1 of a board, word 2 stands in column 5.
    int Cell(int row, int word) const { return LevelText::CellOf(m_Picture, row, word); }
    BallState& At(int row, int word) const { return *m_Before.At(Cell(row, word)); }
    float TimeAt(int row, int word) const { return At(row, word).Damage().damageTime; }

    /// `o` pops, `v` drops, `u` is uncovered and stays, `w` is uncovered and drops, `-` is untouched.
    LevelText::Rows Fates() const
    {
        LevelText::Rows fates = m_Picture;
        for (int row = 0; row < std::ssize(fates); ++row)
            for (int word = 0; word < std::ssize(fates[row]); ++word)
                fates[row][word] = FateOf(Cell(row, word));
        return fates;
    }

private:
    LevelData TakeOutShots()
    {
        // Works on a copy, because m_Picture must keep its brackets and words as the template for
        // Fates.
        LevelText::Rows rows = m_Picture;
        for (int row = 0; row < std::ssize(rows); ++row)
            for (int word = 0; word < std::ssize(rows[row]); ++word)
                if (std::string& text = rows[row][word]; text.starts_with('['))
                {
                    // The stats must be taken before the text is overwritten. Cutting the first
                    // and last character turns `[fr]` into `fr`.
                    m_Shots.emplace_back(Cell(row, word), Ball(text.substr(1, text.size() - 2)));
                    text = ".";
                }
        return LevelText::Read(rows);
    }

    // Compares three sources: how often the plan pops the ball, how often it drops it, and whether
    // the board still has it in its cell. A shielded ball that is uncovered is in the pop list yet
    // stays, which is why popping and staying together is allowed.
    std::string FateOf(int cell) const
    {
        const BallState* ball = m_Before.At(cell);
        const auto pops = std::ranges::count(plan.pop, ball);
        const auto drops = std::ranges::count(plan.drop, ball);
        const bool stays = board.Grid().At(cell) == ball;
        if (!ball)
            return ".";
        // A ghost is a contradiction: a ball listed twice, one that drops but still sits on the
        // board, or one that has gone without being in the plan. No expected picture contains this
        // word, so any ghost fails its case.
        if (pops > 1 || drops > 1 || (stays && drops) || (!stays && !pops && !drops))
            return "ghost";
        // A ball that has left is `o` when it just pops, `v` when it just drops and `w` when it is
        // in both lists, as with ice that thaws and then no longer hangs.
        return stays ? (pops ? "u" : "-") : !drops ? "o" : pops ? "w" : "v";
    }

    LevelText::Rows m_Picture;
    std::vector<std::pair<int, BallStats>> m_Shots;
    // Changed by nothing after the constructor, so it still answers for cells that the shot has
    // emptied.
    BallGrid m_Before;

public:
    // Must be declared after m_Picture and m_Shots: members are initialised in order of
    // declaration, and TakeOutShots reads the one and fills the other while the board is being
    // built.
    PaperBoard board;
    std::vector<int> preview;
    ShotPlan plan;
};

// One row of the table, unpacked by position in the test, so the order of the two fields counts.
struct Case
{
    const char* rule;
    /// Each line: a row of the board, a bar, and the fates of its balls.
    const char* picture;
};

// clang-format off
const Case CASES[] = {
    {"two of a colour stick", R"(
        R  B  B    | - - -
         [R] .     |  - . )"},
    {"three pop, and what hung from them drops", R"(
        .  R  .  G | . o . -
          R [R] .  |  o o .
        B  .  .  . | v . . . )"},
    {"every kind with a colour matches, but for the closed mask", R"(
        Rs Rb Rp Rq R+ R- Rc Rm Ru Rk R | o o o o o o o o o - -
         [R] .  .  .  .  .  .  .  .  .  |  o . . . . . . . . . )"},
    {"a match passes special balls by unless the shot touches them", R"(
        R  R  R  R  R  R  R  R  R  R  R  R  R | o o o o o o o o o o o o o
         [R] .  x  Rd %  &  f  #  e  t5 ^  _  |  o . v v v v v v v v v v )"},
    {"shields and the rest drop like any ball", R"(
        R  R  #  .   .   .   .   .  .  .  . | o o - . . . . . . . .
         [R] .  .  .   .   .   .   .  .  .  |  o . . . . . . . . .
        .  B  B:r B:f B:k B:c f:g *  D2 =  n | . v v v v v v v v v v )"},
    {"a touch pops death, dark and smoke balls with the shot, and no pair", R"(
        #  x  Bd # | - o o -
          % [R] &  |  o o o
        .  R  .  . | . v . . )"},
    {"a touch breaks a rock and opens a gift box, whose booster does not fire yet", R"(
        B:r f:g B | u u -
          [R]  B  |  o - )"},
    {"an open booster fires at a touch", R"(
        B  f  B  B  B | o o o o -
         [R] .  .  .  |  o . . . )"},
    {"prickles burst a shot that makes no match", R"(
        *  R  B | - - -
         [R] .  |  o . )"},
    {"so do spikes that are out", R"(
        ^  R  B | - - -
         [R] .  |  o . )"},
    {"spikes that are in, obstacles, eggs and clocks only block", R"(
        #  _  e  # | - - - -
          t2 [R] # |  - - - )"},
    {"a match pops even beside prickles", R"(
        *  R  R | - o o
         [R] .  |  o . )"},
    {"a match thaws ice beside any of its balls, and goes no further", R"(
        R  R  R:i R:i | o o u -
         [R] .   .    |  o . . )"},
    {"ice does not count toward a match", R"(
        R  R:i R | - - -
         [R]  .  |  - . )"},
    {"thawed ice that no longer hangs drops", R"(
        R  R  . | o o .
         [R] .  |  o .
        B:i . . | w . . )"},
    {"a leaf hides its colour", R"(
        R  R:f R | - - -
         [R]  .  |  - . )"},
    {"a lock matches, spreads no further, and frees its own creepers", R"(
        R  R:k R  B:c G:c< B:c1 | o o - u u -
         [R]  .  .   .    .     |  o . . . . )"},
    {"a creeper does not match", R"(
        R  R:c R | - - -
         [R]  .  |  - . )"},
    {"a cloud holds balls like the roof", R"(
        R  R  .  . | o o . .
         [R] .  .  |  o . .
        .  .  B  ~ | . . - - )"},
    {"a touched cloud pops and lets go", R"(
        .  .  .  # | . . . -
          B  ~  .  |  v o .
        .  . [R] . | . . o . )"},
    {"a cloud that is left alone pops", R"(
        .  .  .  .  # | . . . . -
          ~  R  R  .  |  o o o .
        .  .  . [R] . | . . . o . )"},
    {"a cloud stays while its neighbour only thaws", R"(
        .  .   .  .  # | . . . . -
          ~  B:i R  R  |  - u o o
        .  .   . [R] . | . . . o . )"},
    {"a clock at 1 pops with any shot", R"(
        t1 #  t2 # | o - - -
          B  . [R] |  - . - )"},
    {"a drum hangs, and holds, by either of its cells", R"(
        .  #  .  R  R | . - . o o
          .  D1 .  [R]|  . - . o
        .  .  =  .  . | . . - . .
          .  B  .  .  |  . - . . )"},
    {"a blast pops these", R"(
        #  #  #  #  #  #  #  #  #  #  #  #  #  #  # | - - - - - - - - - - - - - - -
         [l] Rs R+ Rc Rm Ru Rd x  %  ^  _  t5 ~  n  |  o o o o o o o o o o o o o o )"},
    {"a blast spares these", R"(
        #  #  #  #  #  #  #  #   # | - - - - - - - - -
         [l] #  *  D2 =  e  Rk R:c |  o - - - - - - - )"},
    {"a blast pops ice, leaves and locks, but only uncovers rocks and gifts", R"(
        #  #   #   #   #   #  B:c | - - - - - - u
         [l] B:i B:f B:k B:r f:g  |  o o o o u u )"},
    {"a blast sets off the boosters that it reaches", R"(
        #  #  #  #  B  B | - - - - o -
          #  #  #  B  B  |  - - - - o
        [l] B  B  B  r  B | o o o o o o )"},
    {"a rainbow pops every colour that it touches, each through its own", R"(
        R  R  B  B  G  B | o o o o - -
          G [w] #  O:i . |  o o - u . )"},
    {"a touched rainbow fires from its own cell", R"(
        B  B  G  G  R | o o o o -
          .  w  .  .  |  . o . .
        . [V] .  .  . | . o . . . )"},
    {"a later ball of a triple shot completes the match of an earlier one", R"(
        R  #  #  # | o - - -
         [R] [R] . |  o o . )"},
};

/// On a board full of balls: `o` is what the booster pops.
const char* const BLASTS[] = {
    R"( - - - - - - -
         - o o o - -
        - o o o o - -
         o o [f] o o -
        - o o o o - -
         - o o o - -
        - - - - - - - )",
    R"( - - - - -
         - o o -
        - o [a] o -
         - o o -
        - - - - - )",
    R"( - - -
         o -
        - o -
         o -
        - o -
         o -
        - o -
        [r] -
        - - - )",
    R"( - - o
         - -
        - - [r] )",
    R"( - - - - -
         o [l] o o
        - - - - - )",
    R"( - o o o -
         - o o o
        - o [fr] o -
         - - - - )",
    R"( - - - -
         o [fl] o
        o o o o
         o o o
        - - - - )",
    R"( - o - -
         - o -
        o [rl] o o
         - - - )",
    R"( - - - - -
         o o o o
        o o o o o
         o o o o
        o o [alr] o o
         o o o o
        - - - - - )",
    R"( - - - - - - - - -
         - - - - - - - -
        - o o o o o o o o
         o o o o o o o o
        [far] o o o o o o o o
         o o o o o o o o
        - o o o o o o o o
         - - - - - - - - )",
    R"( - - - - -
         o o o o
        o o o o o
         o [flr] o o
        o o o o o
         o o o o
        - - - - - )",
    R"( - -
         o
        o o
         o
        o o
         o
        o o
         o
        o o
        [falr]
        o o )",
};
// clang-format on

TEST_F(ShotRules, EveryKindOfBallMeetsItsFate)
{
    for (const auto& [rule, picture] : CASES)
    {
        std::string board;
        std::string fates;
        std::string* side = &board;
        for (const char letter : std::string_view(picture))
        {
            *side += letter == '|' ? '\n' : letter;
            // Runs after the letter has been added, so that a bar ends the board's row and a line
            // break ends the row of fates. From `R B | - -` the board gets `R B` and the fates get
            // `- -`, each with its own line break.
            side = letter == '|' ? &fates : letter == '\n' ? &board : side;
        }
        EXPECT_EQ(Turn(board).Fates(), LevelText::Split(fates)) << rule;
    }
}

TEST_F(ShotRules, EveryBlastPopsItsShapeAndItsPreviewMarksTheSame)
{
    for (const char* picture : BLASTS)
    {
        // These rows serve twice: first as the expected cells, then as the board to play.
        LevelText::Rows rows = LevelText::Split(picture);
        std::set<int> expected;
        for (int row = 0; row < std::ssize(rows); ++row)
            for (int word = 0; word < std::ssize(rows[row]); ++word)
            {
                std::string& text = rows[row][word];
                if (text != "-")
                    expected.insert(LevelText::CellOf(rows, row, word));
                // Comes after the cell is noted, since `-` and `o` both become the same blue ball
                // here. The booster in brackets is longer than one character and stays, and it is
                // among the expected cells because it pops too.
                text = text.size() == 1 ? "B" : text;
            }

        const Turn turn(rows);
        std::set<int> popped;
        for (const BallState* ball : turn.plan.pop)
            popped.insert(ball->Cell());
        EXPECT_EQ(popped, expected) << picture;
        // A plan that pops a giraffe is exempt, so for such a shot the preview is left unchecked.
        if (std::ranges::count(turn.plan.pop, GIRAFFE_BALL, &BallState::Type) == 0)
            EXPECT_EQ(std::set(turn.preview.begin(), turn.preview.end()), expected) << picture;
    }
}

TEST_F(ShotRules, TripleAimAddsNothingToThePairsAndStandsInForTheRocketInOneTriple)
{
    const BallGrid grid(12, 21);
    const auto cells = [&](const char* word) {
        std::vector<int> reached;
        // The grid is empty, so this is the bare pattern around one cell. The lists are compared
        // as vectors, which means that the order of the hits must agree as well.
        for (const Blasts::Hit& hit : Blasts::Pattern(grid, Ball(word).type, grid.IndexOf({7, 9})))
            reached.push_back(hit.cell);
        return reached;
    };
    for (const auto& [one, other] : {std::pair{"fa", "f"}, {"ar", "r"}, {"al", "l"}, {"fal", "frl"}})
        EXPECT_EQ(cells(one), cells(other)) << one;
}

TEST_F(ShotRules, AMatchPopsATenthOfASecondLaterForEveryStep)
{
    const Turn turn("R R R R \n [R] . .");
    std::vector<float> times;
    for (const BallState* ball : turn.plan.pop)
        times.push_back(ball->Damage().damageTime);
    // The shot counts as step 0, the two balls that it touches as step 1, and the two beyond them
    // as steps 2 and 3. The plan has to list them in that order.
    EXPECT_THAT(times, ElementsAre(0, FloatEq(0.1f), FloatEq(0.1f), FloatEq(0.2f), FloatEq(0.3f)));
}

TEST_F(ShotRules, BlastsKeepTimeWithTheirEffectsAndChainTheirDelays)
{
    // The first fireball reaches two cells, up to the second one at 0.2 seconds. That one adds its
    // own delays, so the ball two cells further goes at 0.2 + 0.2 = 0.4.
    const Turn fire("f B f B B B \n [R] . . . .");
    for (const auto& [word, time] : {std::pair{0, 0.f}, {1, 0.1f}, {2, 0.2f}, {3, 0.3f}, {4, 0.4f}})
        EXPECT_FLOAT_EQ(fire.TimeAt(0, word), time) << word;
    EXPECT_EQ(fire.At(0, 4).Damage().damageType, DamageType::FIRE_POP);

    const Turn lightning("B B B B [l] B B B B");
    // The far left end pops at about 1.16 seconds, the ball just right of the booster at about
    // 2.41: time here does not follow the distance from the shot.
    EXPECT_NEAR(lightning.TimeAt(0, 0), 0.6f + 0.139f * 4, 0.01f);
    EXPECT_NEAR(lightning.TimeAt(0, 5), 0.6f + 0.139f * 13, 0.01f);

    const Turn rocket("B B \n B \n B B \n B \n B B \n B \n [r] B");
    // The rocket climbs from the bottom row, so the ball right above it goes first and the top row
    // last.
    EXPECT_FLOAT_EQ(rocket.TimeAt(5, 0), 0.35f);
    EXPECT_FLOAT_EQ(rocket.TimeAt(0, 0), 2.27f);
}

TEST_F(ShotRules, IceOfARandomColourTakesThatOfItsMatchButNotFromAPreview)
{
    EXPECT_EQ(Turn("R R ?:i B:i \n [R] . .").At(0, 2).Subtype(), RED);

    PaperBoard board(LevelText::Read("R R ?:i G"));
    // With seven columns this is cell 8, one row below the single row of the board, touching cells
    // 0 and 2. A preview there must not add that row for good.
    const int belowLastRow = board.Grid().IndexOf({1, 1});
    EXPECT_THAT(board.Rules().PreviewBlast(BallType::BoosterRainbow, belowLastRow),
                UnorderedElementsAre(belowLastRow, 0, 2, 4));
    EXPECT_EQ(board.Grid().Rows(), 1);
    // During the preview the ice counts as hit by the red match, but afterwards it must have its
    // old colour and no ball may keep a damage plan, or the real shot would start from altered
    // balls.
    EXPECT_EQ(board.Grid().At(4)->Subtype(), BLUE);
    for (const BallState* ball : board.Grid().Balls())
        EXPECT_FALSE(ball->Damage().IsPlanned());
}

TEST_F(ShotRules, ABallThatThawsAndDropsKeepsItsPopPlanAndIsCountedOnce)
{
    const Turn turn("R R . \n [R] . \n B:i . .");
    EXPECT_EQ(turn.At(2, 0).Damage().damageType, DamageType::NORMAL_POP);
    // Three red balls and the ice make four, although the ice is in both the pop list and the drop
    // list.
    EXPECT_EQ(turn.plan.DamagedBalls().size(), 4u);
}

TEST_F(ShotRules, ALockLeavesAloneTheCellsOfCreepersThatHaveDropped)
{
    // The green match takes away what the two creepers hang from, so they drop while their lock
    // stays at the roof.
    Turn turn(R"(R:k R  #  G  G
                   .  .  . [G]
                 .  .  .  .  B:c
                   .  .  .  B:c)");
    turn.board.EndTurn(turn.plan);
    ASSERT_EQ(turn.board.Grid().Rows(), 1);

    // The obstacles go in from the top down, each hanging from the one before. The last fills the
    // cell that the upper creeper had.
    for (const int cell : {turn.Cell(1, 2), turn.Cell(1, 3), turn.Cell(2, 4)})
        turn.board.Shoot(Ball("#"), cell);
    // The lock, its red neighbour and the shot make three pops; a fourth would mean that the lock
    // still reached for its creepers' old cells.
    EXPECT_EQ(turn.board.Shoot(Ball("R"), turn.Cell(1, 0)).pop.size(), 3u);
    EXPECT_NE(turn.board.Grid().At(turn.Cell(2, 4)), nullptr);
}

TEST_F(ShotRules, WhatTheGiraffeMissesLeavesItsCellAndDropsOnce)
{
    Turn turn(R"(B:r B  #
                   #  .
                 . [falr] B:r)");
    // The booster itself is taken out of the plan first, so it is not among the balls that now
    // drop.
    std::erase(turn.plan.pop, &turn.At(2, 1));
    turn.board.Rules().DropInsteadOfPopping(turn.plan);

    // A rock is normally just uncovered by a blast and stays, but here it has to leave its cell.
    // The lower rock would fall anyway with nothing to hold it, and still may be listed once only.
    EXPECT_THAT(turn.plan.drop, UnorderedElementsAre(&turn.At(0, 0), &turn.At(0, 1), &turn.At(1, 0), &turn.At(2, 2)));
    EXPECT_THAT(turn.board.Grid().Balls(), ElementsAre(&turn.At(0, 2)));
}

TEST_F(ShotRules, TheBoardKeepsItsRowsAndColoursUpToDate)
{
    const Turn hit("Gk O:i R R \n B:f . [R] \n . . . V");
    // Red has popped and violet has dropped, so neither is listed, nor is the orange of `O:i`.
    // Blue counts even under its leaf. With the violet ball gone, three rows become two.
    EXPECT_THAT(hit.board.Level().colorIndexArray, ElementsAre(GREEN, BLUE));
    EXPECT_EQ(hit.board.Grid().Rows(), 2);
    EXPECT_FALSE(hit.plan.IsMiss());

    const Turn miss("B B \n [R] \n . .");
    EXPECT_EQ(miss.board.Grid().Rows(), 3);
    EXPECT_TRUE(miss.plan.IsMiss());

    const Turn cleared("R R \n [R]");
    // Even an emptied board reports one row and one colour, not zero.
    EXPECT_EQ(cleared.board.Grid().Rows(), 1);
    EXPECT_EQ(cleared.board.Level().colorIndexArray.size(), 1u);
}

TEST_F(ShotRules, RewardsGoToDistinctUnlockedColorBallsHoweverManyAreAskedFor)
{
    PaperBoard board(LevelText::Read("R # B:i Gs G R:k"));
    // Nine are asked for and three exist: cells 0, 4 and 8. Ice is no hindrance, but the obstacle,
    // the sheep and the locked ball are passed over.
    EXPECT_THAT(board.Rules().GetRandomColorBallsCanReward(9), UnorderedElementsAre(0, 4, 8));
    EXPECT_EQ(board.Rules().GetRandomColorBallsCanReward(2).size(), 2u);
}

TEST_F(ShotRules, CombinedBoostersShowTheirPartsOnRowsThatTheyHaveCleared)
{
    // The grid has one row of seven columns, so cell 16 is row 2, column 2, well below it. The
    // parts at 24 and 30 lie in rows 3 and 4 and must be returned all the same.
    const BallGrid emptied(1, 7);
    const auto spawns =
        Blasts::GetDamagedPowerUpSpawn(emptied, BallType::Booster_Fire_Lightning, emptied.IndexOf({2, 2}));
    using testing::Key;
    EXPECT_THAT(spawns, ElementsAre(Key(16), Key(24), Key(30)));
}

} // namespace
} // namespace Lumo
