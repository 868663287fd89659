#include "board/rules/BallType.h"
#include "config/RemoteConfigManager.h"
#include "engine/resources/Resources.h"
#include "events/EventRemoteConfigures.h"
#include "scenario/ScenarioTest.h"

namespace Lumo
{
namespace
{

class KeepsAStreak : public ScenarioTest
{
protected:
    /// Every level is the first one again, which has no extra-moves balls of its own.
    int GiftsOnOpening(int level)
    {
        data.Write(fmt::format("Levels/level_{}.json", level), *Resources::ReadText("Data/Levels/level_1"));
        Do(fmt::format("level {}", level));
        Do("until aiming");
        return int(std::ranges::count(State()["level"]["cells"].Items(), int(BallType::AddMovesBall),
                                      [](const Json& cell) { return cell[1].Int(); }));
    }
    void Win()
    {
        ASSERT_EQ(Do("autoplay")["result"].Text(), "win");
        Do("until scene GameComplete");
        // As the map does on the way to the next level.
        RemoteConfigManager::Instance().EventConfigures().ConfigureActiveEvents();
    }
};

TEST_F(KeepsAStreak, EachWinInARowStartsTheNextLevelWithOneMoreGift)
{
    Do(R"(set {"SAVE_HIGHEST_LEVEL": 27})");
    EXPECT_EQ(GiftsOnOpening(28), 0);
    Win();
    EXPECT_EQ(GiftsOnOpening(29), 1);
    Win();
    EXPECT_EQ(GiftsOnOpening(30), 2);
}

} // namespace
} // namespace Lumo
