#include "core/GameConfigures.h"

#include "board/rules/BallType.h"
#include "core/Logger.h"
#include "engine/resources/Json.h"

#include <algorithm>

namespace Lumo
{
namespace
{

template <class T>
struct Tunable
{
    const char* name;
    T GameConfigures::* field;
    /// What play stays sound within. A value outside is taken to the nearer end.
    T least;
    T most;
};

constexpr int MANY_LEVELS = 100'000;

// The shipped values lie well inside; the ends keep what divides, waits or allocates by them from misbehaving.
constexpr Tunable<int> INTEGERS[] = {
    {"WinBallScore", &GameConfigures::WinBallScore, 0, 10'000},
    {"WinBallSpeed", &GameConfigures::WinBallSpeed, 1, 500},
    {"BasicDotCount", &GameConfigures::BasicDotCount, 0, 200},
    {"UnlockComboLevel", &GameConfigures::UnlockComboLevel, 0, MANY_LEVELS},
    {"BallSpeed", &GameConfigures::BallSpeed, 1, 500},
    {"FireballRewardLevel", &GameConfigures::FireballRewardLevel, 0, MANY_LEVELS},
    {"RainbowRewardLevel", &GameConfigures::RainbowRewardLevel, 0, MANY_LEVELS},
    {"RocketRewardLevel", &GameConfigures::RocketRewardLevel, 0, MANY_LEVELS},
    {"LightingRewardLevel", &GameConfigures::LightingRewardLevel, 0, MANY_LEVELS},
};

constexpr Tunable<float> FLOATS[] = {
    {"DelayAfterEachShootingCleanAmmo", &GameConfigures::DelayAfterEachShootingCleanAmmo, 0, 2},
    {"WaitForDroppingDuration", &GameConfigures::WaitForDroppingDuration, 0, 5},
    // Moves along the reload curve are divided by it.
    {"ReloadBallDuration", &GameConfigures::ReloadBallDuration, 0.05f, 2},
    // Below 1 the odds of a colour can divide by zero.
    {"ProbabilityColorFactor", &GameConfigures::ProbabilityColorFactor, 1, 100},
    // The length of the aim path is divided by it.
    {"SectionLength", &GameConfigures::SectionLength, 0.1f, 10},
    {"DotMovingSpeed", &GameConfigures::DotMovingSpeed, 0, 100},
    {"DelayForBossSpawingBalls", &GameConfigures::DelayForBossSpawingBalls, 0, 10},
    {"DelayForCannonRotateBack", &GameConfigures::DelayForCannonRotateBack, 0, 10},
    {"CannonRotateDuration", &GameConfigures::CannonRotateDuration, 0, 10},
};

template <class T>
void ReadWithin(const Json& json, const Tunable<T>& tunable, GameConfigures& tunables)
{
    T& value = tunables.*tunable.field;
    const Json read = json[tunable.name];
    if (read.IsNull())
        return;
    const double wanted = read.Double(double(value));
    const double held = std::clamp(wanted, double(tunable.least), double(tunable.most));
    value = T(held);
    if (held != wanted)
        Logger::e("The tunable {} is {}, outside {} to {}: {} is used", tunable.name, read.Text(), tunable.least,
                  tunable.most, value);
}

} // namespace

GameConfigures GameConfigures::Read(const Json& json)
{
    GameConfigures tunables;
    for (const Tunable<int>& tunable : INTEGERS)
        ReadWithin(json, tunable, tunables);
    for (const Tunable<float>& tunable : FLOATS)
        ReadWithin(json, tunable, tunables);
    return tunables;
}

const GameConfigures& GameConfigures::Shipped()
{
    static const GameConfigures tunables = Read(Json::Load("Data/Config/GameConfigures"));
    return tunables;
}

int GameConfigures::GetRewardedBallTypeByUnlockedLevel(int level) const
{
    const std::pair<int, BallType> rewards[] = {
        {RainbowRewardLevel, BallType::BoosterRainbow},
        {FireballRewardLevel, BallType::BoosterFireball},
        {RocketRewardLevel, BallType::BoosterRocket},
        {LightingRewardLevel, BallType::BoosterLighting},
    };
    for (const auto& [rewardLevel, type] : rewards)
        if (rewardLevel == level)
            return int(type);
    return -1;
}

} // namespace Lumo
