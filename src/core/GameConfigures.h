#pragma once

namespace Lumo
{

class Json;

/// The tunables of play. Durations are seconds, lengths world units.
struct GameConfigures
{
    /// For each shot that is left over at a win, and how fast and how often those are fired.
    int WinBallScore = 50;
    int WinBallSpeed = 50;
    float DelayAfterEachShootingCleanAmmo = 0.1f;
    /// The longest fall of a dropping ball.
    float WaitForDroppingDuration = 1.5f;
    float ReloadBallDuration = 0.3f;
    /// How much likelier a colour is to be loaded when the board needs it.
    float ProbabilityColorFactor = 2;

    // The aim line: the dots that it starts with, their spacing and their speed.
    int BasicDotCount = 20;
    float SectionLength = 1;
    float DotMovingSpeed = 3;

    // Nothing in play reads these five.
    float DelayForBossSpawingBalls = 1;
    int UnlockComboLevel = 0;
    int BallSpeed = 40;
    float DelayForCannonRotateBack = 0.25f;
    float CannonRotateDuration = 0.5f;

    int FireballRewardLevel = 0;
    int RainbowRewardLevel = 0;
    int RocketRewardLevel = 0;
    int LightingRewardLevel = 0;

    /// The values of "Data/Config/GameConfigures"; what it lacks keeps its default.
    static const GameConfigures& Shipped();
    /// Each value is held within the range that the table in GameConfigures.cpp names beside it.
    static GameConfigures Read(const Json& json);

    /// Back to the defaults.
    void Initialize() { *this = {}; }
    /// The number of the `BallType` that the level gives, or -1.
    int GetRewardedBallTypeByUnlockedLevel(int level) const;
    bool CheckIfGotRewardAtLevel(int level) const { return GetRewardedBallTypeByUnlockedLevel(level) >= 0; }
};

} // namespace Lumo
