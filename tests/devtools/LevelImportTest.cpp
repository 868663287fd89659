/*
 * Turns a sample level in XML into the game's own level data and checks it cell by cell, through
 * the level file and in play. Variants come from replacing one piece of the sample's text. Some
 * tests call the parser, others the level commands, and the one for bad files runs the built
 * program to see its exit status and errors.
 */
#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelJsonParser.h"
#include "devtools/levels/LevelCommands.h"
#include "devtools/levels/QuokkaLevelParser.h"
#include "engine/resources/Resources.h"
#include "scenario/ScenarioTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Lumo
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

const std::string GARDEN = SAMPLES "/garden.xml";

struct LevelImportTest : ScenarioTest
{
    static LevelData Import(const std::string& file)
    {
        return QuokkaLevelParser::LoadLevel(file, BallsConfigure::Shipped());
    }
    static std::string Run(const std::vector<std::string>& words) { return LevelCommands::Run(words); }

    /// The sample, with the first occurrence of a text replaced.
    std::string GardenWith(std::string_view from, std::string_view to)
    {
        // If the text is not in the sample, find gives npos and replace throws std::out_of_range,
        // so the test fails instead of going on with an unchanged sample. Every call writes the
        // same changed.xml.
        std::string xml = *Resources::ReadFile(GARDEN);
        return data.Write("changed.xml", xml.replace(xml.find(from), from.size(), to));
    }

    const std::string output = data.Path() + "/output.json";
};

