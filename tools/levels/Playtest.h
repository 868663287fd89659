#pragma once

#include "driver/bot/Bot.h"
#include "levels/Curriculum.h"
#include "shell/TempFolder.h"

namespace Lumo::Levels
{

/// Has the bot play a level in the real game, each time in a process and a profile of its own.
class Playtest
{
public:
    static constexpr int NO_SEGMENT = -1;

    /// Plays the shipped file, as a player of that segment. Without a person, the bot plays as well as it can.
    Playtest(const Slot& slot, int segment, const Bot::Person& person = {});
    /// Plays that text in the slot's place, with the shots that the text gives.
    Playtest(const Slot& slot, const std::string& text, const Bot::Person& person = {});

    /// Throws `std::runtime_error` if the game hangs or crashes.
    Bot::Outcome Play(int seed) const;

private:
    std::string m_Name;
    TempFolder m_Data;
    std::string m_Script;
};

} // namespace Lumo::Levels
