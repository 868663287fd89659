#include "driver/bot/Bot.h"

#include "board/BoardLogic.h"
#include "board/BoardManager.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonInput.h"
#include "cannon/CannonManager.h"
#include "cannon/CannonShooting.h"
#include "cannon/aim/AimPath.h"
#include "combo/ComboManager.h"
#include "core/Const.h"
#include "core/TagManager.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "driver/bot/Lessons.h"
#include "driver/bot/Planner.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/GameManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Lumo::Bot
{
namespace
{

/// World units from the cannon: clear of all that can be tapped, and inside the narrowest screen.
constexpr float PRESS_DISTANCE = 3;
constexpr float AIM_DISTANCE = 6;
/// Frames between two looks at the interface, which cost far more than a frame does.
constexpr int GLANCE_INTERVAL = 30;

GameManager& Game()
{
    if (!GameManager::s_Instance)
        throw DriverError("No level is open");
    return *GameManager::s_Instance;
}

Vec2 CannonPosition()
{
    return Game().cannon->cannonContainer->Position();
}

bool IsDecided()
{
    return Game().State() == GameState::Win || Game().State() == GameState::Lose;
}

void TapOn(Driver& driver, const Object& object)
{
    driver.Tap(Camera::WorldToScreen(object.Position()));
}

/// True while a popup is in the way.
bool RefuseOffer(Driver& driver)
{
    const Board::BoardState state = Game().board->State();
    if (state != Board::BoardState::Aiming && state != Board::BoardState::WaitingForNextTurn)
        return false;

    const std::string popup = Sight::Popup();
    if (!popup.empty() && popup != Const::POPUP_OBJECTIVE && Sight::IsSettled())
        driver.Back();
    return !popup.empty();
}

/// A normal deviate of the driver's dice. Both draws are made on every call, so that each turn takes as many.
float Gaussian(Random& dice)
{
    const float radius = std::sqrt(-2 * std::log(1 - dice.Float()));
    return radius * std::cos(2 * std::numbers::pi_v<float> * dice.Float());
}

/// What the person does of the best moves: each turn draws the same four numbers, whatever is chosen.
Move AsPlayedBy(const Person& person, std::vector<Move> moves, Random& dice)
{
    Move move = std::move(moves[PickOf(person, int(moves.size()), dice)]);
    const float error = Gaussian(dice) * person.aimError;
    // The two aims at the cannon's limits are the widest that it still fires.
    move.angle = std::clamp(move.angle + error, Cannon::MIN_AIM_ANGLE + 0.5f, Cannon::MAX_AIM_ANGLE - 0.5f);
    return move;
}

} // namespace

int PickOf(const Person& person, int count, Random& dice)
{
    const bool strays = dice.Chance(person.secondBest);
    const float draw = dice.Float();
    const int others = std::min(count, Person::CHOICES) - 1;
    return strays && others > 0 ? 1 + std::min(int(draw * float(others)), others - 1) : 0;
}

void PlayTurn(Driver& driver, const Person& person)
{
    const Board::BoardManager& board = *Game().board;
    const Move move =
        person.IsPerfect() ? ChooseMove(board) : AsPlayedBy(person, RankMoves(board, Person::CHOICES), driver.Dice());

    for (int swap = 0; swap < move.swaps; ++swap)
    {
        TapOn(driver, *board.ammo->reloadButtonTransform);
        driver.Until("the swap", [&] { return board.ammo->State() != Cannon::AmmoState::RELOADING; });
    }
    for (const PowerUpType powerUp : move.powerUps)
        TapOn(driver, *board.comboManager->GetUIComboTransform(powerUp));
    // A release lands the power-ups at once, as it does for an impatient player.
    if (board.comboManager->IsAnimatingPowerUp())
        Shoot(driver, move.angle);
    Shoot(driver, move.angle);
}

bool IsAiming()
{
    const GameManager* game = GameManager::s_Instance;
    return game && game->State() == GameState::Playing && game->board->State() == Board::BoardState::Aiming &&
           game->cannon->shooting->State() == Cannon::CannonState::AIMING && game->cannon->input->IsTouchEnabled() &&
           game->cannon->ammo->State() != Cannon::AmmoState::RELOADING;
}

std::optional<Vec2> ForcedTarget()
{
    const Object* target =
        Game().cannon->input->IsTouchForced() ? Scenes::FindByTag(TagManager::TUTORIAL_COLLIDER) : nullptr;
    return target ? std::optional(target->Position()) : std::nullopt;
}

void DragAndRelease(Driver& driver, Vec2 point)
{
    driver.FingerDown(Camera::WorldToScreen(CannonPosition() + Vec2{0, PRESS_DISTANCE}));
    driver.FingerMove(Camera::WorldToScreen(point));
    driver.FingerUp();
}

void Shoot(Driver& driver, float degrees)
{
    const std::optional<Vec2> target = ForcedTarget();
    const float distance = target ? Distance(CannonPosition(), *target) : AIM_DISTANCE;
    DragAndRelease(driver, CannonPosition() + DirectionAt(degrees) * distance);
}

Outcome Autoplay(Driver& driver, const Person& person)
{
    int shotsFired = Game().cannon->shootedBallCount;
    double lastShotTime = Time::RealNow();
    while (!IsDecided())
    {
        if (!FollowLesson(driver) && !RefuseOffer(driver) && IsAiming())
            PlayTurn(driver, person);

        int frames = 0;
        do
            driver.Step();
        while (++frames < GLANCE_INTERVAL && !IsAiming() && !IsDecided());

        if (std::exchange(shotsFired, Game().cannon->shootedBallCount) != Game().cannon->shootedBallCount)
            lastShotTime = Time::RealNow();
        if (Time::RealNow() - lastShotTime > Driver::PATIENCE_SECONDS)
            throw DriverError(fmt::format("The level hangs after {} shots, in the board's state {}", shotsFired,
                                          int(Game().board->State())));
    }

    const Board::BoardManager& board = *Game().board;
    return {.won = Game().State() == GameState::Win,
            .shotsFired = shotsFired,
            .shotsLeft = board.ammo->BallAmount(),
            .score = int(board.logic->ScoreHandler().CurrentScore()),
            .collected = board.logic->TargetSavedAmount()};
}

} // namespace Lumo::Bot
