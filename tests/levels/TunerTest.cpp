#include "levels/Tuner.h"
#include "core/GameConfigures.h"
#include "engine/resources/Json.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Lumo::Levels
{
namespace
{

using testing::HasSubstr;

class TheTuner : public EngineTest
{
protected:
    static Slot Main(int number) { return AllSlots().at(number - 1); }
};

TEST_F(TheTuner, AimsToEasePeopleInAndLetThemBreatheAfterAHardLevel)
{
    struct Case
    {
        int level;
        int aim;
    };
    // 36, 49 and 98 are hard, 100 and 106 are not.
    for (const auto [level, aim] : {Case{30, 95},
                                    {31, 90},
                                    {45, 80},
                                    {47, 79},
                                    {52, 78},
                                    {60, 78},
                                    {61, 70},
                                    {36, 50},
                                    {37, 86},
                                    {50, 80},
                                    {98, 50},
                                    {99, 80},
                                    {106, 70}})
        EXPECT_EQ(AimPercent(Main(level)), aim) << level;
    EXPECT_TRUE(Main(36).isHard && Main(49).isHard && Main(98).isHard);
    EXPECT_EQ(AimPercent(AllSlots().back()), 70) << AllSlots().back().name;
}

TEST_F(TheTuner, TakesTheFiguresFromTheGamesAsTheLevelShips)
{
    static constexpr int GAMES = 80;
    struct Case
    {
        int level;
        /// Games won with each count of shots: the first that many, each with three shots left and a score of 1000.
        std::function<int(int)> wins;
        int guess;
        int shots;
        std::vector<int> played;
    };
    const std::vector<Case> cases = {
        // On the aim (70%) at once.
        {106, [](int shots) { return shots >= 30 ? 56 : 0; }, 30, 30, {30}},
        // Four wins more with each shot, from half of the games at the guess: three shots more are as far as it goes.
        {106, [](int shots) { return std::clamp((shots - 20) * 4, 0, GAMES); }, 30, 33, {30, 31, 32, 33}},
        // Too many at the guess: one shot fewer each time, until about seven in ten are won.
        {106, [](int shots) { return shots >= 31   ? 72
                                     : shots == 30 ? 68
                                                   : 58; }, 31, 29, {31, 30, 29}},
        // The aim lies between two counts: the nearer is kept, and no count is played twice.
        {106, [](int shots) { return shots >= 31 ? 64 : 40; }, 30, 31, {30, 31}},
        // A level of the first thirty needs only enough wins.
        {5, [](int) { return GAMES; }, 20, 20, {20}},
    };
    for (const Case& test : cases)
    {
        std::vector<int> played;
        const Tuning tuning = Settle(Main(test.level), test.guess, 1, [&](int shots) {
            played.push_back(shots);
            std::vector<Bot::Outcome> outcomes(GAMES, Bot::Outcome{.won = false});
            for (int game = 0; game < test.wins(shots); ++game)
                outcomes[game] = {.won = true, .shotsLeft = 3, .score = 1000};
            return outcomes;
        });
        EXPECT_EQ(tuning.shots, test.shots) << test.level << " from " << test.guess;
        EXPECT_EQ(played, test.played) << test.level << " from " << test.guess;
        EXPECT_EQ(tuning.wins, test.wins(test.shots));
        EXPECT_EQ(tuning.games, GAMES);
        EXPECT_EQ(tuning.shotsLeft, 3);
        EXPECT_EQ(tuning.score, 1000 + 3 * GameConfigures::Shipped().WinBallScore);
        EXPECT_EQ(tuning.aim, AimPercent(Main(test.level)));
    }
}

TEST(TheSegmentation, KeepsWhatItDoesNotOwnAndSetsTheShotsOfEachGroup)
{
    const char* written = R"({"user_segmentation": {"number_level_identification": 3, "note": "kept",
        "segment_config": [{"name": 1, "number_lose": 2, "number_win": 3, "colour": "red"}],
        "level_config": [{"level": 7, "hint": [1, 2], "segmentation": [
            {"id": 1, "ball_in_game": 0, "tag": "a"},
            {"id": 2, "ball_in_game": 0, "file_name": "level_7_\"2"},
            {"id": 4, "ball_in_game": 0}]}]}})";
    const Json document =
        Json::Parse(Segmentation(written, {{"level_7", 20}, {"level_7_\"2", 30}}))["user_segmentation"];
    EXPECT_EQ(document["note"].Text(), "kept");
    EXPECT_EQ(document["number_level_identification"].Int(), 3);
    EXPECT_EQ(document["segment_config"].Dump(), R"([{"name":1,"number_lose":2,"number_win":3,"colour":"red"}])");
    const Json level = document["level_config"][0];
    EXPECT_EQ(level["hint"].Dump(), "[1,2]");
    EXPECT_EQ(level["segmentation"].Dump(),
              R"([{"id":1,"ball_in_game":17,"tag":"a"},{"id":2,"ball_in_game":30,"file_name":"level_7_\"2"},)"
              R"({"id":4,"ball_in_game":25}])");
}

TEST(TheSegmentation, NamesTheLevelOfAGroupThatItCannotPlace)
{
    const auto errorOf = [](const std::string& group) {
        try
        {
            Segmentation(R"({"user_segmentation": {"level_config": [{"level": 7, "segmentation": [)" + group + "]}]}}",
                         {{"level_7", 20}});
        }
        catch (const std::invalid_argument& error)
        {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(errorOf(R"({"id": 5, "ball_in_game": 0})"), HasSubstr("level_7: a group of players is numbered 5"));
    EXPECT_THAT(errorOf(R"({"id": 0, "ball_in_game": 0})"), HasSubstr("level_7: a group of players is numbered 0"));
    EXPECT_THAT(errorOf(R"({"id": 1, "file_name": "level_7_9"})"),
                HasSubstr("level_7: there is no level file level_7_9"));
}

} // namespace
} // namespace Lumo::Levels
