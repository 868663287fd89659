/*
 * Lists the level files and works out what a player knows at each. AllSlots() makes the main
 * levels first, lets the segmentation config add shots and variants to them, and appends the side
 * maps. LessonOf() searches the feature table, the same one that Features() hands out, for the
 * main level at which a ball or shield is taught.
 */
#include "levels/Curriculum.h"

#include "engine/resources/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Lumo::Levels
{
namespace
{

using enum BallType;
using enum ShieldType;

// LessonOf() takes the first row with a given shield, whatever the ball, so one row per shield is
// enough: the gift box row names a fireball, yet it answers for a rocket in a gift box too.
const Feature FEATURES[] = {
    {6, BoosterFireball, None, Spot::BODY, {"f"}, 1},
    {9, BoosterRocket, None, Spot::BODY, {"r"}, 1},
    {11, ObstacleBall, None, Spot::RIM, {"#"}, 4},
    {16, BoosterLighting, None, Spot::BODY, {"l"}, 1},
    {21, ColorBall, Ice, Spot::PATCH, {"@:i"}, 3},
    {31, PricklyBall, None, Spot::RIM, {"*"}, 3},
    {41, DrumBall, None, Spot::DRUM, {"D1"}, 2},
    {51, ColorChangeBall, None, Spot::BODY, {"@c"}, 4},
    {61, ColorBall, Lock, Spot::LOCK, {"@:k"}, 2},
    {71, RemoveMovesBall, None, Spot::RIM, {"@-"}, 2},
    {81, AddMovesBall, None, Spot::BODY, {"@+"}, 2},
    {91, DeathBall, None, Spot::RIM, {"x"}, 1},
    {121, CloudBall, None, Spot::SHOULDER, {"~"}, 2},
    {141, MagicBall, None, Spot::BODY, {"@m"}, 2},
    {161, DarkPowerBall, None, Spot::RIM, {"@d"}, 2},
    {231, BoosterFireball, GiftBox, Spot::BODY, {"f:g", "r:g", "l:g"}, 2},
    {261, SmokeBallOnAtStart, None, Spot::BODY, {"%1", "&1"}, 2},
    {361, EggBall, None, Spot::RIM, {"e"}, 1},
    {421, SwitchSpikeOn, None, Spot::RIM, {"^", "_"}, 3},
    {461, MaskOffBall, None, Spot::BODY, {"@u", "@k"}, 5},
    {561, ColorBall, Rock, Spot::PATCH, {"@:r"}, 2},
    {601, ClockBall, None, Spot::BODY, {"t7", "t9"}, 2},
};

struct SideMap
{
    LevelMode mode;
    const char* prefix;
    int count;
    int stage;
    /// A loss there sends the player back to the start.
    bool isGentle;
};

// The prefix goes into the file name as it is spelled here, so the third climb_tree level is
// climb_tree_3. All levels of a map share its stage.
constexpr SideMap SIDE_MAPS[] = {
    {LevelMode::DAILY_QUEST, "level_daily_quest", 7, 22, true},
    {LevelMode::TREASURE_HUNT, "treasure_hunt", 10, 48, true},
    {LevelMode::CLIMB_TREE, "climb_tree", 10, 72, true},
    {LevelMode::TOURNAMENT, "tourmanent_a", 5, 35, false},
    {LevelMode::TOURNAMENT, "tourmanent_b", 6, 100, false},
    {LevelMode::TOURNAMENT, "tourmanent_c", 10, 190, false},
};

/// The kind that its lesson shows, for a ball that has two states.
BallType TaughtAs(BallType type)
{
    switch (type)
    {
    case SmokeBallOffAtStart:
        return SmokeBallOnAtStart;
    case SwitchSpikeOff:
        return SwitchSpikeOn;
    case MaskOnBall:
        return MaskOffBall;
    default:
        return type;
    }
}

void AddSegments(std::vector<Slot>& slots)
{
    const Json document = Json::Load("Data/Config/UserSegmentationConfig");
    for (const Json& level : document["user_segmentation"]["level_config"].Items())
    {
        // Levels count from 1 and slots from 0. Slots are found by position, so the main levels
        // must stand first and in order.
        const int index = level["level"].Int() - 1;
        for (const Json& segment : level["segmentation"].Items())
        {
            const std::string name = segment["file_name"].Text(slots.at(index).name);
            // Several levels or segments may name the same file; it gets one slot, with the number
            // and stage of the first level that brought it in.
            if (std::ranges::count(slots, name, &Slot::name) == 0)
                slots.push_back({.name = name, .number = index + 1, .stage = index + 1, .isGentle = true});
            // Looked up afresh, since push_back may have moved the slots.
            std::ranges::find(slots, name, &Slot::name)
                ->segmentShots.emplace_back(segment["id"].Int(), segment["ball_in_game"].Int());
        }
    }
}

} // namespace

// Each wave of ten levels crests near its end; lessons open the next one.
bool IsHardLevel(int number)
{
    constexpr int FIRST_WAVE = 3;
    constexpr int CRESTS[] = {9, 8, 9, 6};
    // Level 36 is in wave 3, whose crest is CRESTS[3] = 6, so it is hard; wave 4 starts over with
    // CRESTS[0] = 9, which makes level 49 hard.
    const int wave = number / 10;
    return wave >= FIRST_WAVE && number % 10 == CRESTS[wave % std::size(CRESTS)];
}

std::span<const Feature> Features()
{
    return FEATURES;
}

int LessonOf(BallType type, ShieldType shield)
{
    if (shield == None && (type == ColorBall || Utils::IsQuestBall(type)))
        return 1;
    // Sided locks and creepers have no rows of their own in the table, so they share the lesson of
    // the lock, 61.
    if (Utils::IsLockShield(shield) || Utils::IsCreeperShield(shield))
        shield = Lock;
    const auto feature = std::ranges::find_if(FEATURES, [&](const Feature& candidate) {
        return candidate.shield == shield && (shield != None || candidate.type == TaughtAs(type));
    });
    return feature != std::end(FEATURES) ? feature->lesson : std::numeric_limits<int>::max();
}

std::vector<Slot> AllSlots()
{
    std::vector<Slot> slots;
    for (int number = 1; number <= MAIN_LEVEL_COUNT; ++number)
        slots.push_back({.name = fmt::format("level_{}", number),
                         .number = number,
                         .stage = number,
                         .isHard = IsHardLevel(number)});
    AddSegments(slots);
    for (const SideMap& map : SIDE_MAPS)
        for (int number = 1; number <= map.count; ++number)
            slots.push_back({.name = fmt::format("{}_{}", map.prefix, number),
                             .mode = map.mode,
                             .prefix = map.prefix,
                             .number = number,
                             .stage = map.stage,
                             .isGentle = map.isGentle});
    return slots;
}

} // namespace Lumo::Levels
