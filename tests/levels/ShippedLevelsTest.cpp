/*
 * Holds the level files in the source tree to what the level tool and the validator say of them.
 * The first tests read the files as they stand: they must match a fresh compile of their sources,
 * pass validation and tuning, and give later player segments more shots. The last test turns this
 * round, spoiling a parsed copy in memory and expecting the validator to name the fault.
 */
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "levels/Tuner.h"
#include "levels/Validator.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Lumo::Levels
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class ShippedLevels : public EngineTest
{
protected:
    static std::string Shipped(const std::string& path)
    {
        return Resources::ReadFile(LUMO_SOURCE_DIR "/data/" + path).value_or("");
    }

    const Workshop workshop{LUMO_SOURCE_DIR "/tools/levels"};
};

TEST_F(ShippedLevels, AreWhatTheToolMakesOfTheirSources)
{
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole texts.
    for (const auto& [path, text] : workshop.CompileAll())
        EXPECT_TRUE(Shipped(path) == text) << path << " differs: run lumo-levels build";
}

TEST_F(ShippedLevels, AreSoundAndTuned)
{
    for (const Slot& slot : AllSlots())
    {
        EXPECT_THAT(Validate(Shipped("Levels/" + slot.name + ".json"), slot), IsEmpty()) << slot.name;
        // The tuning is fetched and judged only once the slot is found up to date, as the && stops
        // at the first false.
        EXPECT_TRUE(IsUpToDate(workshop, slot) && IsFair(slot, workshop.TuningOf(slot)))
            << slot.name << ": run lumo-levels tune";
    }
}

TEST_F(ShippedLevels, GiveEachSegmentOfPlayersMoreShotsThanTheOneBeforeIt)
{
    const Json document = Json::Parse(Shipped("Config/UserSegmentationConfig.json"));
    for (const Json& level : document["user_segmentation"]["level_config"].Items())
    {
        int shots = 0;
        // The exchange hands back the previous group's shots while storing this one's, so 17, 20,
        // 25 passes and 17, 17 fails. The first group is held against 0 and so needs at least one
        // shot.
        for (const Json& group : level["segmentation"].Items())
            EXPECT_GT(group["ball_in_game"].Int(), std::exchange(shots, group["ball_in_game"].Int()))
                << "level " << level["level"].Int() << ", segment " << group["id"].Int();
    }
}

TEST_F(ShippedLevels, TheValidatorNamesWhatIsWrong)
{
    // Numbers count from 1, so 1 picks the slot at index 0. The file and the number are separate,
    // so a board can be tried in another level's place.
    const auto faultsOf = [](const char* file, int number, const std::function<void(Json&)>& spoil) {
        Json data = Json::Parse(Shipped(file))["data"];
        spoil(data);
        return Validate(Json().Set("data", data).Dump(), AllSlots().at(number - 1));
    };
    const auto leave = [](Json&) {};
    const auto askTooMuch = [](Json& data) { data.Set("targetAmount", 99); };
    const auto repeatABall = [](Json& data) {
        Json map = data["map"];
        map.Add(data["map"][0]);
        data.Set("map", map);
    };
    const auto setGoals = [](std::array<int, 3> goals) {
        // Captured by value, because the returned lambda outlives the call that made it.
        return [goals](Json& data) {
            Json list;
            for (const int goal : goals)
                list.Add(Json(goal));
            data.Set("goals", list);
        };
    };
    const auto cutFromTheRoof = [](Json& data) {
        Json map;
        for (const Json& entry : data["map"].Items())
            if (entry["group"][0]["y"].Int() != 1)
                map.Add(entry);
        data.Set("map", map);
    };

    EXPECT_THAT(faultsOf("Levels/level_1.json", 1, askTooMuch), Contains("the board lacks its target"));
    EXPECT_THAT(faultsOf("Levels/level_1.json", 1, repeatABall), Contains(HasSubstr("overlaps another")));
    EXPECT_THAT(faultsOf("Levels/level_1.json", 1, cutFromTheRoof), Contains("a ball hangs from nothing"));
    // Level 1's stars as they were: the last two stood one on the other.
    EXPECT_THAT(faultsOf("Levels/level_1.json", 1, setGoals({2495, 5195, 5395})),
                Contains("two stars overlap on the gauge"));
    // Here the first two goals are the close pair, 400 apart; above it was the last two, 200
    // apart.
    EXPECT_THAT(faultsOf("Levels/level_1.json", 1, setGoals({2495, 2895, 6395})),
                Contains("two stars overlap on the gauge"));
    // Exactly a star apart: the stars touch.
    EXPECT_THAT(faultsOf("Levels/level_1.json", 1, setGoals({2495, 5665, 6695})), IsEmpty());
    // Neither board is edited here: each is only put in the other's slot.
    EXPECT_THAT(faultsOf("Levels/level_31.json", 30, leave), Contains(HasSubstr("comes before its lesson")));
    EXPECT_THAT(faultsOf("Levels/level_30.json", 31, leave), Contains("the lesson's ball is not in view"));
}

} // namespace
} // namespace Lumo::Levels
