#include "cannon/ammo/AmmoCleaner.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "level/GameManager.h"
#include "level/effects/FloatingScore.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/BoardStatusBar.h"
#include "scenario/LevelScenario.h"

#include <map>
#include <set>

namespace Lumo
{
namespace
{

std::string SizeCommand(Vec2 pixels)
{
    return fmt::format("size {} {}", pixels.x, pixels.y);
}

/// On a screen of each shape: the balls are smaller on a tall one, and a number has the fewest pixels on the smallest.
class ReadsTheScores : public LevelScenario, public testing::WithParamInterface<Vec2>
{
protected:
    /// What reads at 360 by 640: 12 of its 360 pixels across the board. A tall screen has as many balls to a row, and
    /// more pixels to each.
    static constexpr float LEAST_HEIGHT_SHARE = 12.f / 360;
    /// After it springs up, a number is at rest at its size.
    static constexpr double SPRUNG = 0.75;
    static constexpr double STEP = 0.05;

    // The fixture has started the game already, though no frame has run yet.
    ReadsTheScores() { Do(SizeCommand(GetParam())); }

    struct Seen
    {
        std::size_t numbers = 0;
        /// Of those, seen at rest.
        std::size_t atRest = 0;
    };

    /// Follows every number that comes up within that long. Each stands, from the moment it springs up until it floats
    /// away, clear of the others that stand, of the status bar and of the screen's sides, and at rest at least
    /// `LEAST_HEIGHT_SHARE` of the board's width high. With `rising`, it keeps clear of the bar until it has faded.
    Seen WatchTheNumbers(double seconds, bool rising)
    {
        const Rect bar = UiRect::Of(TheBoard().display->boardStatusBar->Owner()).WorldRect();
        const Rect view = Camera::MainView();
        const float leastHeight = LEAST_HEIGHT_SHARE * FloatingScore::Stage().Size().x;
        struct Drawn
        {
            float y;
            double since;
            bool rested = false;
        };
        std::map<const FloatingScore*, Drawn> drawn;
        // Those already up are in the middle of their way.
        std::set<const FloatingScore*> alreadyUp;
        for (const FloatingScore* number : Scenes::FindAll<FloatingScore>())
            if (number->textMesh->Alpha() > 0)
                alreadyUp.insert(number);
        Seen seen;
        for (double moment = 0; moment < seconds; moment += STEP, Do(fmt::format("wait {}", STEP)))
        {
            std::vector<const WorldText*> standing;
            for (const FloatingScore* number : Scenes::FindAll<FloatingScore>())
            {
                const WorldText& text = *number->textMesh;
                const Rect bounds = text.WorldBounds();
                if (text.Alpha() == 0 || bounds.Size().y == 0)
                {
                    drawn.erase(number);
                    alreadyUp.erase(number);
                    continue;
                }
                if (alreadyUp.contains(number))
                    continue;
                const auto [first, isNew] = drawn.try_emplace(number, Drawn{number->Owner().Position().y, moment});
                seen.numbers += isNew;
                const std::string where = fmt::format("{} at {:.2f} s", text.Text(), moment);
                EXPECT_TRUE(view.min.x <= bounds.min.x && bounds.max.x <= view.max.x) << where << " is cut off";
                if (number->Owner().Position().y != first->second.y)
                {
                    EXPECT_TRUE(!rising || !bounds.Overlaps(bar)) << where << " floats under the bar";
                    continue;
                }
                EXPECT_FALSE(bounds.Overlaps(bar)) << where << " stands under the bar";
                if (moment - first->second.since >= SPRUNG)
                {
                    EXPECT_GE(bounds.Size().y, leastHeight) << where;
                    seen.atRest += !std::exchange(first->second.rested, true);
                }
                for (const WorldText* other : standing)
                    EXPECT_FALSE(bounds.Overlaps(other->WorldBounds())) << where << " runs into " << other->Text();
                standing.push_back(&text);
            }
        }
        return seen;
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, ReadsTheScores,
                         testing::Values(Vec2{360, 640}, Vec2{540, 960}, Vec2{768, 1024}, Vec2{540, 1260},
                                         Vec2{1080, 1920}),
                         [](const auto& info) { return fmt::format("{}x{}", int(info.param.x), int(info.param.y)); });

/// A board whose greens pop first, so that the next shot scores double; then a shot into that cell of it.
struct Shot
{
    std::string_view picture;
    std::string_view queue;
    std::pair<int, int> greens;
    std::pair<int, int> into;
    std::size_t numbers;
};

// Five babies side by side under the bar, each worth 1020, with the blue ball's 20 beneath: each big number keeps its
// size, out of its neighbours' way. Then three rows of reds with two babies among them, where every number has
// neighbours all round, and those that pop first must leave room for those still to come.
const Shot SHOTS[] = {{R"(Bs Bs Bs Bs Bs .  .  .  G  G  G
                            .  .  .  .  .  .  .  .  .  .)",
                       "GB",
                       {1, 8},
                       {1, 2},
                       6},
                      {R"(.  .  R  R  R  .  R  R  R  G  G
                            .  R  R  Rs R  R  Rs R  R  .
                          .  R  R  R  R  R  R  R  R  R  .
                            .  .  .  .  .  .  .  .  .  .)",
                       "GR",
                       {1, 9},
                       {3, 4},
                       24}};

TEST_P(ReadsTheScores, OfOneShotOfBabiesEachApartAndAllReadable)
{
    for (const Shot& shot : SHOTS)
    {
        SCOPED_TRACE(shot.picture);
        Open(Draw(shot.picture, shot.queue));
        ShootInto(Cell(shot.greens.first, shot.greens.second));
        Do("wait 2.5");

        LaunchInto(Cell(shot.into.first, shot.into.second));
        const Seen seen = WatchTheNumbers(4, false);
        EXPECT_EQ(seen.numbers, shot.numbers) << "one a ball";
        EXPECT_EQ(seen.atRest, seen.numbers);
    }
}

// The level opens on another shape, and the window takes this one between the two shots.
TEST_P(ReadsTheScores, OfOneShotOfBabiesAfterTheWindowChangedItsShape)
{
    const Vec2 other = GetParam() == Vec2{540, 1260} ? Vec2{768, 1024} : Vec2{540, 1260};
    const Shot& shot = SHOTS[1];
    Do(SizeCommand(other));
    Open(Draw(shot.picture, shot.queue));
    ShootInto(Cell(shot.greens.first, shot.greens.second));
    Do(SizeCommand(GetParam()));
    Do("wait 2.5");

    LaunchInto(Cell(shot.into.first, shot.into.second));
    const Seen seen = WatchTheNumbers(4, false);
    EXPECT_EQ(seen.numbers, shot.numbers) << "one a ball";
    EXPECT_EQ(seen.atRest, seen.numbers);
}

// Twenty of the 29 shots left fly up and pop, while the winning shot's numbers still stand.
TEST_P(ReadsTheScores, OfOneWinEachApartAndClearOfTheBarUntilItHasFaded)
{
    Load(OneShotWins(30));
    Do("until aiming");
    LaunchInto(WinningCell());
    Player().Until("the win", [] { return GameManager::s_Instance->State() == GameState::Win; });
    const Seen seen = WatchTheNumbers(4.5, true);
    EXPECT_GE(seen.numbers, std::size_t(Cannon::AmmoCleaner::MOST_BALLS_FLOWN));
    EXPECT_EQ(seen.atRest, seen.numbers);
}

} // namespace
} // namespace Lumo
