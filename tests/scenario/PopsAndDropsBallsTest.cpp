/*
 * Each test draws a small board, shoots into chosen cells and checks the score, the saved targets,
 * the balls left, the log or the popup; the last tests open levels with odd or unusable data. Even
 * rows have 11 cells and odd rows 10, set half a ball in, so a ball in cell (1, 4) touches (0, 4)
 * and (0, 5). A ball popped by a first shot is worth 10 points, which most of the expected scores
 * are built on.
 */
#include "board/BoardScaler.h"
#include "board/balls/BaseBallView.h"
#include "board/balls/quest/RescueCharacter.h"
#include "board/balls/quest/RescueCharacterSpawner.h"
#include "board/rules/LevelData.h"
#include "core/SceneNames.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "scenario/BoardScenario.h"

#include <gmock/gmock.h>

#include <climits>

namespace Lumo
{
namespace
{

using testing::ElementsAre;
using PlayerShoots = BoardScenario;

// The first shot pops three reds for 30, and the five blues that hung from them bring the other
// 300. The second pops three greens at 20 each, the highlighted 60, and the loose O brings 100
// more: 330 + 160 = 490.
TEST_F(PlayerShoots, TwoGoodShotsInARowAndTheSecondScoresMore)
{
    Open(Draw(R"(.  .  R  .  .  .  .  .  G  G  V
                   .  R  .  .  .  .  .  .  O  .
                 B  B  .  .  .  .  .  .  .  .  .
                   B  B  .  .  .  .  .  .  .  .
                 .  B  .  .  .  .  .  .  .  .  .)",
              "RG"));
    std::vector<float> highlights;
    Logic().OnShowHighlightScore.Subscribe(Player(), [&](float score, Vec2, float) { highlights.push_back(score); });

    ShootInto(Cell(0, 3));
    EXPECT_EQ(Score(), 330);
    EXPECT_THAT(highlights, ElementsAre());

