/*
 * Builds the level files and the tables that go with them from the drawings, motifs and tunings in
 * one folder. The constructor reads the motifs and the tuning table; a sketch then comes from a
 * slot's drawing if there is one, and is composed from the motifs otherwise. Compile joins sketch,
 * slot and tuning into the text of one level, and CompileAll does so for every slot and derives
 * the target lists and the players' segments from the results. HashOf compiles with no measured
 * figures, which ties a stored tuning to its board: when the board changes, IsTuned no longer
 * holds.
 */
#include "levels/Workshop.h"

#include "board/rules/LevelJsonParser.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "level/hud/HudLayout.h"
#include "levels/Composer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Lumo::Levels
{
namespace
{

constexpr int BABY_SCORE = 510;

// A character has no fill before its lesson, as the validator demands. Being hard counts only past
// stage 30: a hard stage 20 gets 0.1, a hard stage 40 gets 0.05 and a plain stage 40 gets 0.0625.
std::array<float, 4> UsualFills(const Slot& slot)
{
    constexpr int LAST_EARLY_LEVEL = 30;
    const float fill = slot.stage <= LAST_EARLY_LEVEL ? 0.1f : slot.isHard ? 0.05f : 0.0625f;
    std::array<float, 4> fills{};
    std::ranges::transform(CHARACTER_LESSONS, fills.begin(),
                           [&](int lesson) { return slot.stage >= lesson ? fill : 0; });
    return fills;
}

/// A win earns the first star, a person's usual win the second and a person's best quarter of them the third. Scores
/// are multiples of ten and a star needs more than its goal, so the goals end in five.
///
/// A star stands on the gauge at its goal's share of the last goal. Where the best quarter of the wins lies so near
/// the usual win that the last two stars would overlap, the third asks for more, until they stand a star apart.
std::array<int, 3> Goals(int babies, int usualScore, int bestScore)
{
    constexpr int STEP = 200;
    // Rounds down to a full hundred and takes off five: 2750 becomes 2695.
    const auto goal = [](int score) { return score / 100 * 100 - 5; };
    // The least goal of the same form that is not below the score: 2695 stays, 2696 becomes 2795.
    const auto goalFrom = [](double score) { return int(std::ceil((score + 5) / 100)) * 100 - 5; };
    const int sure = babies * BABY_SCORE;
    // A usual score at or below the sure one, or none at all, is lifted by a step, so that the
    // second goal still lies above the first.
    const int usual = std::max(usualScore, sure + STEP);
    // Solves (third - second) * width >= star * third for the third goal. With a gauge of 300 and
    // a star of 30, say, a second goal of 2695 needs 2994.4, so the third is at least 2995, even
    // if the best quarter would give only 2895. Rounding up matters: rounding down would let the
    // stars overlap again.
    const int apart = goalFrom(goal(usual) * SCORE_GAUGE_WIDTH / double(SCORE_GAUGE_WIDTH - STAR_SIZE));
    return {goal(sure), goal(usual), std::max(goal(std::max(bestScore, usual + STEP)), apart)};
}

/// Leaves out what reads the same when it is missing, which halves the file.
std::string Compact(const std::string& text)
{
    Json data;
    for (const auto& [key, value] : Json::Parse(text)["data"].Members())
        if (!key.starts_with("random") && key != "map")
            data.Set(key, value);

    Json map;
    for (const Json& entry : Json::Parse(text)["data"]["map"].Items())
    {
        // Zeros are dropped, but for randomBallId it is -1 that means none; its 0 is a real id and
        // has to stay.
        Json ball;
        for (const auto& [key, value] : entry.Members())
            if (value != Json(key == "randomBallId" ? -1 : 0))
                ball.Set(key, value);
        map.Add(ball);
    }
    return Json().Set("data", data.Set("map", map)).Dump() + "\n";
}

// Taken from the compiled text rather than from the slot, so the list cannot disagree with the
// level file.
Json TargetOf(const std::string& text)
{
    const Json data = Json::Parse(text)["data"];
    return Json()
        .Set("targetType", data["targetObject"]["type"])
        .Set("targetAmount", data["targetAmount"])
        .Set("isHard", data["isHardLevel"]);
}

std::string TargetTable(const std::vector<Json>& targets)
{
    std::string lines;
    for (const Json& target : targets)
        lines += (lines.empty() ? "" : ",\n") + target.Dump();
    return "{\"levels\":[\n" + lines + "\n]}\n";
}

} // namespace

// Gives each group of players its count of shots, derived from the tuned count of the level. The
// Json values in the loops are copies, so each change is set back level by level up to the
// document.
std::string Segmentation(std::string_view written, const std::map<std::string, int>& shotsByFile)
{
    // Added to the level's shots by group id, from 1: a level with 20 shots gives its groups 17,
    // 19, 21 and 25.
    constexpr std::array OFFSETS = {-3, -1, 1, 5};
    Json document = Json::Parse(written);
    Json config = document["user_segmentation"];
    Json levels = Json::NewArray();
    for (Json level : config["level_config"].Items())
    {
        const std::string name = fmt::format("level_{}", level["level"].Int());
        const auto shotsOf = [&](const std::string& file) {
            const auto found = shotsByFile.find(file);
            if (found == shotsByFile.end())
                throw std::invalid_argument(fmt::format("{}: there is no level file {}", name, file));
            return found->second;
        };
        const int shots = shotsOf(name);
        Json groups = Json::NewArray();
        for (Json group : level["segmentation"].Items())
        {
            const int id = group["id"].Int();
            if (id < 1 || id > int(OFFSETS.size()))
                throw std::invalid_argument(
                    fmt::format("{}: a group of players is numbered {}, not 1 to {}", name, id, OFFSETS.size()));
            const bool hasFile = group["file_name"].IsText();
            // A group with a level file of its own gets at least that file's shots: 17 becomes 22
            // if the file has 22. That file must be in the map too, or this throws.
            groups.Add(group.Set("ball_in_game", std::max(shots + OFFSETS.at(id - 1),
                                                          hasFile ? shotsOf(group["file_name"].Text()) : 0)));
        }
        levels.Add(level.Set("segmentation", groups));
    }
    return document.Set("user_segmentation", config.Set("level_config", levels)).Dump(2) + "\n";
}

// The motifs must be there, or value() throws. A missing tuning table counts as an empty one, so a
// new folder starts with nothing tuned.
Workshop::Workshop(std::string folder)
    : m_Folder(std::move(folder)), m_Motifs(ReadMotifs(Resources::ReadFile(m_Folder + "/motifs.txt").value()))
{
    std::istringstream lines(Resources::ReadFile(m_Folder + "/tuning.txt").value_or(""));
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream words(line);
        std::string name;
        Tuning tuning;
        // The table's heading fails here, since "hash" is not a number, and is skipped like any
        // blank line. If a name comes twice, the later line wins.
        if (words >> name >> tuning.hash >> tuning.take >> tuning.shots >> tuning.games >> tuning.wins >>
            tuning.shotsLeft >> tuning.score)
        {
            // Older lines have no best score, or no aim, and are tuned again.
            words >> tuning.bestScore >> tuning.aim;
            m_Tunings[name] = tuning;
        }
    }
}

