#include "levels/Report.h"
#include "core/GameConfigures.h"
#include "levels/Tuner.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Lumo::Levels
{
namespace
{

class TheReport : public EngineTest
{
protected:
    /// Levels 31 and 32, each won by the seeds that `wins` says, in seed order.
    static std::vector<Trial> Played(const std::vector<bool>& on31, const std::vector<bool>& on32)
    {
        std::vector<Trial> trials;
        for (const auto& [number, wins] : {std::pair{31, on31}, std::pair{32, on32}})
        {
            Trial trial{.slot = AllSlots().at(number - 1), .shots = 30};
            for (const bool won : wins)
                trial.person.push_back({.won = won, .shotsLeft = won ? 5 : 0});
            trials.push_back(trial);
        }
        return trials;
    }

    static std::string LineOf(const std::string& table, const std::string& start)
    {
        std::istringstream lines(table);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(start))
                return line;
        return "";
    }
};

TEST_F(TheReport, GivesTheSpreadOfTheSeedsNotOfTheGames)
{
    // Half of the games are won either way. Seeds that win both levels or neither are players apart, and their mean
    // is far less sure than that of seeds that each win one.
    const std::string apart =
        LineOf(TableOf(Played({true, false, true, false}, {true, false, true, false})), "ordinary, 31-45");
    const std::string alike =
        LineOf(TableOf(Played({true, false, true, false}, {false, true, false, true})), "ordinary, 31-45");
    EXPECT_THAT(apart, testing::HasSubstr("50% won"));
    EXPECT_THAT(apart, testing::HasSubstr("±28.9"));
    EXPECT_THAT(alike, testing::HasSubstr("50% won"));
    EXPECT_THAT(alike, testing::HasSubstr("±0.0"));
}

TEST_F(TheReport, CountsTheStarsOfAWinWithTheBonusOfItsShotsLeft)
{
    const int bonus = 2 * GameConfigures::Shipped().WinBallScore;
    Trial trial{.slot = AllSlots().at(30), .shots = 30, .goals = {1005, 2005, 3005}};
    // Two stars, one of them only with the bonus; three; a score that only comes to the third goal earns two; and a
    // loss earns none, however high its score.
    for (const int score : {2005 - bonus + 10, 3005 - bonus + 10, 3005 - bonus})
        trial.person.push_back({.won = true, .shotsLeft = 2, .score = score});
    trial.person.push_back({.won = false, .shotsLeft = 2, .score = 9000});
    EXPECT_THAT(LineOf(TableOf({trial}), "ordinary, 31-45"), testing::EndsWith("100%, 33%"));
}

} // namespace
} // namespace Lumo::Levels
