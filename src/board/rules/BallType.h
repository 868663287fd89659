#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The board's vocabulary. Level files store these numbers, gaps included.
namespace Lumo
{

enum class BallType
{
    ColorBall = 0,
    ObstacleBall = 1,
    /// Only a level's target: any quest ball counts.
    QuestAnyType = 2,
    PricklyBall = 6,
    RandomColorBall = 7,
    AutoSpawnBall = 8,

    BoosterFireball = 20,
    BoosterRocket = 21,
    BoosterLighting = 22,
    BoosterRainbow = 23,
    BoosterLongAim = 24,
    BoosterSwap3Balls = 25,
    BoosterTripleAim = 26,
    RandomBooster = 30,

    RemoveMovesBall = 31,
    AddMovesBall = 32,
    ColorChangeBall = 33,
    DrumBall = 34,
    ColorChangeBallRandomAtStart = 35,
    AddMovesBallRandomAtStart = 36,
    RemoveMovesBallRandomAtStart = 37,
    DeathBall = 38,
    MagicBall = 39,
    DarkPowerBall = 40,
    EggBall = 41,
    CloudBall = 42,
    SmokeBallOnAtStart = 43,
    SmokeBallOffAtStart = 44,
    MagicBallWithRandomColor = 45,
    SwitchSpikeOn = 46,
    SwitchSpikeOff = 47,
    MaskOnBall = 48,
    MaskOnBallRandomColor = 49,
    MaskOffBall = 50,
    MaskOffBallRandomColor = 51,
    ClockBall = 52,
    DarkPowerBallWithRandomColor = 53,

    QuestSheep = 102,
    QuestBird = 103,
    QuestPig = 104,
    QuestPorcupine = 105,
    QuestSheepRandomColor = 106,
    QuestBirdRandomColor = 107,
    QuestPigRandomColor = 108,
    QuestPorcupineRandomColor = 109,

    Booster_Fire_TripleAim = 200,
    Booster_Fire_Rocket = 201,
    Booster_Fire_Lightning = 202,
    Booster_TripleAim_Rocket = 203,
    Booster_TripleAim_Lightning = 204,
    Booster_Rocket_Lightning = 205,
    Booster_Fire_TripleAim_Lightning = 206,
    Booster_Fire_TripleAim_Rocket = 207,
    Booster_Fire_Lightning_Rocket = 208,
    Booster_TripleAim_Lightning_Rocket = 209,
    Booster_Fire_TripleAim_Lightning_Rocket = 210
};

/// All four power-ups in one ball, which calls the giraffe.
inline constexpr BallType GIRAFFE_BALL = BallType::Booster_Fire_TripleAim_Lightning_Rocket;

/// The subtype of a ball that has a colour. `RandomColorN` stands for the colour drawn for the level's random id N.
enum class BallColorType
{
    Blue = 0,
    Green = 1,
    Orange = 2,
    Red = 3,
    Violet = 4,
    RandomColor0 = 100,
    RandomColor1 = 101,
    RandomColor2 = 102,
    RandomColor3 = 103,
    RandomColor4 = 104,
    RandomColor5 = 105,
    RandomColor6 = 106,
    RandomColor7 = 107,
    RandomColor8 = 108,
    RandomColor9 = 109,
    RandomColor10 = 110,
    RandomColor11 = 111,
    RandomColor12 = 112
};

/// What covers a ball.
enum class ShieldType
{
    None = 0,
    Ice = 1,
    Leaf = 2,
    GiftBox = 3,
    Creeper = 4,
    CreeperLeft = 5,
    CreeperRight = 6,
    Lock = 7,
    LockLeft = 8,
    LockRight = 9,
    Rock = 10
};

/// How a ball leaves the board.
enum class DamageType
{
    NONE = 0,
    DROP = 1,
    NORMAL_POP = 2,
    FIRE_POP = 3,
    LIGHTING_POP = 4,
    ROCKET_POP = 5,
    RAINBOW_POP = 6,
    PRICKLY_POP = 7,
    TRIPLE_AIM_POP = 8,
    GIRAFFE_POP = 9
};

/// The member's name; "?" for a number that is none.
std::string_view NameOf(BallType type);
std::string_view NameOf(ShieldType shield);
std::optional<BallType> ParseBallType(std::string_view name);
std::optional<ShieldType> ParseShieldType(std::string_view name);

namespace Utils
{

/// Its subtype is a colour that the cannon may load.
bool IsColorBall(BallType type);
/// A colour ball that can be part of a match: all but the closed mask.
bool IsMatchableBall(BallType type);
/// Hit by any shot that settles next to it.
bool IsOneTouchBall(BallType type, ShieldType shield);
bool HasControlOtherBallAbility(BallType type);
/// One of the four animals.
bool IsQuestBall(BallType type);
bool IsCreeperShield(ShieldType shield);
bool IsLockShield(ShieldType shield);
/// One of the four boosters that the cannon's queue can hold.
bool IsBoosterBall(BallType type);
/// Ice and leaves save their ball from every damage but these.
bool IsBlast(DamageType damage);

/// The kind that a random-colour kind becomes once its colour is drawn; any other kind stays.
BallType WithFixedColor(BallType type);

/// The booster that holds both. Unless one is a single booster that the other lacks, different kinds give a fireball.
BallType CombineBooster(BallType first, BallType second);
/// The single boosters that a kind is made of, in the order in which their icons stack.
std::vector<BallType> UncombineBoosters(BallType type);

} // namespace Utils
} // namespace Lumo
