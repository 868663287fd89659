#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Lumo
{
class Driver;
class Random;
} // namespace Lumo

/// A player for the driver. It reads the board as a person would see it, and acts only by touch.
namespace Lumo::Bot
{

/// How a level stood at the moment when it was decided.
struct Outcome
{
    bool won;
    int shotsFired;
    int shotsLeft;
    /// Without what the shots that are left will add.
    int score;
    int collected;
};

/// How far a person's play falls short of the bot's. Without it the bot plays as well as it can.
struct Person
{
    /// The spread of the release angle around the aim, in degrees.
    float aimError = 0;
    /// The chance, on each turn, of taking another of the best moves instead of the best.
    float secondBest = 0;

    /// The best moves that a person weighs on a turn, the best among them.
    static constexpr int CHOICES = 5;

    bool IsPerfect() const { return aimError == 0 && secondBest == 0; }
};

/// Which of `count` ranked moves that person makes on a turn: the best, or on a stray turn one of the others among the
/// best `Person::CHOICES`, each as likely. It draws two numbers whatever it picks, so that every turn takes as many.
int PickOf(const Person& person, int count, Random& dice);

/// Plays the open level to a win or a loss. It buys nothing and refuses every offer. Fails if the level hangs.
Outcome Autoplay(Driver& driver, const Person& person = {});

/// Chooses a move and makes it: the best one, or as that person would. The level must be waiting for the player's aim.
void PlayTurn(Driver& driver, const Person& person = {});
/// Drags to that aim and lets go, whether or not the cannon is ready.
void Shoot(Driver& driver, float degrees);
/// The same, to a point of the world.
void DragAndRelease(Driver& driver, Vec2 point);

/// A level is waiting for the player's aim, with a ball loaded.
bool IsAiming();
/// The only spot on which a lesson lets the player release, while one does.
std::optional<Vec2> ForcedTarget();

} // namespace Lumo::Bot
