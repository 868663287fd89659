/*
 * Checks that a scene resized while open ends up looking like the same scene opened at that size.
 * Each test opens a scene at the first shape, resizes it to the second, records the named
 * rectangles on the screen, reopens the scene with the window still at the new shape, and compares
 * the two records. Records are maps from a name to a rectangle in screen pixels, so the comparison
 * pairs things by name and not by order. The shot test differs: it follows a single ball through a
 * resize and checks that the board stays between the sides of the view.
 */
#include "board/BoardLogic.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "cannon/CannonManager.h"
#include "cannon/CannonShooting.h"
#include "core/Const.h"
#include "core/SceneNames.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "event_screens/EventScenario.h"
#include "map/terrain/BaseLevelNode.h"
#include "scenario/LevelScenario.h"

#include <map>

namespace Lumo
{
namespace
{

/// Two window shapes, as "size" takes them.
struct Shapes
{
    // The fixture's constructor applies `first` before a test body runs; `then` is the shape that
    // the body changes to.
    Vec2 first;
    Vec2 then;
};

std::string SizeCommand(Vec2 pixels)
{
    return fmt::format("size {} {}", pixels.x, pixels.y);
}

Rect OnScreen(const Rect& world)
{
    // The two corners are converted separately and not put in order again, so a flipped axis would
    // give a negative size. That does no harm to the comparisons, as both records are made the
    // same way.
    return {Camera::WorldToScreen(world.min), Camera::WorldToScreen(world.max)};
}

/// Where things are on the screen, and how large, by name.
using Seen = std::map<std::string, Rect>;

// The loop runs over `fresh`, so a thing seen only after the resize goes unnoticed here; a caller
// that minds has to compare the sizes as well. A missing name ends this helper through ASSERT, but
// the calling test goes on.
void ExpectSameLook(const Seen& resized, const Seen& fresh, bool sameHeights = true)
{
    constexpr float PIXEL = 1.5f;
    // With nothing in `fresh` the loop would check nothing and the test would pass.
    ASSERT_FALSE(fresh.empty());
    for (const auto& [name, place] : fresh)
    {
        const auto found = resized.find(name);
        ASSERT_NE(found, resized.end()) << name << " is not seen after the resize";
        const Rect& seen = found->second;
        EXPECT_NEAR(seen.Center().x, place.Center().x, PIXEL) << name;
        EXPECT_NEAR(seen.Size().x, place.Size().x, PIXEL) << name;
        // Maps turn this off, because there the vertical place depends on the camera and not on
        // the window alone.
        if (sameHeights)
        {
            EXPECT_NEAR(seen.Center().y, place.Center().y, PIXEL) << name;
            EXPECT_NEAR(seen.Size().y, place.Size().y, PIXEL) << name;
        }
    }
}

/// And the interface, which any scene has.
Seen ButtonsIn(const Json& state)
{
    // The rectangles have no size, so for buttons only the centres are really compared. Buttons
    // that share a name fall on one key, and the last of them stays.
    Seen seen;
    for (const Json& button : state["buttons"].Items())
        seen[button["name"].Text()] = Rect::FromCenter({float(button["x"].Int()), float(button["y"].Int())}, {0, 0});
    return seen;
}

/// Where the objects of those names are, and how large, by their scale.
Seen LookAt(std::initializer_list<const char*> names)
{
    Seen seen;
    // A name that is not in the scene is left out without a failure. If it is absent from the
    // fresh record too, it is simply not compared.
    for (const char* name : names)
        if (const Object* object = Scenes::FindByName(name))
            seen[name] = OnScreen(Rect::FromCenter(object->Position(), object->Scale()));
    return seen;
}

/// The nodes of a map, which stand where the player left the camera.
Seen LookAtTheMap()
{
    Seen seen;
    // Nodes with a level id below 1 are passed over; the others are keyed by level, so the order
    // in which they are found does not matter.
    for (const BaseLevelNode* node : Scenes::FindAll<BaseLevelNode>())
        if (node->LevelId() >= 1)
            seen[fmt::format("node {}", node->LevelId())] = OnScreen(node->Bounds());
    return seen;
}

std::string ParamName(const testing::TestParamInfo<Shapes>& info)
{
    const Shapes& shapes = info.param;
    // The first pair gives "768x1024To540x1260". GoogleTest takes only letters, digits and
    // underscores in such names, so the shapes have to be whole numbers of pixels.
    return fmt::format("{}x{}To{}x{}", shapes.first.x, shapes.first.y, shapes.then.x, shapes.then.y);
}

// The pairs go from a wide shape to a narrow one, back again, and from 540x960 to 540x1260, where
// only the height changes.
const auto SHAPES = testing::Values(Shapes{{768, 1024}, {540, 1260}}, Shapes{{540, 1260}, {768, 1024}},
                                    Shapes{{540, 960}, {540, 1260}});

class FollowsTheWindow : public LevelScenario, public testing::WithParamInterface<Shapes>
{
protected:
    // The fixture has started the game already, though no frame has run yet.
    FollowsTheWindow() { Do(SizeCommand(GetParam().first)); }

