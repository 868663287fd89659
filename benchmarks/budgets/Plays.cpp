/*
 * Scripts the plays that the budgets are measured on. Each Play pairs a function that brings the
 * game to its starting place with one that acts from there, and both work through the driver.
 * OpenMap also serves other measurements, and a map that never frees up or never moves ends in a
 * DriverError.
 */
#include "Plays.h"

#include "board/BoardManager.h"
#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelJsonParser.h"
#include "cannon/CannonAmmo.h"
#include "core/SceneNames.h"
#include "driver/Shortcuts.h"
#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/GameManager.h"
#include "map/terrain/DraggableMap.h"

#include <fmt/core.h>

namespace Lumo::Budgets
{
namespace
{

constexpr float BLAST_ANGLES[] = {90, 70, 110};
constexpr int FLING_COUNT = 20;

// Counts the filled cells of each level. Levels that fail to load are passed over, the first of
// equals wins, and the answer is 1 if none has a ball.
int FindFullestLevel()
{
    int fullest = 1;
    long most = 0;
    for (int number = 1; number <= LevelCount(); ++number)
        if (const auto level = LevelJsonParser::LoadLevelFromResources(fmt::format("Data/Levels/level_{}", number),
                                                                       BallsConfigure::Shipped()))
            if (const long balls = std::ssize(level->ballArray) - std::ranges::count(level->ballArray, nullptr);
                balls > most)
                std::tie(fullest, most) = std::pair(number, balls);
    return fullest;
}

void OpenFullestLevel(Driver& driver)
{
    Shortcuts::OpenLevel(driver, FullestLevel());
    driver.Until("the aim", Bot::IsAiming);
}

void Blast(Driver& driver)
{
    const GameManager& game = *GameManager::s_Instance;
    for (const float angle : BLAST_ANGLES)
    {
        for (const PowerUpType type : {PowerUpType::Bee, PowerUpType::Parrot, PowerUpType::Carrot, PowerUpType::Dog})
            game.board->ammo->UsePowerUp(type);
        driver.Wait(1);
        Bot::Shoot(driver, angle);
        // Waits for the aim to go before waiting for it to return: otherwise the next wait could
        // end at once, on the aim from before the shot.
        driver.Until("the shot", [] { return !Bot::IsAiming(); }, 1);
        driver.Until("the blast", [&] { return Bot::IsAiming() || game.State() != GameState::Playing; });
        // A blast may end the level, and then there is nothing left to shoot at.
        if (game.State() != GameState::Playing)
            return;
    }
}

void Fling(Driver& driver)
{
    const float start = Camera::MainView().Center().y;
    for (int fling = 0; fling < FLING_COUNT; ++fling)
    {
        // Each fling drags the finger from 300 to 800 in steps of 100.
        driver.FingerDown({270, 300});
        for (const float y : {400, 500, 600, 700, 800})
            driver.FingerMove({270, y});
        driver.FingerUp();
        driver.Wait(0.5);
    }
    // The difference is signed: the view must have gone down by at least its own height, so a map
    // that stayed still or went the other way fails.
    if (start - Camera::MainView().Center().y < Camera::MainView().Size().y)
        throw DriverError("The map did not move");
}

} // namespace

const Play BIGGEST_BLASTS{OpenFullestLevel, Blast};
const Play FLINGS{OpenMap, Fling};

Veteran::Veteran() : driver({.profile = profile.Path()})
{
    // The doubled braces come out of fmt as single ones: with 100 levels this sets
    // SAVE_HIGHEST_LEVEL to 99.
    driver.Execute(
        fmt::format(R"(set {{"SAVE_HIGHEST_LEVEL": {}, "SAVE_FIRST_TIME_CLICK_PLAY": 1}})", LevelCount() - 1));
}

int LevelCount()
{
    return Json::Load("Data/levels_info")["levels"].Size();
}

int FullestLevel()
{
    // The search loads every level, so it runs once in a process. A child forked afterwards
    // inherits the answer.
    static const int fullest = FindFullestLevel();
    return fullest;
}

void OpenMap(Driver& driver)
{
    Shortcuts::OpenScene(driver, SceneNames::MAP);
    // Popups may come one after another, so each try closes at most one and looks again two
    // seconds later, for up to 200 seconds.
    for (int tries = 0; tries < 100; ++tries)
    {
        driver.Wait(2);
        if (!Sight::Popup().empty())
            driver.Back();
        else if (Scenes::Find<DraggableMap>()->canMoveMap)
            return;
    }
    throw DriverError("The map never came free");
}

} // namespace Lumo::Budgets
