#pragma once

#include "board/rules/BallType.h"
#include "core/LevelMode.h"

#include <array>
#include <span>
#include <string>
#include <vector>

/// Which levels there are, and what the player knows on reaching each.
namespace Lumo::Levels
{

/// Where on a board a special ball belongs.
enum class Spot
{
    /// On an edge, with nothing hanging from it.
    RIM,
    /// On an edge that faces the roof.
    SHOULDER,
    /// Any plain ball.
    BODY,
    /// A plain ball and its neighbours of the same colour.
    PATCH,
    /// A lock, and creepers above it.
    LOCK,
    /// Two slanting cells on an edge.
    DRUM
};

/// A special ball or shield, and the main level that teaches it.
struct Feature
{
    int lesson;
    BallType type;
    ShieldType shield;
    Spot spot;
    /// Its words in a picture; `@` stands for the colour of the ball that was there.
    std::vector<std::string> words;
    /// The most mirrored pairs on one board.
    int pairs;
};

std::span<const Feature> Features();
/// The lesson of a ball on the board: 1 for those that need none, and beyond every level for those that have none.
int LessonOf(BallType type, ShieldType shield);

/// Bear, rabbit, frog, woodpecker.
inline constexpr std::array CHARACTER_LESSONS = {5, 8, 15, 18};
/// Long aim, triple swap, rainbow, giraffe.
inline constexpr std::array BOOSTER_LESSONS = {13, 14, 12, 22};
inline constexpr int MAIN_LEVEL_COUNT = 620;

/// Whether that main level is one of the hard ones.
bool IsHardLevel(int number);

/// The place of one level file in the game.
struct Slot
{
    /// The file's name.
    std::string name;
    LevelMode mode = LevelMode::NORMAL;
    std::string prefix;
    int number = 0;
    /// The main level that the player has reached by then.
    int stage = 0;
    bool isHard = false;
    /// A level that should rarely be lost.
    bool isGentle = false;
    /// The player's segment and the shots that it gets, for each segment that is given this file.
    std::vector<std::pair<int, int>> segmentShots;
};

/// The main levels in order, then their variants, the daily quest's and the side maps'.
std::vector<Slot> AllSlots();

} // namespace Lumo::Levels