    /// The board's balls by cell, the cannon's side and the friends by it.
    static Seen LookAtTheLevel()
    {
        // The friends and the balls share one map, and the "ball " prefix with the cell number
        // keeps their keys apart. A ball's place comes from its owner object, but its size from
        // the scale of its body.
        Seen seen = LookAt({"Cat", "Ammo Box", "Bear", "Frog", "Rabbit", "Woodpeaker"});
        for (const BaseBallView* ball : Scenes::Find<BoardLogic>()->BallViews())
            seen[fmt::format("ball {}", ball->Cell())] =
                OnScreen(Rect::FromCenter(ball->Owner().Position(), ball->body->Scale()));
        return seen;
    }

    /// Whoever has beaten the wolf stands with him on the hill, under the score.
    static Seen LookAtTheWinScene() { return LookAt({"Cast", "Score Panel"}); }

    Seen LookAtTheButtons() { return ButtonsIn(State()); }
};

INSTANTIATE_TEST_SUITE_P(, FollowsTheWindow, SHAPES, ParamName);

TEST_P(FollowsTheWindow, ALevelLooksAsIfItHadStartedAtTheNewShape)
{
    Do("level 20");
    Do("until aiming");
    Do(SizeCommand(GetParam().then));
    Do("wait 0.5");
    const Seen resized = LookAtTheLevel();
    const Seen resizedButtons = LookAtTheButtons();

    // The window keeps the second shape, so starting the same level again gives the picture to
    // compare with. Both records are taken while aiming, before any shot has changed the board.
    Do("level 20");
    Do("until aiming");
    ExpectSameLook(resized, LookAtTheLevel());
    ExpectSameLook(resizedButtons, LookAtTheButtons());
}

/// A ball in flight lands first; behind a popup the board is at rest, and does not wait for the popup to close.
TEST_P(FollowsTheWindow, ALevelBehindItsPopupsLooksAsIfItHadStartedAtTheNewShape)
{
    // The shape goes first, then, first, then, first, then. Each record is held until a fresh
    // level has been opened at the shape it was taken at: `paused` and `lost` are compared at
    // `first`, `landed` and `outOfMoves` at `then`.
    const Shapes shapes = GetParam();
    // The resize must come while the popup is up, and the popup is checked again afterwards: had
    // it closed, the board could have been laid out by an ordinary turn and the record would prove
    // nothing.
    const auto resizeBehind = [this](std::string_view popup, Vec2 shape) {
        Do(fmt::format("until popup {}", popup));
        Do(SizeCommand(shape));
        Do("wait 0.5");
        EXPECT_EQ(State()["popup"].Text(), popup);
        return LookAtTheLevel();
    };
    // Two shots are needed here: the first is in the air during the resize, and the second keeps
    // the level from running out of moves before the quit popup is opened.
    Open(Hopeless(2));
    Launch(90);
    Do(SizeCommand(shapes.then));
    FinishTurn();
    const Seen landed = LookAtTheLevel();
    Do("press Quit Level");
    const Seen paused = resizeBehind("Quit Ingame Popup", shapes.first);

    Open(Hopeless(1));
    // The played board may hold a ball that the fresh one lacks. `ExpectSameLook` asks only for
    // what the fresh board has, so that ball does not disturb the comparison.
    ExpectSameLook(paused, LookAtTheLevel());
    // This was the only shot, so the miss brings up the popup that `resizeBehind` waits for next.
    Miss();
    const Seen outOfMoves = resizeBehind("OutOfMove Popup", shapes.then);
    Do("press Close");
    const Seen lost = resizeBehind("Lose Popup", shapes.first);

    Open(Hopeless(1));
    ExpectSameLook(lost, LookAtTheLevel());
    Do(SizeCommand(shapes.then));
    Open(Hopeless(1));
    ExpectSameLook(landed, LookAtTheLevel());
    ExpectSameLook(outOfMoves, LookAtTheLevel());
}

/// A shot takes the board's new shape with it, from the moment it is let go: the board is not cut by the screen's
/// sides while the ball flies, and the ball leaves the cat's paw as soon as ever.
TEST_P(FollowsTheWindow, AShotInTheAirGoesAlongWithTheNewShape)
{
    // The cat's throw takes half a second.
    constexpr double OUT_OF_THE_PAW = 0.6;
    // Only balls whose parent is the board's container are checked, so a ball held elsewhere, such
    // as in the paw, is passed over. The margin of 0.01 world units absorbs rounding.
    const auto expectWithinTheSides = [](std::string_view when) {
        const Rect view = Camera::MainView();
        const Object* container = BoardSpawner::Instance().ballContainer;
        for (const BaseBallView* ball : Scenes::Find<BoardLogic>()->BallViews())
            if (ball->Owner().Parent() == container)
            {
                const Rect drawn = Rect::FromCenter(ball->Owner().Position(), ball->body->Scale());
                EXPECT_TRUE(view.min.x - 0.01f <= drawn.min.x && drawn.max.x <= view.max.x + 0.01f)
                    << "ball " << ball->Cell() << " is cut by a side " << when;
            }
    };
    // Both moments fall within the half second of the throw: one right at the release, the other
    // 0.3 s into it.
    for (const float flown : {0.f, 0.3f})
    {
        SCOPED_TRACE(fmt::format("resized {} s after the release", flown));
        Do(SizeCommand(GetParam().first));
        Do("level 20");
        Do("until aiming");
        Launch(60);
        // The reference is used until the loop below ends, so the ball must still exist by then;
        // `FinishTurn` comes only after its last use.
        const BaseBallView& shot = *TheBoard().cannon->shooting->JustShootedBalls().front();
        const Vec2 paw = shot.Owner().Position();
        if (flown > 0)
            Do(fmt::format("wait {}", flown));
        Do(SizeCommand(GetParam().then));
        expectWithinTheSides("in the frame after the resize");

        // `left` counts the seconds since the release, so it starts at the time already waited. At
        // 1/60 s a step, that leaves about 36 steps for 0 and about 18 for 0.3.
        double left = flown;
        // The width is read after the resize, so the distance the ball has to cover is one column
        // of the new layout.
        const float ballWidth = BoardScaler::Instance().GetColumnWidth();
        for (; left < OUT_OF_THE_PAW && Distance(shot.Owner().Position(), paw) < ballWidth; left += 1. / 60)
            Player().Step();
        // The loop also stops when time runs out, and then `left` has reached the limit; this line
        // tells the two endings apart.
        EXPECT_LT(left, OUT_OF_THE_PAW) << "the ball is still in the cat's paw";
        expectWithinTheSides("while the ball flies");
        FinishTurn();
        expectWithinTheSides("after the turn");
        ExpectBoardInOrder();
    }
}

TEST_P(FollowsTheWindow, TheWinSceneLooksAsIfItHadStartedAtTheNewShape)
{
    // Runs once for each shape. The 7 seconds after the scene change are the same both times, so
    // the two records show the same moment of the scene.
    const auto win = [this] {
        Do("autoplay");
        Do("until scene GameComplete");
        Do("wait 7");
    };
    Do("level 20");
    win();
    Do(SizeCommand(GetParam().then));
    Do("wait 0.5");
    const Seen resized = LookAtTheWinScene();
    const Seen resizedButtons = LookAtTheButtons();

    // Replay starts the level again with the window already at the new shape, so the second win
    // scene is built at that shape from the beginning.
    Do("press Replay");
    Do("until scene GamePlay");
    win();
    ExpectSameLook(resized, LookAtTheWinScene());
    ExpectSameLook(resizedButtons, LookAtTheButtons());
}

TEST_P(FollowsTheWindow, TheMapLooksAsIfItHadStartedAtTheNewShape)
{
    Do(fmt::format("scene {}", SceneNames::MAP));
    Do(fmt::format("until scene {}", SceneNames::MAP));
    Do("wait 2");
    Do(SizeCommand(GetParam().then));
    Do("wait 0.5");
    const Seen resized = LookAtTheMap();
    const Seen resizedButtons = LookAtTheButtons();

    Do(fmt::format("scene {}", SceneNames::MAP));
    Do(fmt::format("until scene {}", SceneNames::MAP));
    Do("wait 2");
    // Only the horizontal places and widths are compared, since the nodes' heights depend on where
    // the camera stands.
    ExpectSameLook(resized, LookAtTheMap(), false);
    ExpectSameLook(resizedButtons, LookAtTheButtons());
}

/// The scenes around the levels, each opened twice: resized after it has been opened, and opened at the new shape.
class FollowsTheWindowOffTheLevel : public EventScenario, public testing::WithParamInterface<Shapes>
{
protected:
    FollowsTheWindowOffTheLevel() { Do(SizeCommand(GetParam().first)); }

