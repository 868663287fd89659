/*
 * Runs a level in the driver program and reads how it ended. The constructor writes one script to
 * a temporary folder, and `Play` feeds that script to a new process for a given seed, so one
 * object can be played with many seeds. The game's answer comes back as JSON on its last line.
 */
#include "levels/Playtest.h"

#include "core/PlayerPrefConsts.h"
#include "core/Text.h"
#include "engine/resources/Json.h"
#include "shell/Programs.h"

#include <fmt/core.h>

namespace Lumo::Levels
{

Playtest::Playtest(const Slot& slot, int segment, const Bot::Person& person) : m_Name(slot.name)
{
    const std::string player =
        person.IsPerfect() ? "" : fmt::format(" aim-error {} second-best {}", person.aimError, person.secondBest);
    // The extra-moves lesson would hand the bot free balls.
    const Json settings = Json()
                              .Set(PlayerPrefConsts::SAVE_HAS_SHOWN_MORE_MOVES_BEFORE, 1)
                              .Set(PlayerPrefConsts::SAVE_USER_SEGMENTATION, segment);
    m_Script = m_Data.Write("script", fmt::format("set {}\nlevel {} {} {}\nautoplay{}\n", settings.Dump(), slot.number,
                                                  int(slot.mode), slot.prefix, player));
}

Playtest::Playtest(const Slot& slot, const std::string& text, const Bot::Person& person)
    : Playtest(slot, NO_SEGMENT, person)
{
    // The file is named by the slot: with no prefix, number 12 gives `Levels/level_12.json`.
    m_Data.Write(fmt::format("Levels/{}_{}.json", slot.prefix.empty() ? "level" : slot.prefix, slot.number), text);
    // With no segments in the config, it has no shots to put in place of the text's own.
    m_Data.Write("Config/UserSegmentationConfig.json", R"({"user_segmentation": {}})");
}

Bot::Outcome Playtest::Play(int seed) const
{
    // Errors are dropped so that they cannot mix with the answers parsed below.
    const ProgramResult result = RunShell(fmt::format("{} --data '{}' --seed {} < '{}' 2> /dev/null",
                                                      BuiltProgram("lumo-drive"), m_Data.Path(), seed, m_Script));
    if (result.status != 0)
        throw std::runtime_error(fmt::format("{}, seed {}: status {}\n{}", m_Name, seed, result.status, result.output));

    // The answer of the last command is the last line.
    const std::string_view output = Text::Trim(result.output);
    // For a single line `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is taken.
    const Json answer = Json::Parse(output.substr(output.rfind('\n') + 1));
    return {.won = answer["result"].Text() == "win",
            .shotsFired = answer["fired"].Int(),
            .shotsLeft = answer["shots"].Int(),
            .score = answer["score"].Int(),
            .collected = answer["collected"].Int()};
}

} // namespace Lumo::Levels
