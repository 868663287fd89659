#include "board/BoardScaler.h"
#include "board/balls/BaseBallView.h"
#include "cannon/ammo/AmmoCleaner.h"
#include "combo/ComboKind.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "level/GameManager.h"
#include "level/effects/FloatingScore.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/BoardStatusBar.h"
#include "scenario/LevelScenario.h"
#include "shell/TempFolder.h"
#include "support/Snapshot.h"

#include <cmath>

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

    /// A shape far from this one, to change from.
    Vec2 OtherShape() const { return GetParam() == Vec2{540, 1260} ? Vec2{768, 1024} : Vec2{540, 1260}; }

    struct Seen
    {
        std::size_t numbers = 0;
        /// Of those, seen at rest.
        std::size_t atRest = 0;
        /// The heights at rest of the shortest and of the tallest, by the number's text.
        std::map<std::string, std::pair<float, float>> heights;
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
                    const float height = bounds.Size().y;
                    const auto [range, isFirst] = seen.heights.try_emplace(text.Text(), height, height);
                    range->second = {std::min(range->second.first, height), std::max(range->second.second, height)};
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
    /// Its babies have balls all round, and their points are as big as any ball's.
    bool amongBalls;
};

// Five babies side by side under the bar, each worth 1020, with the blue ball's 20 beneath: each big number keeps its
// size, out of its neighbours' way. Then three rows of reds with two babies among them, where every number has
// neighbours all round, and those that pop first must leave room for those still to come.
const Shot SHOTS[] = {{R"(Bs Bs Bs Bs Bs .  .  .  G  G  G
                            .  .  .  .  .  .  .  .  .  .)",
                       "GB",
                       {1, 8},
                       {1, 2},
                       6,
                       false},
                      {R"(.  .  R  R  R  .  R  R  R  G  G
                            .  R  R  Rs R  R  Rs R  R  .
                          .  R  R  R  R  R  R  R  R  R  .
                            .  .  .  .  .  .  .  .  .  .)",
                       "GR",
                       {1, 9},
                       {3, 4},
                       24,
                       true}};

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
        if (shot.amongBalls)
            EXPECT_GE(seen.heights.at("1020").first, seen.heights.at("20").second * 0.99f)
                << "a freed baby's points are smaller than a ball's";
    }
}

// The level opens on another shape, and the window takes this one between the two shots.
TEST_P(ReadsTheScores, OfOneShotOfBabiesAfterTheWindowChangedItsShape)
{
    const Shot& shot = SHOTS[1];
    Do(SizeCommand(OtherShape()));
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
    // The second time the level opens on another shape, and the window takes this one as the winning shot flies.
    for (const bool resized : {false, true})
    {
        SCOPED_TRACE(resized ? "after a resize" : "at its shape");
        if (resized)
            Do(SizeCommand(OtherShape()));
        Load(OneShotWins(30));
        Do("until aiming");
        LaunchInto(WinningCell());
        if (resized)
            Do(SizeCommand(GetParam()));
        Player().Until("the win", [] { return GameManager::s_Instance->State() == GameState::Win; });
        const Seen seen = WatchTheNumbers(4.5, true);
        EXPECT_GE(seen.numbers, std::size_t(Cannon::AmmoCleaner::MOST_BALLS_FLOWN));
        EXPECT_EQ(seen.atRest, seen.numbers);
    }
}

/// As the eye weighs a colour's light, from 0 for black to 1 for white.
float Luminance(Color color)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// From 1 for the same light to 21 for black on white; text on a ground reads from 3.
float Contrast(Color one, Color other)
{
    const auto [darker, lighter] = std::minmax(Luminance(one), Luminance(other));
    return (lighter + 0.05f) / (darker + 0.05f);
}

// A number of each colour may stand over a ball of any colour, or over the food that flies out of it. Where the ball
// is light, the number's dark outline tells it apart; where the ball is dark, its light fill does.
TEST_P(ReadsTheScores, OfEveryColourOverEveryBallAndTheFoodThatItFeeds)
{
    constexpr float READS = 3;
    Open(Draw(R"(B B B B B B B B B B B
                  G G G G G G G G G G
                 O O O O O O O O O O O
                  R R R R R R R R R R
                 V V V V V V V V V V V)"));
    std::map<std::string, std::vector<Rect>> things;
    for (const BaseBallView* ball : Logic().BallViews())
        things[fmt::format("ball of colour {}", ball->Subtype())].push_back(
            Rect::FromCenter(ball->Owner().Position(), Vec2{1, 1} * ball->Size().x * 0.7f));
    const float ballWidth = BoardScaler::Instance().GetColumnWidth();
    for (std::size_t i = 0; i < Combo::COMBO_KINDS.size(); ++i)
    {
        // As it flies out of a popped ball, twice its size, below the board.
        const Combo::ComboKind& kind = Combo::COMBO_KINDS[i];
        const Vec2 at{(float(i) - 1.5f) * 3 * ballWidth, -4};
        Object& food = Scenes::NewObject(kind.food);
        food.SetPosition(at);
        food.SetLocalScale(2);
        food.Add<Sprite>(kind.food, 100);
        things[kind.food].push_back(Rect::FromCenter(at, Vec2{1, 1} * ballWidth));
    }
    const TempFolder folder;
    Do(fmt::format("screenshot {}/seen.png", folder.Path()));
    const Snapshot seen = Snapshot::FromPng(folder.Path() + "/seen.png");
    ASSERT_GT(seen.width, 0);

    for (const auto& [thing, places] : things)
    {
        std::set<std::uint32_t> colours;
        for (const Rect& place : places)
        {
            const Rect pixels{Camera::WorldToScreen(place.min), Camera::WorldToScreen(place.max)};
            for (int y = int(pixels.min.y); y < int(pixels.max.y); ++y)
                for (int x = int(pixels.min.x); x < int(pixels.max.x); ++x)
                    colours.insert(seen.At(x, seen.height - 1 - y));
        }
        for (const FloatingScoreColorField& row : FloatingScoreColorConfigures::Get().floatingScoreColors)
        {
            const ScoreColor& ink = row.colorMaterial;
            const auto unread = std::ranges::count_if(colours, [&ink](std::uint32_t colour) {
                const Color ground = Color::Hex(colour);
                return std::max(Contrast(ink.fill, ground), Contrast(ink.outline, ground)) < READS;
            });
            EXPECT_EQ(unread, 0) << "a " << row.colorName << " number over a " << thing << " is lost on " << unread
                                 << " of its " << colours.size() << " colours";
        }
    }
}

} // namespace
} // namespace Lumo