    // `open` is called twice, the second time from the scene it has itself opened, so it must work
    // from there too and wait until the scene is ready to be looked at. `look` has to find
    // something, as an empty fresh record fails.
    void ExpectToFollow(const std::function<void()>& open, const std::function<Seen()>& look, bool sameHeights = true)
    {
        open();
        Do(SizeCommand(GetParam().then));
        Do("wait 0.5");
        const Seen resized = look();
        const Seen resizedButtons = ButtonsIn(State());

        open();
        ExpectSameLook(resized, look(), sameHeights);
        const Seen buttons = ButtonsIn(State());
        // The comparison below does not see buttons that exist only after the resize; the equal
        // counts catch them.
        EXPECT_EQ(resizedButtons.size(), buttons.size());
        // A scene may have no buttons at all, and `ExpectSameLook` would fail on an empty record.
        if (!buttons.empty())
            ExpectSameLook(resizedButtons, buttons);
    }

    /// The stage and the actors that stand still on it.
    static Seen LookAtTheStage() { return LookAt({"Stage", "cat", "logo"}); }
};

INSTANTIATE_TEST_SUITE_P(, FollowsTheWindowOffTheLevel, SHAPES, ParamName);

TEST_P(FollowsTheWindowOffTheLevel, Home)
{
    ExpectToFollow(
        [this] {
            Do(fmt::format("scene {}", SceneNames::HOME));
            Do("until text Play");
        },
        LookAtTheStage);
}

TEST_P(FollowsTheWindowOffTheLevel, TheStory)
{
    ExpectToFollow(
        [this] {
            Do(fmt::format("scene {}", SceneNames::STORY));
            Do(fmt::format("until scene {}", SceneNames::STORY));
            Do("wait 1");
        },
        LookAtTheStage);
}

TEST_P(FollowsTheWindowOffTheLevel, ASideMap)
{
    Schedule({R"("name": "treasure_hunt", "duration": 9000, "level_start": "900", "data_prefix": "side",
                 "condition": [{"time": "10"}])"});
    data.Write("levels_info_treasure_hunt.json", R"({"levels": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})");
    VisitMap();
    // The first visit goes by way of the event's popup on the main map; only after that does
    // `open` go to the scene directly.
    Do("press Play");
    Do("until scene Dungeon");
    ExpectToFollow(
        [this] {
            Do("scene Dungeon");
            AwaitMap("Dungeon");
        },
        LookAtTheMap, false);
}

TEST_P(FollowsTheWindowOffTheLevel, TheEventList)
{
    Schedule({R"("name": "hot_streak", "duration": -1, "level_start": "900", "condition": [{"time": "1"}])",
              R"("name": "level_rush", "duration": 3600, "level_start": "904", "condition": [{"time": "3"}])",
              R"("name": "save_babies", "duration": 3600, "level_start": "905")"});
    ExpectToFollow(
        [this] {
            VisitMap();
            // Popups that greet the player on the map are cleared first, so that the press on
            // "Events" reaches its button.
            DismissAll();
            OpenPopup("Events", Const::POPUP_EVENT_CONTAINER);
            Do("wait 1");
        },
        [] {
            // Both lookups are dereferenced at once, so the popup must be open when this runs;
            // `open` sees to that.
            const Object& list = *Scenes::FindByName(Const::POPUP_EVENT_CONTAINER);
            Seen seen;
            seen["the list"] = OnScreen(UiRect::Of(*list.Find("Content")).WorldRect());
            return seen;
        });
}

} // namespace
} // namespace Lumo