    ShootInto(Cell(0, 7));
    EXPECT_EQ(Score(), 490);
    EXPECT_THAT(highlights, ElementsAre(60));
    EXPECT_EQ(Logic().GetCurrentGainedStars(), 3);
    ExpectBoardInOrder();
}

// Three reds pop for 30, and the ice beside them adds 10. The green under it does not pop: it
// stays in cell (0, 6) without a shield.
TEST_F(PlayerShoots, BesideIceAndThawsIt)
{
    Open(Draw(". . . . R R G:i . . . B", "R"));
    ShootInto(Cell(1, 4));
    EXPECT_EQ(Score(), 40);
    EXPECT_TRUE(
        Logic().BallAt(Cell(0, 6))->CompareTo(BallType::ColorBall, int(BallColorType::Green), ShieldType::None));
    ExpectBoardInOrder();
}

// Three reds, one of them locked, and two creepers make five tens. The creepers' balls stay on the
// board, so with the blue at the far end three are left.
TEST_F(PlayerShoots, AtALockAndFreesItsCreepers)
{
    Open(Draw(". . . . R R:k G:c B:c . . B", "R"));
    ShootInto(Cell(1, 4));
    EXPECT_EQ(Score(), 50);
    EXPECT_EQ(Logic().BallViews().size(), 3u);
    EXPECT_EQ(Logic().FindBottomBallByShield(ShieldType::Creeper), nullptr);
    ExpectBoardInOrder();
}

TEST_F(PlayerShoots, AtASheepWhichLandsBesideTheCannon)
{
    Open(Draw(". . . . R Rs . . . . B", "R"));
    ShootInto(Cell(1, 4));
    EXPECT_EQ(Score(), 530);
    EXPECT_EQ(Logic().TargetSavedAmount(), 1);

    // The sheep counts as saved before it has come down, so its height is read only after a wait.
    // The size is asserted first because the next check indexes the list.
    Do("wait 6");
    const auto& rescued = TheBoard().characterSpawner->rescueCharacterList;
    ASSERT_EQ(rescued.size(), 1u);
    EXPECT_NEAR(rescued[0]->Owner().Position().y, BoardScaler::Instance().GetCannonPositionY(), 3);
}

// The sheep hangs from the two reds and falls when they pop. Its 510 is 10 for the ball and 500
// for the sheep; doubled by the combo that this shot builds, it would be 1020.
TEST_F(PlayerShoots, SheepLooseWhichScoreWithTheComboFromBeforeTheShot)
{
    Open(Draw(". . . . R R . . . . B \n . . . . Gs . . . . .", "R"));
    ShootInto(Cell(1, 5));
    EXPECT_EQ(Score(), 30 + 510);
}

TEST_F(PlayerShoots, IceLooseWhichThawsDropsAndCountsOnce)
{
    LevelData level = Draw(". . . . R R . . . . B \n . . . . G:i . . . . .", "R");
    // With every colour ball a target, the total is three popped reds and one dropped green.
    // Counting both the thaw and the fall would make it 5.
    level.targetBallType = BallType::ColorBall;
    Open(level);
    int drops = 0;
    Logic().OnPoppingBall.Subscribe(
        Player(), [&](BallType, int, DamageType damage, Vec2) { drops += damage == DamageType::DROP; });

    ShootInto(Cell(1, 5));
    Do("wait 1");
    EXPECT_EQ(Logic().TargetSavedAmount(), 4);
    EXPECT_EQ(drops, 1);
    ExpectBoardInOrder();
}

TEST_F(PlayerShoots, UpATallBoardWhichIsFirstShownFromTheTopAndThenSlides)
{
    constexpr int ROWS = 30;
    std::string picture;
    // Each row starts with a newline and has 11 or 10 words in turn. The last three rows are red,
    // 10 + 11 + 10 balls in one group, so a single red shot clears all three.
    for (int row = 0; row < ROWS; ++row)
        for (int word = 0; word < 11 - row % 2; ++word)
            picture += fmt::format("{}{}", word == 0 ? "\n" : " ", row < ROWS - 3 ? "B" : "R");
    Load(Draw(picture, "R"));

    const BoardScaler& scaler = BoardScaler::Instance();
    const Object& camera = Camera::Main()->Owner();
    const float top = camera.Position().y;
    EXPECT_TRUE(Camera::MainView().Contains(scaler.GetBallWorldPosByHexIndex(Cell(0, 5))));
    Do("wait 0.5");
    EXPECT_EQ(camera.Position().y, top);
    Do("wait 2");
    EXPECT_THAT(camera.Position().y, testing::AllOf(testing::Gt(0), testing::Lt(top)));
    Do("until aiming");
    EXPECT_EQ(camera.Position().y, 0);

    // Read before the shot, because the rows move after it. Once three rows are gone, row 26 is
    // the last and must rest where row 29 was.
    const float lastRowHeight = scaler.GetBallWorldPosByHexIndex(Cell(ROWS - 1, 0)).y;
    ShootInto(Cell(ROWS, 5));
    EXPECT_EQ(Logic().Rows(), ROWS - 3);
    EXPECT_NEAR(scaler.GetBallWorldPosByHexIndex(Cell(ROWS - 4, 0)).y, lastRowHeight, 0.001f);
    ExpectBoardInOrder();
}

/// One shot, which frees the only sheep if it is red.
class PlayerHasOneShot : public BoardScenario
{
protected:
    // The only target is the sheep. A red ball joins R and Rs and frees it; a blue one matches
    // neither and spends the shot for nothing.
    void OpenWith(std::string_view color)
    {
        LevelData level = Draw(". . . . R Rs . . . . B", color);
        level.availableBallAmount = level.targetBallAmount = 1;
        Open(level);
    }

