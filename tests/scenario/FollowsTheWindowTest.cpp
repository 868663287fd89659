#include "board/BoardLogic.h"
#include "board/balls/BaseBallView.h"
#include "core/SceneNames.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "map/terrain/BaseLevelNode.h"
#include "scenario/ScenarioTest.h"

#include <map>

namespace Lumo
{
namespace
{

/// Two window shapes, as "size" takes them.
struct Shapes
{
    Vec2 first;
    Vec2 then;
};

std::string SizeCommand(Vec2 pixels)
{
    return fmt::format("size {} {}", pixels.x, pixels.y);
}

Rect OnScreen(const Rect& world)
{
    return {Camera::WorldToScreen(world.min), Camera::WorldToScreen(world.max)};
}

/// Where things are on the screen, and how large, by name.
using Seen = std::map<std::string, Rect>;

void ExpectSameLook(const Seen& resized, const Seen& fresh, bool sameHeights = true)
{
    constexpr float PIXEL = 1.5f;
    ASSERT_FALSE(fresh.empty());
    for (const auto& [name, place] : fresh)
    {
        const auto found = resized.find(name);
        ASSERT_NE(found, resized.end()) << name << " is not seen after the resize";
        const Rect& seen = found->second;
        EXPECT_NEAR(seen.Center().x, place.Center().x, PIXEL) << name;
        EXPECT_NEAR(seen.Size().x, place.Size().x, PIXEL) << name;
        if (sameHeights)
        {
            EXPECT_NEAR(seen.Center().y, place.Center().y, PIXEL) << name;
            EXPECT_NEAR(seen.Size().y, place.Size().y, PIXEL) << name;
        }
    }
}

class FollowsTheWindow : public ScenarioTest, public testing::WithParamInterface<Shapes>
{
protected:
    FollowsTheWindow() { options.size = GetParam().first; }

    /// The board's balls by cell, the cannon's side and the friends by it.
    static Seen LookAtTheLevel()
    {
        Seen seen;
        for (const BaseBallView* ball : Scenes::Find<BoardLogic>()->BallViews())
            seen[fmt::format("ball {}", ball->Cell())] =
                OnScreen(Rect::FromCenter(ball->Owner().Position(), ball->body->Scale()));
        for (const char* name : {"Cat", "Ammo Box", "Bear", "Frog", "Rabbit", "Woodpeaker"})
            if (const Object* object = Scenes::FindByName(name))
                seen[name] = OnScreen(Rect::FromCenter(object->Position(), object->Scale()));
        return seen;
    }

    /// Whoever has beaten the wolf stands with him on the hill, under the score.
    static Seen LookAtTheWinScene()
    {
        Seen seen;
        for (const char* name : {"Cast", "Score Panel"})
            if (const Object* object = Scenes::FindByName(name))
                seen[name] = OnScreen(Rect::FromCenter(object->Position(), object->Scale()));
        return seen;
    }

    /// The nodes, which stand where the player left the camera.
    static Seen LookAtTheMap()
    {
        Seen seen;
        for (const BaseLevelNode* node : Scenes::FindAll<BaseLevelNode>())
            if (node->LevelId() >= 1)
                seen[fmt::format("node {}", node->LevelId())] = OnScreen(node->Bounds());
        return seen;
    }

    /// And the interface, which any scene has.
    Seen LookAtTheButtons()
    {
        Seen seen;
        for (const Json& button : State()["buttons"].Items())
            seen[button["name"].Text()] =
                Rect::FromCenter({float(button["x"].Int()), float(button["y"].Int())}, {0, 0});
        return seen;
    }
};

INSTANTIATE_TEST_SUITE_P(, FollowsTheWindow,
                         testing::Values(Shapes{{768, 1024}, {540, 1260}}, Shapes{{540, 1260}, {768, 1024}},
                                         Shapes{{540, 960}, {540, 1260}}),
                         [](const auto& info) {
                             const Shapes& shapes = info.param;
                             return fmt::format("{}x{}To{}x{}", shapes.first.x, shapes.first.y, shapes.then.x,
                                                shapes.then.y);
                         });

TEST_P(FollowsTheWindow, ALevelLooksAsIfItHadStartedAtTheNewShape)
{
    Do("level 20");
    Do("until aiming");
    Do(SizeCommand(GetParam().then));
    Do("wait 0.5");
    const Seen resized = LookAtTheLevel();
    const Seen resizedButtons = LookAtTheButtons();

    Do("level 20");
    Do("until aiming");
    ExpectSameLook(resized, LookAtTheLevel());
    ExpectSameLook(resizedButtons, LookAtTheButtons());
}

TEST_P(FollowsTheWindow, TheWinSceneLooksAsIfItHadStartedAtTheNewShape)
{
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
    ExpectSameLook(resized, LookAtTheMap(), false);
    ExpectSameLook(resizedButtons, LookAtTheButtons());
}

} // namespace
} // namespace Lumo
