#include "board/balls/quest/RescueCharacter.h"
#include "board/balls/quest/RescueCharacterSpawner.h"
#include "cannon/CatAnimation.h"
#include "combo/ComboCharacterAnimation.h"
#include "combo/ComboCharacterDisplay.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "scenario/BoardScenario.h"

namespace Lumo
{
namespace
{

struct Crowd
{
    Vec2 window;
    int babies;
};

/// What the friends' row is made of, and the babies, where they are drawn.
struct Meadow
{
    std::vector<Rect> company;
    std::vector<Rect> babies;
};

Meadow LookAtTheMeadow()
{
    Meadow meadow;
    for (const Combo::ComboCharacterDisplay* friendly : Scenes::FindAll<Combo::ComboCharacterDisplay>())
        meadow.company.push_back(friendly->animation->skeleton->WorldBounds());
    meadow.company.push_back(Scenes::Find<Cannon::CatAnimation>()->skeleton->WorldBounds());
    for (const RescueCharacter* baby : Scenes::Find<Board::BoardManager>()->characterSpawner->rescueCharacterList)
        meadow.babies.push_back(baby->characterAnimation->WorldBounds());
    return meadow;
}

class FreesBabies : public BoardScenario
{
protected:
    /// A level in which one shot frees that many babies of all kinds, and leaves a shot.
    static LevelData Babies(int count)
    {
        constexpr const char* KINDS[] = {"Rs", "Rb", "Rp", "Rq"};
        std::string picture = "R R R R R R R R R R R";
        for (int row = 1, baby = 0; baby < count; ++row)
        {
            picture += '\n';
            for (int word = 0; word < 11 - row % 2; ++word, ++baby)
                picture += fmt::format("{} ", baby < count ? KINDS[baby % 4] : ".");
        }
        LevelData level = Draw(picture, "R");
        level.availableBallAmount = 2;
        level.targetBallAmount = count + 1;
        return level;
    }

    /// Frees them, gives up, and waits until they have landed.
    void FreeThem(int count)
    {
        SkipTheBagsLesson();
        Open(Babies(count));
        // Into the cell that follows the last of them.
        int row = 1;
        for (; count >= 11 - row % 2; ++row)
            count -= 11 - row % 2;
        LaunchInto(Cell(row, count));
        OpenPopup("Quit Level", "Quit Ingame Popup");
        OpenPopup("Quit", "Lose Popup");
        Player().Until("the babies to land", [] {
            return std::ranges::all_of(Spawner().rescueCharacterList, [](const RescueCharacter* baby) {
                return baby->Owner().LocalPosition() == baby->GroundPoint();
            });
        });
    }

    static const RescueCharacterSpawner& Spawner() { return *TheBoard().characterSpawner; }
};

class SeesTheBabies : public FreesBabies, public testing::WithParamInterface<Crowd>
{
protected:
    SeesTheBabies() { options.size = GetParam().window; }
};

// However many there are, they stand on the grass clear of the cat and its friends, and in neat rows, hardly hiding
// one another, and all of them in sight.
TEST_P(SeesTheBabies, StandClearOfTheCatItsFriendsAndOneAnother)
{
    FreeThem(GetParam().babies);
    const Meadow meadow = LookAtTheMeadow();
    ASSERT_EQ(std::ssize(meadow.babies), GetParam().babies);

    const Rect view = Camera::MainView();
    for (const Rect& baby : meadow.babies)
    {
        EXPECT_GE(baby.min.x, view.min.x);
        EXPECT_LE(baby.max.x, view.max.x);
        for (const Rect& other : meadow.company)
            EXPECT_LT(baby.Intersection(other).Area(), 0.05f * baby.Area());
        // Those nearer the front cover its feet.
        float hidden = 0;
        for (const Rect& other : meadow.babies)
            if (other.min.y < baby.min.y - 0.01f)
                hidden += baby.Intersection(other).Area();
        EXPECT_LT(hidden, 0.25f * baby.Area());
    }
}

INSTANTIATE_TEST_SUITE_P(SeesTheBabies, SeesTheBabies,
                         testing::Values(Crowd{{540, 960}, 1}, Crowd{{540, 960}, 7}, Crowd{{540, 960}, 12},
                                         Crowd{{540, 960}, 26}, Crowd{{768, 1024}, 7}, Crowd{{768, 1024}, 26},
                                         Crowd{{540, 1260}, 3}, Crowd{{540, 1260}, 7}, Crowd{{540, 1260}, 15},
                                         Crowd{{540, 1260}, 26}),
                         [](const auto& info) {
                             return fmt::format("{}x{}_{}", info.param.window.x, info.param.window.y,
                                                info.param.babies);
                         });

class BabiesFollowTheWindow : public FreesBabies
{
protected:
    BabiesFollowTheWindow() { options.size = {768, 1024}; }
};

// They stand where they would have, had the level started at the new shape.
TEST_F(BabiesFollowTheWindow, AndStandAsIfTheLevelHadStartedAtTheNewShape)
{
    constexpr int BABIES = 7;
    const auto look = [] {
        std::vector<Rect> seen;
        for (const RescueCharacter* baby : Spawner().rescueCharacterList)
        {
            const Object& object = baby->Owner();
            seen.push_back(
                {Camera::WorldToScreen(object.Position()), Camera::WorldToScreen(object.Position() + object.Scale())});
        }
        std::ranges::sort(seen, {}, [](const Rect& place) { return std::pair{place.min.x, place.min.y}; });
        return seen;
    };
    FreeThem(BABIES);
    Do("size 540 1260");
    Do("wait 0.5");
    const std::vector<Rect> resized = look();

    FreeThem(BABIES);
    const std::vector<Rect> fresh = look();
    ASSERT_EQ(resized.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i)
    {
        EXPECT_NEAR(resized[i].min.x, fresh[i].min.x, 1) << i;
        EXPECT_NEAR(resized[i].min.y, fresh[i].min.y, 1) << i;
        EXPECT_NEAR(resized[i].Size().x, fresh[i].Size().x, 1) << i;
    }
}

} // namespace
} // namespace Lumo
