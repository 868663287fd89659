/*
 * Fills the tunables from JSON through two tables, one for integers and one for floats. Each row
 * ties a JSON name to a member and its permitted range, and Read walks both tables over a default
 * object. A new tunable therefore needs a field with a default in the header and a row here;
 * without the row its value in the JSON is ignored.
 */
#include "core/GameConfigures.h"

#include "board/rules/BallType.h"
#include "core/Tunable.h"

namespace Lumo
{
namespace
{

// One row of a table. The type parameter is the field's own type, so an int field can't be put
// among the floats.
template <class T>
struct Tunable
{
    const char* name;
    // A pointer to member: it names a field without an object, and Read applies it to the object
    // that it is filling.
    T GameConfigures::* field;
    TunableRange<T> range;
};

// The upper limit for fields that hold a level number, not an amount.
constexpr int MANY_LEVELS = 100'000;

// The shipped values lie well inside.
constexpr Tunable<int> INTEGERS[] = {
    {"WinBallScore", &GameConfigures::WinBallScore, {0, 10'000}},
    {"WinBallSpeed", &GameConfigures::WinBallSpeed, {1, 500}},
    {"BasicDotCount", &GameConfigures::BasicDotCount, {0, 200}},
    {"UnlockComboLevel", &GameConfigures::UnlockComboLevel, {0, MANY_LEVELS}},
    {"BallSpeed", &GameConfigures::BallSpeed, {1, 500}},
    {"FireballRewardLevel", &GameConfigures::FireballRewardLevel, {0, MANY_LEVELS}},
    {"RainbowRewardLevel", &GameConfigures::RainbowRewardLevel, {0, MANY_LEVELS}},
    {"RocketRewardLevel", &GameConfigures::RocketRewardLevel, {0, MANY_LEVELS}},
    {"LightingRewardLevel", &GameConfigures::LightingRewardLevel, {0, MANY_LEVELS}},
};

// A lower limit above 0 marks a value that is unsuitable as zero, mostly because something is
// divided by it.
constexpr Tunable<float> FLOATS[] = {
    {"DelayAfterEachShootingCleanAmmo", &GameConfigures::DelayAfterEachShootingCleanAmmo, {0, 2}},
    {"WaitForDroppingDuration", &GameConfigures::WaitForDroppingDuration, {0, 5}},
    // Moves along the reload curve are divided by it.
    {"ReloadBallDuration", &GameConfigures::ReloadBallDuration, {0.05f, 2}},
    // Below 1 the odds of a colour can divide by zero.
    {"ProbabilityColorFactor", &GameConfigures::ProbabilityColorFactor, {1, 100}},
    // The length of the aim path is divided by it.
    {"SectionLength", &GameConfigures::SectionLength, {0.1f, 10}},
    {"DotMovingSpeed", &GameConfigures::DotMovingSpeed, {0, 100}},
    {"DelayForBossSpawingBalls", &GameConfigures::DelayForBossSpawingBalls, {0, 10}},
    {"DelayForCannonRotateBack", &GameConfigures::DelayForCannonRotateBack, {0, 10}},
    {"CannonRotateDuration", &GameConfigures::CannonRotateDuration, {0, 10}},
};

} // namespace

GameConfigures GameConfigures::Read(const Json& json)
{
    // Starts from the defaults in the header; each field's present value is then handed to
    // ReadTunable as the one to fall back on.
    GameConfigures tunables;
    for (const auto& [name, field, range] : INTEGERS)
        tunables.*field = ReadTunable(json, name, tunables.*field, range);
    for (const auto& [name, field, range] : FLOATS)
        tunables.*field = ReadTunable(json, name, tunables.*field, range);
    return tunables;
}

const GameConfigures& GameConfigures::Shipped()
{
    // Loaded on the first call and kept for the rest of the run, so a later change to the document
    // goes unnoticed.
    static const GameConfigures tunables = Read(Json::Load("Data/Config/GameConfigures"));
    return tunables;
}

int GameConfigures::GetRewardedBallTypeByUnlockedLevel(int level) const
{
    // The order matters when rewards share a level, as the first match wins: with all four at
    // their default of 0, level 0 gives BoosterRainbow.
    const std::pair<int, BallType> rewards[] = {
        {RainbowRewardLevel, BallType::BoosterRainbow},
        {FireballRewardLevel, BallType::BoosterFireball},
        {RocketRewardLevel, BallType::BoosterRocket},
        {LightingRewardLevel, BallType::BoosterLighting},
    };
    for (const auto& [rewardLevel, type] : rewards)
        if (rewardLevel == level)
            return int(type);
    // CheckIfGotRewardAtLevel counts 0 and above as a reward, so "none" has to be negative.
    return -1;
}

} // namespace Lumo