std::optional<std::string> Workshop::Drawing(const Slot& slot) const
{
    return Resources::ReadFile(fmt::format("{}/drawn/{}.txt", m_Folder, slot.name));
}

bool Workshop::IsDrawn(const Slot& slot) const
{
    return Drawing(slot).has_value();
}

// A drawing always wins over composing and ignores the take, so other takes of a drawn slot give
// the same sketch.
Sketch Workshop::SketchOf(const Slot& slot, int take) const
{
    const auto drawing = Drawing(slot);
    return drawing ? ReadSketch(*drawing) : Compose(slot, take, m_Motifs);
}

std::string Workshop::Compile(const Slot& slot, const Tuning& tuning) const
try
{
    const Sketch sketch = SketchOf(slot, tuning.take);
    LevelData level = LevelText::Read(sketch.rows);
    level.isHardLevel = slot.isHard;
    // The sketch's least count wins over a smaller tuned one, so a tuning of zero shots still
    // compiles to a playable count.
    level.availableBallAmount = std::max(tuning.shots, sketch.leastShots);
    level.ballColorsInQueue = sketch.queue;
    level.colorInQueueChanceArray.assign(level.colorIndexArray.size(), 1);
    level.targetBallAmount = int(std::ranges::count_if(
        level.ballArray, [](const auto& ball) { return ball && Utils::IsQuestBall(ball->stats.type); }));
    // Needs the count of babies from the step before, as the first goal rests on it.
    level.goalPointArray = Goals(level.targetBallAmount, tuning.score, tuning.bestScore);

    const auto fills = sketch.fills.value_or(UsualFills(slot));
    // The array is turned into a tuple to be assigned in one go, so its order must be that of the
    // fields named here.
    std::tie(level.bearFill, level.rabbitFill, level.frogFill, level.woodpeakerFill) = std::tuple_cat(fills);
    std::ranges::transform(BOOSTER_LESSONS, level.activeBoosterArray.begin(),
                           [&](int lesson) { return slot.stage >= lesson; });
    return Compact(LevelJsonParser::WriteLevel(level));
}
catch (const std::invalid_argument& error)
{
    throw std::invalid_argument(fmt::format("{}: {}", slot.name, error.what()));
}