TEST_F(LevelImportTest, ConvertsBubblesColoursAndLocks)
{
    const LevelData level = Import(GARDEN);
    // A row takes 23 places in the array: row 1, column 7 is 1 * 23 + 7 = 30. Neighbours in a row
    // lie two columns apart, like the ball at column 11 and its children at 13 and 9.
    const auto at = [&](int row, int column) { return *level.ballArray.at(row * 23 + column); };
    ASSERT_EQ(level.Rows(), 3);
    EXPECT_EQ(at(0, 22).stats.type, BallType::ObstacleBall);
    EXPECT_EQ(at(1, 7).stats.subtype, int(BallColorType::Violet));
    EXPECT_EQ(at(1, 15).stats.type, BallType::RandomColorBall);
    EXPECT_EQ(at(1, 15).stats.randomBallId, 3);
    EXPECT_THAT(at(1, 11).childBallIndexList, ElementsAre(23 + 13, 23 + 9));
    EXPECT_EQ(at(2, 6).stats.subtype, 8);
    EXPECT_EQ(level.targetBallAmount, 1) << "the obstacle with a quest subtype is no baby";
    EXPECT_THAT(level.ballColorsInQueue, ElementsAre(103, 4));
    EXPECT_THAT(level.colorInQueueChanceArray, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(level.greenChanceRandomIdSet[3], 7);
    EXPECT_TRUE(level.globalChanceRandomIdSet[3]);
    EXPECT_FLOAT_EQ(level.bearFill, 0.3f);
}

TEST_F(LevelImportTest, AnEvenTopRowNeedsNoObstaclesAboveIt)
{
    const LevelData level = Import(GardenWith("grid_y=\"3\"", "grid_y=\"4\""));
    ASSERT_EQ(level.Rows(), 3);
    EXPECT_EQ(level.ballArray.at(6)->stats.type, BallType::ColorBall);
    EXPECT_FALSE(level.ballArray.at(0));
}

TEST_F(LevelImportTest, ForcedBubblesBecomeQueueColours)
{
    // An r and a number give 100 plus the number; a plain colour is translated, as 2 to 4. Both 7
    // and the empty text end up as 100, the same as r0.
    const std::pair<const char*, int> cases[] = {{"r3", 103}, {"r0", 100}, {"2", 4}, {"0", 1}, {"7", 100}, {"", 100}};
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(QuokkaLevelParser::GetBallTypeByForceBubbleString(text), colour) << text;
    EXPECT_THROW(QuokkaLevelParser::GetBallTypeByForceBubbleString("r13"), ImportError);
}

TEST_F(LevelImportTest, EveryBubbleHasABallAndSurvivesTheLevelFile)
{
    for (const char* randomId : {"-1", "2"})
        for (const int subtype : {0, 14, 15, 51, 62, 86, 87, 123})
        {
            // The ids from 0 to 300 get a cell each, 11 to a row from grid_y 4 on: id 300 goes to
            // grid_x 3 and grid_y 31.
            std::string bubbles;
            for (int id = 0; id <= 300; ++id)
                bubbles += fmt::format(
                    R"(<Bubble grid_x="{}" grid_y="{}" typeID="{}" normalBubbleSubType="{}" dataValue="1" randomBubbleId="{}"/>)",
                    id % 11, 4 + id / 11, id, subtype, randomId);
            LevelData level = Import(GardenWith("</Level>", bubbles + "</Level>"));

            // Levels are compared by their text: written, parsed and written again, it must come
            // out the same.
            const std::string text = LevelJsonParser::WriteLevel(level);
            auto again = LevelJsonParser::ParseLevel(text, BallsConfigure::Shipped(), true, false);
            ASSERT_TRUE(again);
            EXPECT_TRUE(LevelJsonParser::WriteLevel(*again) == text);
        }
    EXPECT_EQ(LogCount("Missing ball type"), 0);
}

TEST_F(LevelImportTest, AnImportedLevelCanBePlayed)
{
    Run({"import", GARDEN, data.Write("Levels/level_9001.json", "")});
    Do("level 9001");
    EXPECT_EQ(Do("autoplay")["result"].Text(), "win");
}

TEST_F(LevelImportTest, ABadFileFailsWithItsReasonAndWritesNothing)
{
    // The grid_x values 11 and -1 lie just outside the range of 0 to 10.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"</Level>", "", "malformed XML"},
        {"star2=", "star4=", "no \"star2\""},
        {"typeID=\"2\"", "typeID=\"two\"", R"("typeID" of a Bubble is "two")"},
        {"grid_x=\"3\"", "grid_x=\"11\"", "\"grid_x\" 11 lies outside"},
        {"grid_x=\"3\"", "grid_x=\"-1\"", "\"grid_x\" -1 lies outside"},
        {"grid_y=\"3\"", "grid_y=\"2147483647\"", "\"grid_y\" spans"},
        {"randomBubbleId=\"3\"", "randomBubbleId=\"13\"", "no random id 13"},
    };
    for (const auto& [from, to, reason] : cases)
    {
        const std::string errors = data.Path() + "/errors";
        const auto command =
            fmt::format("'{}' import '{}' '{}' 2>'{}'", LUMO_DEV, GardenWith(from, to), output, errors);
        EXPECT_NE(std::system(command.c_str()), 0) << reason;
        EXPECT_THAT(Resources::ReadFile(errors).value_or(""), HasSubstr(reason));
        EXPECT_FALSE(Resources::ReadFile(output));
    }
}

TEST_F(LevelImportTest, ALevelFileCanBeEdited)
{
    EXPECT_THAT(Run({"import", GARDEN, output}), HasSubstr("3 rows, 23 columns, 22 cells"));
    // Each command works on the file the last one left, so the order matters: 22 cells, 23 with
    // the ball put in row 3, 22 after the erase. Cutting to 2 rows then drops six, that ball and
    // the five of row 2.
    Run({"resize", output, "6"});
    Run({"put", output, "3", "11", "ColorBall", "1", "Ice"});
    EXPECT_THAT(Run({"describe", output}), HasSubstr("6 rows, 23 columns, 23 cells"));
    EXPECT_THAT(Run({"erase", output, "0", "0"}), HasSubstr("22 cells"));
    EXPECT_THAT(Run({"resize", output, "2"}), HasSubstr("16 cells"));
    EXPECT_THROW(Run({"put", output, "0", "1", "ColorBall", "1", "None"}), std::invalid_argument);
    // Row 2 existed before the cut; now the rows are 0 and 1.
    EXPECT_THROW(Run({"erase", output, "2", "0"}), std::invalid_argument);
    EXPECT_THAT(Run({"clear", output}), HasSubstr(" 0 cells"));
}

} // namespace
} // namespace Lumo
