/*
 * Exercises the path of a level from JSON text to LevelData and back, including what is refused
 * and what is filled in. Most boards are written as pictures that LevelText reads, while malformed
 * input is given as raw JSON members that Parse wraps. Parsing for play settles random colours and
 * boosters, but loading a file with false as the last argument keeps them open, and the round trip
 * depends on that difference. Refusals are checked through the log as well as through the empty
 * result.
 */
#include "board/LevelPaths.h"
#include "board/rules/LevelJsonParser.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "levels/LevelText.h"
#include "shell/TempFolder.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Lumo
{
namespace
{

using testing::AnyOf;
using testing::ElementsAre;
using LevelFile = EngineTest;

// Words in a row are two columns apart, and odd rows are indented by one column and hold one word
// fewer. An `=` is the second cell of a drum: below left of D0, below right of D1 and to the right
// of D2. Matching digits after `<` and `>` tie a lock to its creepers.
constexpr auto EVERY_KIND = R"(
    B   Gs  Ob  Rp  Vq  B+  G-  Oc  Rm  Vd  Bk
      Gu  ?   3   12s 0b  1p  2q  4+  5-  6c
    7m  8d  9k  10u #   *   x   e   ~   n   ^
      _   %1  &   t12 D0  D1  D2  =   w   !
    f   r   l   a   =   .   =   fr  far falr !:g
      B:i G:f O:r R:k V:k<1 B:k>2 G:c O:c<1 R:c>2 f:g)";

/// A board, and so many more members of that length.
std::string Padded(int members, int length)
{
    std::string text = R"("rows": 1, "columns": 1)";
    for (int i = 0; i < members; ++i)
        text += fmt::format(R"(, "{}": "{}")", i, std::string(length, ' '));
    return text;
}

// The doubled braces are literal ones for fmt, so the members `"goals": [5]` become `{"data":
// {"goals": [5]}}`.
std::optional<LevelData> Parse(std::string_view members)
{
    return LevelJsonParser::ParseLevel(fmt::format(R"({{"data": {{{}}}}})", members), BallsConfigure::Shipped());
}

// Sends a level through the same writing and parsing as a real one, which settles its random
// parts. A refused level makes value() throw, so the test fails there instead of going on with an
// empty result.
LevelData Played(LevelData level)
{
    return LevelJsonParser::ParseLevel(LevelJsonParser::WriteLevel(level), BallsConfigure::Shipped()).value();
}

TEST_F(LevelFile, WhatIsMissingReadsAsZeroButForTheBoosterButtons)
{
    const auto level = Parse(R"("usableBoosters": [0, 1], "goals": [5], "randomBlueChances": [1, 2])");
    ASSERT_TRUE(level);
    EXPECT_THAT(level->activeBoosterArray, ElementsAre(0, 1, 1, 1));
    EXPECT_THAT(level->goalPointArray, ElementsAre(5, 0, 0));
    EXPECT_EQ(level->targetBallType, BallType::ColorBall);
    EXPECT_EQ(level->availableBallAmount, 0);
    EXPECT_EQ(level->blueChanceRandomIdSet[1], 2);
    EXPECT_EQ(level->bearFill, 0);
}

TEST_F(LevelFile, AnAbsurdLevelIsRefusedWithItsReason)
{
    // The grid has two rows of five columns, so x runs from 0 to 4 and y from 0 to 1. A cell also
    // needs x and y of equal parity: x 1 with y 0 is within the bounds but holds no ball.
    const auto map = [](std::string_view entries) {
        return fmt::format(R"("rows": 2, "columns": 5, "map": [{}])", entries);
    };
    const std::pair<std::string, const char*> cases[] = {
        {R"("rows": -1, "columns": 21)", "\"rows\" is -1"},
        {R"("rows": 1e18, "columns": 21)", "\"rows\" is 2147483647"},
        {R"("rows": 5, "columns": -21)", "\"columns\" is -21"},
        {R"("rows": 5, "columns": 2000000001)", "\"columns\" is 2000000001"},
        {R"("rows": 5, "columns": 20)", "\"columns\" is 20,"},
        {R"("rows": 1000, "columns": 21)", "\"rows\" is 1000"},
        {R"("rows": 5, "columns": 99)", "\"columns\" is 99"},
        {Padded(20'000, 2), "an object has more than 10000 members"},
        {Padded(1, 2'000'000), "bytes, more than 1048576"},
        {R"("colors": [5])", "no colour 5"},
        {map(R"({"subtype": -1})"), "no colour -1"},
        {map(R"({"group": [{"x": 6, "y": 0}]})"), R"({"x":6,"y":0} is off the grid)"},
        {map(R"({"group": [{"x": 0, "y": 2}]})"), R"({"x":0,"y":2} is off the grid)"},
        {map(R"({"group": [{"x": 1, "y": 0}]})"), R"({"x":1,"y":0} is off the grid)"},
        {map(R"({"group": [{"x": -2, "y": 9e9}]})"), R"({"x":-2,"y":9000000000.0} is off the grid)"},
        {map(R"({"type": 34, "group": [{"x": 0}, {"x": 2}]}, {"group": [{"x": 2}]})"), R"({"x":2} is covered twice)"},
    };
    // The log keeps the lines of earlier cases, so each reason has to be unique among them. That
    // is why the one for 20 columns ends in a comma: without it, it would also fit 2000000001.
    for (const auto& [members, reason] : cases)
    {
        EXPECT_FALSE(Parse(members)) << members;
        EXPECT_EQ(LogCount(reason), 1) << members;
    }

    // The hundred thousand brackets stay below the limit of 1048576 bytes, so it is their nesting
    // and not their size that has to be coped with.
    for (const std::string& text :
         {std::string(), std::string("[]"), std::string(R"({"data": 3})"), std::string(100'000, '[')})
        EXPECT_FALSE(LevelJsonParser::ParseLevel(text, BallsConfigure::Shipped()));
    EXPECT_EQ(LogCount("The level text is refused"), std::ssize(cases) + 4);
}

TEST_F(LevelFile, ADamagedTextIsReadOrRefusedButNeverLeavesTheGrid)
{
    LevelData original = LevelText::Read(EVERY_KIND);
    const std::string text = LevelJsonParser::WriteLevel(original);
    Random random(7);
    int read = 0;
    for (int round = 0; round < 300; ++round)
    {
        std::string damaged = text;
        // The search runs from a random place to the next digit, and just that digit is replaced:
        // the 2 of 12 may give 17, which can still be read, or 1null, which is no JSON.
        const std::size_t digit = damaged.find_first_of("0123456789", random.Int(0, int(text.size()) - 10));
        damaged.replace(digit, 1, random.Pick(std::array{"-1", "7", "41", "99999999999", "1e30", "null", "[]"}));
        const auto level = LevelJsonParser::ParseLevel(damaged, BallsConfigure::Shipped());
        if (!level)
            continue;
        ++read;
        // Each cell that a group lists must lie within the array, or at() throws, and must point
        // back to that same group.
        for (const auto& group : level->ballArray)
            for (const int cell : group ? group->groupBallsIndex : std::vector<int>())
                EXPECT_EQ(level->ballArray.at(cell), group);
    }
    // Without a minimum of levels that were read, the test would also pass if every damaged text
    // were refused.
    EXPECT_GT(read, 50);
}

TEST_F(LevelFile, ABallThatTheCatalogueLacksIsSkipped)
{
    // A child off the grid, here at y 40, is dropped by itself, unlike a group cell there, which
    // refuses the whole level. The child at x 0 stays listed although its own ball was skipped.
    const auto level = Parse(R"("rows": 1, "columns": 3, "map": [
        {"type": 102, "subtype": 1, "shieldType": 1, "group": [{"x": 0}]},
        {"shieldType": 7, "group": [{"x": 2}], "childs": [{"x": 0}, {"x": 0, "y": 40}]}])");
    EXPECT_EQ(level->ballArray[0], nullptr);
    EXPECT_THAT(level->ballArray[2]->childBallIndexList, ElementsAre(0));
    EXPECT_EQ(LogCount("Missing ball type: QuestSheep | subtype: 1 | shieldType: Ice"), 1);
}

TEST_F(LevelFile, ChanceIsSettledOnceALoad)
{
    // One row of 19 words, where word n is cell 2n. The number in a word is an index into the
    // chance arrays below, so id 0 has a weight for green alone and id 5 has equal weights in the
    // yellow and red arrays.
    LevelData level = LevelText::Read("0 0s 1 2+ 3m 4 ! 5 5 5 5 5 5 5 5 5 5 5 5");
    level.globalChanceRandomIdSet = {true, true, true};
    level.greenChanceRandomIdSet = {1, 1};
    level.yellowChanceRandomIdSet = {0, 0, 0, 1, 0, 1};
    level.redChanceRandomIdSet = {0, 0, 0, 0, 0, 1};
    level.ballColorsInQueue = {100, 2, 104, 113};

    // A fixed seed makes the draws repeatable, which matters for the last check: twelve draws from
    // two equal weights could otherwise all agree, about once in 2048 runs.
    Random::SeedAll(1);
    const LevelData played = Played(level);
    const auto ball = [&](int word) {
        return std::pair(played.ballArray[2 * word]->stats.type,
                         BallColorType(played.ballArray[2 * word]->stats.subtype));
    };
    EXPECT_EQ(ball(0), std::pair(BallType::ColorBall, BallColorType::Green));
    EXPECT_EQ(ball(1), std::pair(BallType::QuestSheep, BallColorType::Green));
    EXPECT_EQ(ball(2).second, BallColorType::Green) << "a global id repeats a colour when it has no other";
    EXPECT_EQ(ball(3), std::pair(BallType::AddMovesBall, BallColorType::Violet)) << "a global id with no weights";
    EXPECT_EQ(ball(4), std::pair(BallType::MagicBall, BallColorType::Orange));
    EXPECT_NE(ball(5).second, BallColorType::Blue) << "an id with no weights";
    EXPECT_THAT(ball(6).first, AnyOf(BallType::BoosterFireball, BallType::BoosterRocket, BallType::BoosterLighting));
    // Entry 100 comes out as 1, the plain 2 is kept, and 104 and 113 leave nothing behind.
    EXPECT_THAT(played.ballColorsInQueue, ElementsAre(1, 2));

    std::set<BallColorType> drawnOneByOne;
    for (int word = 7; word < level.BallsInRow(); ++word)
        drawnOneByOne.insert(ball(word).second);
    // Id 5 is not global, so its twelve balls draw separately and both colours turn up. The set
    // sorts them by enum value, which gives the order expected here.
    EXPECT_THAT(drawnOneByOne, ElementsAre(BallColorType::Orange, BallColorType::Red));
}

TEST_F(LevelFile, AnExportedLevelComesBackToTheEditorAsItWas)
{
    LevelData level = LevelText::Read(EVERY_KIND);
    level.bearFill = 0.3f;
    level.ballColorsInQueue = {100, 2};
    level.purpleChanceRandomIdSet[12] = 4;
    const TempFolder folder;
    const std::string path = folder.Path() + "/level.json";
    LevelJsonParser::ExportLevelToJSON(level, path);
    EXPECT_THAT(*Resources::ReadFile(path), testing::HasSubstr(R"("powerUpFill":{"bear":0.3,)"));

    // False keeps the random ids and the queue entry 100 as they are; settled, they would be
    // written differently and the text would no longer equal the file.
    auto loaded = LevelJsonParser::LoadLevelFromJSONFile(path, BallsConfigure::Shipped(), false);
    EXPECT_EQ(LevelJsonParser::WriteLevel(loaded.value()), Resources::ReadFile(path));
    // Row 3, column 13 is the word `D2`, whose second cell is the `=` two columns on. In row 5,
    // `V:k<1` at column 9 owns `O:c<1` at column 15.
    EXPECT_THAT(loaded->ballArray[3 * 21 + 13]->groupBallsIndex, ElementsAre(3 * 21 + 13, 3 * 21 + 15));
    EXPECT_THAT(loaded->ballArray[5 * 21 + 9]->childBallIndexList, ElementsAre(5 * 21 + 15));

    // Parsing for play looks up each kind in the picture, so the count of zero shows that the
    // catalogue has them all.
    Played(level);
    EXPECT_EQ(LogCount("Missing ball type"), 0);
    EXPECT_THROW(LevelJsonParser::ExportLevelToJSON(level, folder.Path() + "/no/such/folder"), std::ios_base::failure);
    EXPECT_FALSE(LevelJsonParser::LoadLevelFromJSONFile(path + "x", BallsConfigure::Shipped(), false));
}

TEST_F(LevelFile, APictureThatIsNoBoardIsRefused)
{
    // Among these are a second row as long as the first, id 13 where 12 is the highest used above,
    // an `=` without its drum, and a D2 with no `=` to its right or with the wall there.
    for (const char* picture : {"", "B B \n B B", "Z", "Bz", "B:z", ":i", "13", "ff", "fx", "#:i", "=", "D2 B", "B D2"})
        EXPECT_THROW(LevelText::Read(picture), std::invalid_argument) << picture;
}

TEST_F(LevelFile, ItsNameFollowsModeAndSegment)
{
    EXPECT_EQ(Utils::GetResourceLevelPath(7, 2), "Data/Levels/level_7_2");
    EXPECT_EQ(Utils::GetResourceLevelPath(7, 0), "Data/Levels/level_7");
    EXPECT_EQ(Utils::GetResourceLevelPath(3, -1, LevelMode::DAILY_QUEST, "unused"), "Data/Levels/level_daily_quest_3");
    // The spelling of the name matters: it goes into the path unchanged, and the mode is
    // recognised from it below.
    EXPECT_EQ(Utils::GetResourceLevelPath(4, -1, LevelMode::TOURNAMENT, "tourmanent_a"), "Data/Levels/tourmanent_a_4");
    EXPECT_EQ(Utils::GetLevelModeByLevelName("tourmanent_a_4"), LevelMode::TOURNAMENT);
}

} // namespace
} // namespace Lumo