std::map<std::string, std::string> Workshop::CompileAll() const
{
    std::map<std::string, std::string> files;
    // Relies on each mode's slots coming in rising order of number: level 5 is added when four are
    // listed, and a variant numbered 5 after it is passed over.
    std::map<LevelMode, std::vector<Json>> targets;
    std::map<std::string, int> normalShots;
    for (const Slot& slot : AllSlots())
    {
        if (slot.mode == LevelMode::NORMAL)
            normalShots[slot.name] = TuningOf(slot).shots;
        const std::string& text = files[fmt::format("Levels/{}.json", slot.name)] = Compile(slot, TuningOf(slot));
        // A variant has the number of a level that is listed already.
        if (slot.number > std::ssize(targets[slot.mode]))
            targets[slot.mode].push_back(TargetOf(text));
    }
    files["levels_info.json"] = TargetTable(targets[LevelMode::NORMAL]);
    files["levels_info_treasure_hunt.json"] = TargetTable(targets[LevelMode::TREASURE_HUNT]);
    files["Config/UserSegmentationConfig.json"] =
        Segmentation(Resources::ReadText("Data/Config/UserSegmentationConfig").value_or("{}"), normalShots);
    return files;
}

// Zero shots and no scores keep the measured figures out of the hash, so a new count of shots
// leaves it alone, while a change to the board, the fills or the boosters alters it.
std::uint32_t Workshop::HashOf(const Slot& slot, int take) const
{
    return StableHash(Compile(slot, {.take = take, .shots = 0}));
}

// A slot without a line gets a default Tuning rather than an error.
Tuning Workshop::TuningOf(const Slot& slot) const
{
    const auto found = m_Tunings.find(slot.name);
    return found != m_Tunings.end() ? found->second : Tuning();
}

bool Workshop::IsTuned(const Slot& slot) const
{
    const Tuning tuning = TuningOf(slot);
    // The games are compared first, which spares compiling the whole level when they are too few.
    return tuning.games >= TUNING_GAMES && tuning.hash == HashOf(slot, tuning.take);
}

std::string Workshop::TuningTable() const
{
    // The order of the columns must match what the constructor reads. The widths are for the eye
    // only, as reading splits at blanks, so a slot's name must not contain one.
    constexpr auto LINE = "{:<20} {:>10} {:>4} {:>5} {:>5} {:>4} {:>4} {:>6} {:>6} {:>3}\n";
    std::string table =
        fmt::format(LINE, "level", "hash", "take", "shots", "games", "wins", "left", "score", "best", "aim");
    for (const Slot& slot : AllSlots())
        if (const Tuning tuning = TuningOf(slot); tuning.games > 0)
            table += fmt::format(LINE, slot.name, tuning.hash, tuning.take, tuning.shots, tuning.games, tuning.wins,
                                 tuning.shotsLeft, tuning.score, tuning.bestScore, tuning.aim);
    return table;
}

} // namespace Lumo::Levels
