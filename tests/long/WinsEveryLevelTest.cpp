/*
 * Has a bot play each level slot until it wins, once without a segment where that applies and once
 * for every segment the slot lists. The slots are split over the test's parameter values, and the
 * winning score must lie above the level's first goal.
 */
#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelJsonParser.h"
#include "levels/Playtest.h"
#include "support/EngineTest.h"

namespace Lumo::Levels
{
namespace
{

/// The levels are dealt out among this many tests, which run side by side.
constexpr int HANDS = 32;
constexpr int MOST_SEEDS = 20;

class TheBot : public EngineTest, public testing::WithParamInterface<int>
{
protected:
    // Seeds are tried from 1 upwards and the first win ends the search, so a level counts as
    // unwinnable only after 20 losses.
    static void ExpectAWinWithAStar(const Slot& slot, int segment)
    {
        const auto level =
            LevelJsonParser::LoadLevelFromResources("Data/Levels/" + slot.name, BallsConfigure::Shipped());
        const Playtest playtest(slot, segment);
        for (int seed = 1; seed <= MOST_SEEDS; ++seed)
            if (const Bot::Outcome outcome = playtest.Play(seed); outcome.won)
            {
                EXPECT_GT(outcome.score, level.value().goalPointArray[0]) << slot.name;
                return;
            }
        ADD_FAILURE() << slot.name << " is never won in segment " << segment;
    }
};

TEST_P(TheBot, WinsEveryLevelWithEveryCountOfShots)
{
    const std::vector<Slot> slots = AllSlots();
    // Hand 3 takes slots 3, 35, 67 and so on, so no slot is left out or played by two hands.
    for (std::size_t i = GetParam(); i < slots.size(); i += HANDS)
    {
        const Slot& slot = slots[i];
        // Only a segment leads to a variant.
        const bool isVariant = slot.mode == LevelMode::NORMAL && i >= MAIN_LEVEL_COUNT;
        if (!isVariant)
            ExpectAWinWithAStar(slot, Playtest::NO_SEGMENT);
        for (const auto& [segment, shots] : slot.segmentShots)
            ExpectAWinWithAStar(slot, segment);
    }
}

INSTANTIATE_TEST_SUITE_P(, TheBot, testing::Range(0, HANDS));

} // namespace
} // namespace Lumo::Levels
