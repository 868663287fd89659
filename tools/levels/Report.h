#pragma once

#include "driver/bot/Bot.h"
#include "levels/Workshop.h"

namespace Lumo::Levels
{

/// One file as one kind of player gets it, played by the bot and by a person.
struct Trial
{
    Slot slot;
    int segment = -1;
    int shots = 0;
    /// The scores that its stars need, as the file gives them.
    std::array<int, 3> goals{};
    std::vector<Bot::Outcome> bot;
    std::vector<Bot::Outcome> person;
};

struct Seeds
{
    int first = 101;
    int person = 20;
    int bot = 5;
};

/// Plays the shipped files, each main level as it comes, each segmented one at its middle groups and each variant
/// at its own, for the bot and for that person. `only` names the files to play, if it names any.
std::vector<Trial> PlayAll(const Workshop& workshop, const Seeds& seeds, const Bot::Person& person, int jobs,
                           const std::vector<std::string>& only = {});

/// The table, level by level and then by segment of the game.
std::string TableOf(const std::vector<Trial>& trials);

/// A person's wins across the main levels, with the hard ones marked, as a picture in SVG.
std::string CurveOf(const std::vector<Trial>& trials, const Bot::Person& person);

} // namespace Lumo::Levels
