/*
 * Builds the small levels and the repeated player's steps that the level tests are made of. The
 * constructor writes its own configuration into the test's data before a test opens any level, so
 * the amounts that tests count on are fixed here. The helpers wait for a named state before they
 * act, and can therefore be chained without pauses between them.
 */
#include "scenario/LevelScenario.h"

#include "board/rules/BallState.h"
#include "map/terrain/DraggableMap.h"

namespace Lumo
{

LevelScenario::LevelScenario()
{
    data.Write("Config/OutOfMoveConfig.json",
               R"({"out_of_move": [{"mode": "normal", "config": [{"levels": "", "times": [
        {"coin": {"money": 11, "extra_bubbles": 2}, "video": {"status": 1, "extra_bubbles": 1}},
        {"coin": {"money": 23, "extra_bubbles": 4}, "video": {"status": 0, "extra_bubbles": 0}}]}]}]})");
    data.Write("Config/MoreMovesConfig.json",
               R"({"add_10_bubbles": [{"coins": 14, "remain_bubbles": 3, "extra_bubbles": 10}]})");
    data.Write("Config/IAPScriptConfig.json", "{}");
    SkipTheBagsLesson();
}

LevelData LevelScenario::OneShotWins(int shots)
{
    LevelData level = Draw(R"(. . . . R R R . . . .
                               . . . . Rs R . . . .)",
                           "R");
    // `Draw` gives the board and the shot colours; the number of shots and the target are set on
    // the result.
    level.availableBallAmount = shots;
    level.targetBallAmount = 1;
    return level;
}

LevelData LevelScenario::Hopeless(int shots)
{
    // No two neighbours in the row share a colour, so a first shot finds no pair to complete.
    LevelData level = Draw("B G O R V # B G O R V", "RGBOV");
    level.availableBallAmount = shots;
    return level;
}

void LevelScenario::ShipEasyLevel(std::string_view name)
{
    Ship(name, OneShotWins(5));
}

void LevelScenario::Miss()
{
    // A shot can be launched only while aiming, so a miss straight after opening a level or after
    // another turn waits here first.
    Do("until aiming");
    Launch(90);
    FinishTurn();
}

void LevelScenario::Choose(std::string_view button)
{
    Do(fmt::format("press {}", button));
    Do("wait 0.6");
}

void LevelScenario::GiveUp()
{
    // The order matters: the button "Quit" belongs to the popup that the first line opens.
    OpenPopup("Quit Level", "Quit Ingame Popup");
    OpenPopup("Quit", "Lose Popup");
}

void LevelScenario::AwaitMap(std::string_view scene)
{
    Do(fmt::format("until scene {}", scene));
    // The condition dereferences the map it finds, so the scene must have been reached before it
    // is asked.
    Player().Until("the map to be ready", [] { return Scenes::Find<DraggableMap>()->canMoveMap; });
    Do("wait 1");
}

void LevelScenario::VisitMap()
{
    Do("scene Map");
    AwaitMap();
}

void LevelScenario::WinFromThePopup()
{
    Do("until popup Popup_LevelSelect");
    Do("press Play");
    Do("until scene GamePlay");
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_EQ(Do("autoplay")["result"].Text(), "win");
    Do("until scene GameComplete");
}

void LevelScenario::GoOn(std::string_view scene)
{
    Do("until text Next");
    Do("wait 1");
    Do("press Next");
    AwaitMap(scene);
}

int LevelScenario::CountBalls(BallType type)
{
    return int(std::ranges::count(Logic().Grid().Balls(), type, &BallState::Type));
}

} // namespace Lumo
