#include "core/GameConfigures.h"

#include "board/rules/BallType.h"
#include "engine/resources/Json.h"

namespace Lumo
{
namespace
{

void Read(const Json& json, int& value)
{
    value = json.Int(value);
}

void Read(const Json& json, float& value)
{
    value = json.Float(value);
}

GameConfigures Load()
{
    const Json json = Json::Load("Data/Config/GameConfigures");
    GameConfigures tunables;
    Read(json["WinBallScore"], tunables.WinBallScore);
    Read(json["WinBallSpeed"], tunables.WinBallSpeed);
    Read(json["DelayAfterEachShootingCleanAmmo"], tunables.DelayAfterEachShootingCleanAmmo);
    Read(json["WaitForDroppingDuration"], tunables.WaitForDroppingDuration);
    Read(json["ReloadBallDuration"], tunables.ReloadBallDuration);
    Read(json["ProbabilityColorFactor"], tunables.ProbabilityColorFactor);
    Read(json["BasicDotCount"], tunables.BasicDotCount);
    Read(json["SectionLength"], tunables.SectionLength);
    Read(json["DotMovingSpeed"], tunables.DotMovingSpeed);
    Read(json["DelayForBossSpawingBalls"], tunables.DelayForBossSpawingBalls);
    Read(json["UnlockComboLevel"], tunables.UnlockComboLevel);
    Read(json["BallSpeed"], tunables.BallSpeed);
    Read(json["DelayForCannonRotateBack"], tunables.DelayForCannonRotateBack);
    Read(json["CannonRotateDuration"], tunables.CannonRotateDuration);
    Read(json["FireballRewardLevel"], tunables.FireballRewardLevel);
    Read(json["RainbowRewardLevel"], tunables.RainbowRewardLevel);
    Read(json["RocketRewardLevel"], tunables.RocketRewardLevel);
    Read(json["LightingRewardLevel"], tunables.LightingRewardLevel);
    // The aim line divides by it.
    if (!(tunables.SectionLength > 0))
        tunables.SectionLength = GameConfigures{}.SectionLength;
    return tunables;
}

} // namespace

const GameConfigures& GameConfigures::Shipped()
{
    static const GameConfigures tunables = Load();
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