    // Uses `LaunchInto` rather than `ShootInto`, so that `Quit Level` is pressed before the turn
    // has played out.
    void GiveUpInMidShot()
    {
        LaunchInto(Cell(1, 4));
        Do("press Quit Level");
        Do("wait 8");
        Do("press Quit");
        Do("wait 4");
    }
};

TEST_F(PlayerHasOneShot, AndWinsWithIt)
{
    OpenWith("R");
    ShootInto(Cell(1, 4));
    Do("wait 2");
    EXPECT_EQ(GameManager::s_Instance->State(), GameState::Win);
    // The blue ball at the end of the row touches nothing that popped, so an empty board shows
    // that winning clears what is left.
    EXPECT_TRUE(Logic().BallViews().empty());
}

TEST_F(PlayerHasOneShot, ButCannotWinALevelThatIsLost)
{
    OpenWith("R");
    GiveUpInMidShot();
    EXPECT_EQ(LogCount("Handle Win"), 0);
    EXPECT_EQ(Popup(), "Lose Popup");
}

TEST_F(PlayerHasOneShot, AndIsOfferedNoMoreInALevelThatIsLost)
{
    OpenWith("B");
    GiveUpInMidShot();
    EXPECT_EQ(Popup(), "Lose Popup");
}

using PlayerOpens = BoardScenario;

// The colours are not known beforehand, so the shot is aimed at no cell and no score is expected.
TEST_F(PlayerOpens, ALevelOfNothingButRandomColoursAndCanPlayIt)
{
    Open(Draw("? ? ? ? ?:i ?c ?s ? ? ? ?"));
    EXPECT_EQ(Logic().BallViews().size(), 11u);
    EXPECT_FALSE(Logic().LevelInfo().colorIndexArray.empty());
    Launch(90);
    FinishTurn();
    ExpectBoardInOrder();
}

TEST_F(PlayerOpens, ALevelThatCannotBeLoadedAndIsTakenBackToTheMap)
{
    data.Write(fmt::format("Levels/level_{}.json", LEVEL), R"({"data": {"rows": -3}})");
    Player().Step();
    Scenes::Register(SceneNames::MAP, [](Object&) {});
    // `Execute` hands back a failed answer, where `Do` would throw and end the test before the map
    // is reached.
    Player().Execute(fmt::format("level {}", LEVEL));
    Player().Until("the map", [] { return Scenes::ActiveName() == SceneNames::MAP; }, 5);
    EXPECT_EQ(LogCount("There is no playable level"), 1);
}

/// The shots of a level, and of the player's segment there when it names some; none for a level that is refused.
struct ShotsGiven
{
    int queue;
    // Written as `ball_in_game` for this level. Without a value no segmentation file is written,
    // which differs from a segment of 0.
    std::optional<int> segmentBalls;
    std::optional<int> shots;
    const char* logged;
    int times = 1;
};

// GoogleTest finds this by name and argument type when it prints a parameter. An absent segment
// prints as 0.
void PrintTo(const ShotsGiven& given, std::ostream* out)
{
    *out << "queue " << given.queue << ", segment " << given.segmentBalls.value_or(0);
}

class PlayerOpensALevelWithShots : public BoardScenario, public testing::WithParamInterface<ShotsGiven>
{
};

TEST_P(PlayerOpensALevelWithShots, ToShootOrIsTakenBackToTheMap)
{
    const auto& [queue, segmentBalls, shots, logged, times] = GetParam();
    if (segmentBalls)
        data.Write("Config/UserSegmentationConfig.json",
                   fmt::format(R"({{"user_segmentation": {{"level_config": [{{"level": {},
                       "segmentation": [{{"id": -1, "ball_in_game": {}}}]}}]}}}})",
                               LEVEL, *segmentBalls));
    LevelData level = Draw("B G O R V");
    level.availableBallAmount = queue;
    if (shots)
    {
        Open(std::move(level));
        EXPECT_EQ(State()["level"]["shots"].Int(), *shots);
    }
    else
    {
        Ship(fmt::format("level_{}", LEVEL), std::move(level));
        Player().Step();
        Scenes::Register(SceneNames::MAP, [](Object&) {});
        Player().Execute(fmt::format("level {}", LEVEL));
        Player().Until("the map", [] { return Scenes::ActiveName() == SceneNames::MAP; }, 5);
    }
    EXPECT_EQ(LogCount(logged), times);
}

// A segment above 0 replaces the queue, even an empty one: 0 with 30 gives 30 and logs no
// complaint. A segment of 0 or less is logged and the queue of 25 stands, but a queue of 0 or less
// with no segment gets the level refused. The cap comes after that choice, so 1000000 over 25
// gives `MAX_SHOTS`, not 25.
INSTANTIATE_TEST_SUITE_P(NoneOrSome, PlayerOpensALevelWithShots,
                         testing::Values(ShotsGiven{0, std::nullopt, std::nullopt, "gives 0 balls to shoot"},
                                         ShotsGiven{-3, std::nullopt, std::nullopt, "gives -3 balls to shoot"},
                                         ShotsGiven{25, 0, 25, "gives 0 balls to shoot, so the level's own 25 stand"},
                                         ShotsGiven{25, -1, 25, "gives -1 balls to shoot, so the level's own 25 stand"},
                                         ShotsGiven{0, 30, 30, "balls to shoot", 0},
                                         ShotsGiven{INT_MAX, std::nullopt, MAX_SHOTS,
                                                    "gives 2147483647 shots, more than 999"},
                                         ShotsGiven{25, 1'000'000, MAX_SHOTS, "gives 1000000 shots, more than 999"}));

} // namespace
} // namespace Lumo
