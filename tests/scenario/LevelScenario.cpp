#include "scenario/LevelScenario.h"

#include "board/rules/BallState.h"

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
    level.availableBallAmount = shots;
    level.targetBallAmount = 1;
    return level;
}

LevelData LevelScenario::Hopeless(int shots)
{
    LevelData level = Draw("B G O R V # B G O R V", "RGBOV");
    level.availableBallAmount = shots;
    return level;
}

void LevelScenario::Miss()
{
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
    Do("press Quit Level");
    Do("until popup Quit Ingame Popup");
    Do("press Quit");
    Do("until popup Lose Popup");
}

int LevelScenario::CountBalls(BallType type)
{
    return int(std::ranges::count(Logic().Grid().Balls(), type, &BallState::Type));
}

bool LevelScenario::Shows(std::string_view text)
{
    return std::ranges::count(State()["texts"].Items(), Json(text)) > 0;
}

bool LevelScenario::Offers(std::string_view buttonName)
{
    return std::ranges::any_of(State()["buttons"].Items(),
                               [&](const Json& button) { return button["name"].Text() == buttonName; });
}

std::vector<Json> LevelScenario::Sent(std::string_view eventName)
{
    std::ranges::copy(Do("events")["events"].Items(), std::back_inserter(m_Events));
    std::vector<Json> matches;
    for (const Json& event : m_Events)
        if (event["name"].Text() == eventName)
            matches.push_back(event["params"]);
    return matches;
}

} // namespace Lumo
