/*
 * Translates kinds and shields to and from their names, sorts them into groups, and does the
 * arithmetic of combined boosters. The tables at the top hold the pairings, and the functions
 * search them from the first row on. Combining splits both kinds into single boosters through the
 * recipes and then looks the joined parts up in the same recipes, so a combination exists only if
 * it has a row there. No call changes any state, so they may come in any order.
 */
#include "board/rules/BallType.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace Lumo
{
namespace
{

using enum BallType;

// One row of a name table. The same rows serve both directions, so a member without a row prints
// as "?" and cannot be parsed.
template <class Enum>
struct Named
{
    Enum value;
    std::string_view name;
};

// clang-format off
constexpr Named<BallType> BALL_NAMES[] = {
    {ColorBall, "ColorBall"},
    {ObstacleBall, "ObstacleBall"},
    {QuestAnyType, "QuestAnyType"},
    {PricklyBall, "PricklyBall"},
    {RandomColorBall, "RandomColorBall"},
    {AutoSpawnBall, "AutoSpawnBall"},
    {BoosterFireball, "BoosterFireball"},
    {BoosterRocket, "BoosterRocket"},
    {BoosterLighting, "BoosterLighting"},
    {BoosterRainbow, "BoosterRainbow"},
    {BoosterLongAim, "BoosterLongAim"},
    {BoosterSwap3Balls, "BoosterSwap3Balls"},
    {BoosterTripleAim, "BoosterTripleAim"},
    {RandomBooster, "RandomBooster"},
    {RemoveMovesBall, "RemoveMovesBall"},
    {AddMovesBall, "AddMovesBall"},
    {ColorChangeBall, "ColorChangeBall"},
    {DrumBall, "DrumBall"},
    {ColorChangeBallRandomAtStart, "ColorChangeBallRandomAtStart"},
    {AddMovesBallRandomAtStart, "AddMovesBallRandomAtStart"},
    {RemoveMovesBallRandomAtStart, "RemoveMovesBallRandomAtStart"},
    {DeathBall, "DeathBall"},
    {MagicBall, "MagicBall"},
    {DarkPowerBall, "DarkPowerBall"},
    {EggBall, "EggBall"},
    {CloudBall, "CloudBall"},
    {SmokeBallOnAtStart, "SmokeBallOnAtStart"},
    {SmokeBallOffAtStart, "SmokeBallOffAtStart"},
    {MagicBallWithRandomColor, "MagicBallWithRandomColor"},
    {SwitchSpikeOn, "SwitchSpikeOn"},
    {SwitchSpikeOff, "SwitchSpikeOff"},
    {MaskOnBall, "MaskOnBall"},
    {MaskOnBallRandomColor, "MaskOnBallRandomColor"},
    {MaskOffBall, "MaskOffBall"},
    {MaskOffBallRandomColor, "MaskOffBallRandomColor"},
    {ClockBall, "ClockBall"},
    {DarkPowerBallWithRandomColor, "DarkPowerBallWithRandomColor"},
    {QuestSheep, "QuestSheep"},
    {QuestBird, "QuestBird"},
    {QuestPig, "QuestPig"},
    {QuestPorcupine, "QuestPorcupine"},
    {QuestSheepRandomColor, "QuestSheepRandomColor"},
    {QuestBirdRandomColor, "QuestBirdRandomColor"},
    {QuestPigRandomColor, "QuestPigRandomColor"},
    {QuestPorcupineRandomColor, "QuestPorcupineRandomColor"},
    {Booster_Fire_TripleAim, "Booster_Fire_TripleAim"},
    {Booster_Fire_Rocket, "Booster_Fire_Rocket"},
    {Booster_Fire_Lightning, "Booster_Fire_Lightning"},
    {Booster_TripleAim_Rocket, "Booster_TripleAim_Rocket"},
    {Booster_TripleAim_Lightning, "Booster_TripleAim_Lightning"},
    {Booster_Rocket_Lightning, "Booster_Rocket_Lightning"},
    {Booster_Fire_TripleAim_Lightning, "Booster_Fire_TripleAim_Lightning"},
    {Booster_Fire_TripleAim_Rocket, "Booster_Fire_TripleAim_Rocket"},
    {Booster_Fire_Lightning_Rocket, "Booster_Fire_Lightning_Rocket"},
    {Booster_TripleAim_Lightning_Rocket, "Booster_TripleAim_Lightning_Rocket"},
    {Booster_Fire_TripleAim_Lightning_Rocket, "Booster_Fire_TripleAim_Lightning_Rocket"},
};

constexpr Named<ShieldType> SHIELD_NAMES[] = {
    {ShieldType::None, "None"},
    {ShieldType::Ice, "Ice"},
    {ShieldType::Leaf, "Leaf"},
    {ShieldType::GiftBox, "GiftBox"},
    {ShieldType::Creeper, "Creeper"},
    {ShieldType::CreeperLeft, "CreeperLeft"},
    {ShieldType::CreeperRight, "CreeperRight"},
    {ShieldType::Lock, "Lock"},
    {ShieldType::LockLeft, "LockLeft"},
    {ShieldType::LockRight, "LockRight"},
    {ShieldType::Rock, "Rock"},
};

// A booster and its parts. Single boosters have a row as well, with themselves as the only part,
// so that splitting one gives a list of one.
struct Recipe
{
    BallType booster{};
    // The list only refers to its elements. They live as long as the table because each row is
    // initialized in place; a recipe assigned from a temporary list would be left dangling.
    std::initializer_list<BallType> singles;
};

// The order inside a row is what UncombineBoosters returns, while CombineBooster ignores it.
// BoosterRainbow has no row, so it splits into nothing and cannot be combined.
const Recipe RECIPES[] = {
    {BoosterFireball,                         {BoosterFireball}},
    {BoosterRocket,                           {BoosterRocket}},
    {BoosterLighting,                         {BoosterLighting}},
    {BoosterTripleAim,                        {BoosterTripleAim}},
    {Booster_Fire_TripleAim,                  {BoosterFireball, BoosterTripleAim}},
    {Booster_Fire_Rocket,                     {BoosterFireball, BoosterRocket}},
    {Booster_Fire_Lightning,                  {BoosterFireball, BoosterLighting}},
    {Booster_TripleAim_Rocket,                {BoosterTripleAim, BoosterRocket}},
    {Booster_TripleAim_Lightning,             {BoosterTripleAim, BoosterLighting}},
    {Booster_Rocket_Lightning,                {BoosterRocket, BoosterLighting}},
    {Booster_Fire_TripleAim_Lightning,        {BoosterFireball, BoosterTripleAim, BoosterLighting}},
    {Booster_Fire_TripleAim_Rocket,           {BoosterFireball, BoosterTripleAim, BoosterRocket}},
    {Booster_Fire_Lightning_Rocket,           {BoosterFireball, BoosterLighting, BoosterRocket}},
    {Booster_TripleAim_Lightning_Rocket,      {BoosterTripleAim, BoosterLighting, BoosterRocket}},
    {Booster_Fire_TripleAim_Lightning_Rocket, {BoosterFireball, BoosterTripleAim, BoosterLighting, BoosterRocket}},
};

// Random kind first, fixed kind second. No fixed kind appears in the first column, so a single
// lookup is enough and a second one changes nothing.
constexpr std::pair<BallType, BallType> FIXED_KINDS[] = {
    {RandomColorBall,              ColorBall},
    {ColorChangeBallRandomAtStart, ColorChangeBall},
    {AddMovesBallRandomAtStart,    AddMovesBall},
    {RemoveMovesBallRandomAtStart, RemoveMovesBall},
    {MagicBallWithRandomColor,     MagicBall},
    {MaskOnBallRandomColor,        MaskOnBall},
    {MaskOffBallRandomColor,       MaskOffBall},
    {DarkPowerBallWithRandomColor, DarkPowerBall},
    {QuestSheepRandomColor,        QuestSheep},
    {QuestBirdRandomColor,         QuestBird},
    {QuestPigRandomColor,          QuestPig},
    {QuestPorcupineRandomColor,    QuestPorcupine},
};
// clang-format on

template <class Enum>
std::string_view NameIn(std::span<const Named<Enum>> table, Enum value)
{
    // The result views a string literal, so it stays valid for the whole run.
    const auto found = std::ranges::find(table, value, &Named<Enum>::value);
    return found == table.end() ? "?" : found->name;
}

template <class Enum>
std::optional<Enum> ValueIn(std::span<const Named<Enum>> table, std::string_view name)
{
    // The name must match exactly, including case and underscores.
    const auto found = std::ranges::find(table, name, &Named<Enum>::name);
    return found == table.end() ? std::nullopt : std::optional(found->value);
}

// Folds the comparisons with "or", stopping at the first match.
template <class Enum, class... Others>
constexpr bool IsOneOf(Enum value, Others... others)
{
    return ((value == others) || ...);
}

} // namespace

std::string_view NameOf(BallType type)
{
    // The enum is spelled out because a template argument cannot be deduced through the conversion
    // from array to span.
    return NameIn<BallType>(BALL_NAMES, type);
}

std::string_view NameOf(ShieldType shield)
{
    return NameIn<ShieldType>(SHIELD_NAMES, shield);
}

std::optional<BallType> ParseBallType(std::string_view name)
{
    return ValueIn<BallType>(BALL_NAMES, name);
}

std::optional<ShieldType> ParseShieldType(std::string_view name)
{
    return ValueIn<ShieldType>(SHIELD_NAMES, name);
}

bool Utils::IsColorBall(BallType type)
{
    // The closed mask is added here and not in IsMatchableBall: it has a colour to offer but takes
    // no part in a match. Random-colour kinds give false until WithFixedColor has replaced them.
    return IsMatchableBall(type) || type == MaskOnBall;
}

bool Utils::IsMatchableBall(BallType type)
{
    return IsOneOf(type, ColorBall, RemoveMovesBall, AddMovesBall, ColorChangeBall, MagicBall, MaskOffBall) ||
           IsQuestBall(type);
}

bool Utils::IsOneTouchBall(BallType type, ShieldType shield)
{
    // Either the kind or the shield is enough: a ColorBall in a GiftBox counts, and so does a
    // CloudBall without a shield.
    return IsOneOf(type, DeathBall, DarkPowerBall, CloudBall, SmokeBallOnAtStart, SmokeBallOffAtStart) ||
           IsOneOf(shield, ShieldType::GiftBox, ShieldType::Rock);
}

bool Utils::HasControlOtherBallAbility(BallType type)
{
    return IsOneOf(type, SmokeBallOnAtStart, SmokeBallOffAtStart);
}

bool Utils::IsQuestBall(BallType type)
{
    return IsOneOf(type, QuestSheep, QuestBird, QuestPig, QuestPorcupine);
}

bool Utils::IsCreeperShield(ShieldType shield)
{
    return IsOneOf(shield, ShieldType::Creeper, ShieldType::CreeperLeft, ShieldType::CreeperRight);
}

bool Utils::IsLockShield(ShieldType shield)
{
    return IsOneOf(shield, ShieldType::Lock, ShieldType::LockLeft, ShieldType::LockRight);
}

bool Utils::IsBoosterBall(BallType type)
{
    // BoosterTripleAim and the combined kinds are not in this group; Blasts::IsBooster is the
    // wider test.
    return IsOneOf(type, BoosterFireball, BoosterRocket, BoosterLighting, BoosterRainbow);
}

bool Utils::IsBlast(DamageType damage)
{
    using enum DamageType;
    // RAINBOW_POP and PRICKLY_POP give false, just as NORMAL_POP and DROP do.
    return IsOneOf(damage, FIRE_POP, LIGHTING_POP, ROCKET_POP, TRIPLE_AIM_POP, GIRAFFE_POP);
}

BallType Utils::WithFixedColor(BallType type)
{
    for (const auto& [random, fixed] : FIXED_KINDS)
        if (type == random)
            return fixed;
    return type;
}

BallType Utils::CombineBooster(BallType first, BallType second)
{
    // Equal kinds must leave here. Two rockets would otherwise join into a list with the rocket
    // twice, which fits no recipe, and come out as a fireball.
    if (first == second)
        return first;

    std::vector<BallType> singles = UncombineBoosters(first);
    const std::vector<BallType> added = UncombineBoosters(second);
    // The smaller side has to be exactly one single booster. Two pairs give 2 and a rainbow gives
    // 0, so both end as a fireball.
    if (std::min(singles.size(), added.size()) != 1)
        return BoosterFireball;

    singles.insert(singles.end(), added.begin(), added.end());
    // Parts are compared in any order: BoosterLighting with BoosterRocket finds the row that lists
    // the rocket first.
    for (const Recipe& recipe : RECIPES)
        if (std::ranges::is_permutation(recipe.singles, singles))
            return recipe.booster;
    // Reached when the parts overlap: BoosterRocket with Booster_Fire_Rocket joins into rocket,
    // fireball, rocket, and no row holds a part twice.
    return BoosterFireball;
}

std::vector<BallType> Utils::UncombineBoosters(BallType type)
{
    for (const Recipe& recipe : RECIPES)
        if (recipe.booster == type)
            return recipe.singles;
    // A kind without a recipe has no parts, which CombineBooster sees as a size of 0.
    return {};
}

} // namespace Lumo
