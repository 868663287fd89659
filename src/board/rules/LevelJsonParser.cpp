/*
 * Turns the text of a level into a `LevelData` and back. Reading goes in two steps: `ReadSettings`
 * takes the plain values and the colour weights, then `BallReader` fills the queue and the map,
 * drawing by those weights. The readers report bad input by throwing `JsonError`, and `ParseLevel`
 * turns it into a log line and an empty result. Writing goes through `WriteLevel`, which shares
 * the key tables `FILLS` and `CHANCES` with the reader, so that a key cannot differ between the
 * two directions.
 */
#include "board/rules/LevelJsonParser.h"

#include "board/rules/BallsConfigure.h"
#include "board/rules/RandomColors.h"
#include "core/Logger.h"
#include "engine/core/Random.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>

namespace Lumo::LevelJsonParser
{
namespace
{

// A new fill needs only a row here: the reader and the writer both walk this table.
constexpr std::pair<const char*, float LevelData::*> FILLS[] = {
    {"bear", &LevelData::bearFill},
    {"woodpeaker", &LevelData::woodpeakerFill},
    {"rabbit", &LevelData::rabbitFill},
    {"frog", &LevelData::frogFill},
};

constexpr std::pair<const char*, LevelData::PerRandomId<float> LevelData::*> CHANCES[] = {
    {"randomBlueChances", &LevelData::blueChanceRandomIdSet},
    {"randomGreenChances", &LevelData::greenChanceRandomIdSet},
    {"randomRedChances", &LevelData::redChanceRandomIdSet},
    {"randomYellowChances", &LevelData::yellowChanceRandomIdSet},
    {"randomPurpleChances", &LevelData::purpleChanceRandomIdSet},
};

constexpr BallType RANDOM_BOOSTERS[] = {BallType::BoosterFireball, BallType::BoosterLighting, BallType::BoosterRocket};
// From this value up, a colour in the queue stands for a random id: this value plus 2 is random id
// 2.
constexpr int FIRST_RANDOM_COLOR = int(BallColorType::RandomColor0);

/// All that needs no draw. Throws, like every reader below, for what cannot be a level.
LevelData ReadSettings(const Json& data)
{
    // A text without "data" ends up here too, since the lookup in `ParseLevel` is not checked
    // there.
    if (!data.IsObject())
        throw JsonError("it has no \"data\" object");

    // The size is checked before `LevelData` allocates its cells, so a huge or negative number
    // never reaches the resize.
    const int rows = data["rows"].Int();
    const int cols = data["columns"].Int();
    if (rows < 0 || rows > MAX_ROWS)
        throw JsonError(fmt::format("\"rows\" is {}, not 0 to {}", rows, MAX_ROWS));
    // With an odd width, a cell's index is even exactly when x + y is even, so the cells that can
    // hold a ball are the even indexes. Zero columns pass as well; `CellAt` then refuses each
    // point.
    if (cols < 0 || cols > MAX_COLUMNS || (cols > 0 && cols % 2 == 0))
        throw JsonError(fmt::format("\"columns\" is {}, not an odd number from 1 to {}", cols, MAX_COLUMNS));

    LevelData level(rows, cols);
    level.availableBallAmount = HeldShots(data["queue"].Int(), "The level's \"queue\"");
    level.isHardLevel = data["isHardLevel"].Bool();
    level.targetBallType = BallType(data["targetObject"]["type"].Int());
    level.targetBallAmount = data["targetAmount"].Int();
    for (const auto& [key, fill] : FILLS)
        level.*fill = data["powerUpFill"][key].Float();
    for (int star = 0; star < std::ssize(level.goalPointArray); ++star)
        level.goalPointArray[star] = data["goals"][star].Int();
    for (int button = 0; button < std::ssize(level.activeBoosterArray); ++button)
        level.activeBoosterArray[button] = data["usableBoosters"][button].Int(1);
    for (const Json& chance : data["colorInQueueChanceArray"].Items())
        level.colorInQueueChanceArray.push_back(chance.Float());
    for (int id = 0; id < LevelData::RANDOM_ID_COUNT; ++id)
    {
        // The lists in the text run by colour and then by id, so one pass of the outer loop fills
        // the same id in all five tables.
        for (const auto& [key, chances] : CHANCES)
            (level.*chances)[id] = data[key][id].Float();
        level.globalChanceRandomIdSet[id] = data["randomGlobalChances"][id].Bool();
    }
    return level;
}

/// Reads the balls of the queue and of the map, drawing what is left to chance in the order of the text.
class BallReader
{
public:
    // Building `m_RandomColors` already draws the colours of the global ids, so the level must
    // have its weights by now: `ReadSettings` has to run first. These draws happen even when the
    // level is not playable.
    BallReader(LevelData& level, const BallsConfigure& catalogue, bool editing, bool playable)
        : m_Level(level), m_Catalogue(catalogue), m_RandomColors(level), m_Editing(editing), m_Playable(playable)
    {
    }

    void Read(const Json& data)
    {
        // The queue comes before the map. Both draw from the same `Random::Game()`, so swapping
        // the loops would change which draw each ball gets.
        for (const Json& color : data["colorsInQueue"].Items())
            ReadQueueColor(color.Int());
        // This list is checked but not kept: `colorIndexArray` is built from the balls of the map.
        for (const Json& color : data["colors"].Items())
            CheckColor(color.Int());
        for (const Json& entry : data["map"].Items())
            if (auto stats = ReadStats(entry))
                Place(std::move(*stats), entry);
    }

private:
    void CheckColor(int color) const
    {
        if (color < 0 || color >= m_Catalogue.ColorCount())
            throw JsonError(fmt::format("there is no colour {}", color));
    }

    void ReadQueueColor(int value)
    {
        // When the level is not playable, the random value goes into the queue as it is, so that
        // `WriteLevel` can write it back.
        const bool isRandom = m_Playable && value >= FIRST_RANDOM_COLOR;
        // A random id that yields no colour adds nothing, which makes the queue one ball shorter.
        // A plain value is wrapped in the optional and so is always added.
        if (const auto color = isRandom ? m_RandomColors.GetColorByRandomId(value - FIRST_RANDOM_COLOR) : value)
            m_Level.ballColorsInQueue.push_back(*color);
    }

    std::optional<BallStats> ReadStats(const Json& entry)
    {
        auto type = BallType(entry["type"].Int());
        int subtype = entry["subtype"].Int();
        const int randomId = entry["randomBallId"].Int(-1);
        const auto shield = ShieldType(entry["shieldType"].Int());

        // The subtype is a colour only for colour balls; for other types it is left to the
        // catalogue lookup below.
        if (Utils::IsColorBall(type))
        {
            CheckColor(subtype);
            m_Level.NoteColor(subtype);
        }
        // A negative id marks a ball whose colour is not random.
        if (m_Playable && randomId >= 0)
        {
            type = Utils::WithFixedColor(type);
            const auto color = m_RandomColors.GetColorByRandomId(randomId);
            // An id past the last one, or one whose weights are all zero, still has to give a
            // ball, so its colour is drawn without weights.
            subtype = color ? *color : Random::Game().Int(1, m_Catalogue.ColorCount());
            m_Level.NoteColor(subtype);
        }
        // This depends on the editor flag and not on `m_Playable`: a demo started from the editor
        // keeps the undrawn booster. It comes before the lookup, which needs the final type.
        if (type == BallType::RandomBooster && !m_Editing)
            type = Random::Game().Pick(RANDOM_BOOSTERS);

        auto stats = m_Catalogue.GetBallByType(type, subtype, shield);
        // Once the colour is drawn the id has done its work and is cleared. Otherwise it stays
        // with the ball for `WriteGroup`.
        if (stats)
            stats->randomBallId = m_Playable ? -1 : randomId;
        else
            Logger::e("Missing ball type: {0} | subtype: {1} | shieldType: {2}", NameOf(type), subtype, NameOf(shield));
        return stats;
    }

    /// None where no ball can sit.
    std::optional<int> CellAt(const Json& point) const
    {
        // With 11 columns, x 3 and y 1 have the even sum 4 and give index 1 * 11 + 3 = 14, while x
        // 2 and y 1 have an odd sum and give none.
        const int x = point["x"].Int();
        const int y = point["y"].Int();
        if (x < 0 || x >= m_Level.Columns() || y < 0 || y >= m_Level.Rows() || (x + y) % 2 != 0)
            return std::nullopt;
        return y * m_Level.Columns() + x;
    }

    void Place(BallStats stats, const Json& entry)
    {
        // One shared group goes into each cell of the ball, so code that meets any of the cells
        // finds the same stats and the whole footprint.
        const auto group = std::make_shared<BallGroup>(BallGroup{.stats = std::move(stats)});
        const std::vector<Json> points = entry["group"].Items();
        for (const Json& point : points)
        {
            const auto cell = CellAt(point);
            if (!cell)
                throw JsonError(fmt::format("the cell {} is off the grid", point.Dump()));
            // One plain ball may replace another, but no ball can lose a part of its footprint.
            if (const auto& taken = m_Level.ballArray[*cell];
                taken && (taken == group || taken->groupBallsIndex.size() > 1))
                throw JsonError(fmt::format("the cell {} is covered twice", point.Dump()));
            group->groupBallsIndex.push_back(*cell);
            m_Level.AddBallAtIndex(group, *cell);
        }
        // A tied cell off the grid is passed over, whereas a covered one refuses the level.
        for (const Json& point : entry["childs"].Items())
            if (const auto cell = CellAt(point))
                group->childBallIndexList.push_back(*cell);
    }

    LevelData& m_Level;
    const BallsConfigure& m_Catalogue;
    RandomColors m_RandomColors;
    bool m_Editing;
    bool m_Playable;
};

Json ToJson(int value)
{
    return value;
}

// Without this overload a bool would be promoted to int and written by the one above.
Json ToJson(bool value)
{
    return value;
}

/// As 0.3, not as the 0.30000001192 that the float is.
Json ToJson(float value)
{
    return Json::Parse(fmt::format("{}", value));
}

template <class Range>
Json ListOf(const Range& values)
{
    // Starting from an explicit array keeps an empty range a list in the text.
    Json list = Json::NewArray();
    for (const auto value : values)
        list.Add(ToJson(value));
    return list;
}

Json WriteGroup(const BallGroup& group, const LevelData& level)
{
    Json entry;
    entry.Set("type", int(group.stats.type)).Set("subtype", group.stats.subtype);
    entry.Set("shieldType", int(group.stats.shield)).Set("randomBallId", group.stats.randomBallId);
    const auto writeCells = [&](const char* key, const std::vector<int>& cells) {
        Json points;
        for (const int cell : cells)
            points.Add(Json().Set("x", level.GetColWithIndex(cell)).Set("y", level.GetRowWithIndex(cell)));
        // A ball without tied cells gets no "childs" key at all.
        if (!cells.empty())
            entry.Set(key, points);
    };
    writeCells("group", group.groupBallsIndex);
    writeCells("childs", group.childBallIndexList);
    return entry;
}

// Writes each group once, at its lowest cell. A ball on cells 0, 2 and 12 is written at 0 and
// skipped at 2 and 12.
Json WriteMap(LevelData& level)
{
    Json map = Json::NewArray();
    std::vector<const BallGroup*> written;
    // The colours are collected afresh, so one whose last ball was removed in the editor drops
    // out.
    level.colorIndexArray.clear();
    for (const auto& group : level.ballArray)
    {
        if (!group || std::ranges::count(written, group.get()) > 0)
            continue;
        // Only groups of several cells are remembered, which keeps the search above short.
        if (group->groupBallsIndex.size() > 1)
            written.push_back(group.get());
        if (Utils::IsColorBall(group->stats.type))
            level.NoteColor(group->stats.subtype);
        map.Add(WriteGroup(*group, level));
    }
    return map;
}

} // namespace

std::optional<LevelData> ParseLevel(std::string_view dataAsJSON, const BallsConfigure& ballsConfigure,
                                    bool onLevelEditorMode, bool isPlayable)
{
    // Only `JsonError` is turned into an empty result; other exceptions go on to the caller.
    try
    {
        const Json data = Json::Parse(dataAsJSON, LIMITS)["data"];
        LevelData level = ReadSettings(data);
        BallReader(level, ballsConfigure, onLevelEditorMode, isPlayable).Read(data);
        return level;
    }
    catch (const JsonError& error)
    {
        Logger::e("The level text is refused: {}", error.what());
        return std::nullopt;
    }
}

std::optional<LevelData> LoadLevelFromResources(std::string_view filePath, const BallsConfigure& ballsConfigure)
{
    const auto text = Resources::ReadText(filePath, ".json", LIMITS.bytes);
    return text ? ParseLevel(*text, ballsConfigure) : std::nullopt;
}

std::optional<LevelData> LoadLevelFromJSONFile(const std::string& filePath, const BallsConfigure& ballsConfigure,
                                               bool onDemo)
{
    // The editor flag is set here, so random boosters stay undrawn. `onDemo` decides whether the
    // random colours are drawn or kept as ids for editing.
    if (const auto text = Resources::ReadFile(filePath, LIMITS.bytes))
        return ParseLevel(*text, ballsConfigure, true, onDemo);
    Logger::e("Path not found");
    return std::nullopt;
}

TargetInfo LoadLevelTargetInfo(std::string_view filePath)
{
    // A text that cannot be parsed falls back on an empty `Json`, so the caller gets no sign of
    // the failure.
    const Json data = Json::TryParse(Resources::ReadText(filePath, ".json", LIMITS.bytes).value_or(""), LIMITS)
                          .value_or(Json())["data"];
    return {data["type"].Int(), BallType(data["targetObject"]["type"].Int())};
}

std::string WriteLevel(LevelData& levelData)
{
    Json data;
    data.Set("queue", levelData.availableBallAmount).Set("isHardLevel", levelData.isHardLevel);
    data.Set("goals", ListOf(levelData.goalPointArray));
    data.Set("usableBoosters", ListOf(levelData.activeBoosterArray));
    data.Set("colorInQueueChanceArray", ListOf(levelData.colorInQueueChanceArray));
    data.Set("colorsInQueue", ListOf(levelData.ballColorsInQueue));
    for (const auto& [key, chances] : CHANCES)
        data.Set(key, ListOf(levelData.*chances));
    data.Set("randomGlobalChances", ListOf(levelData.globalChanceRandomIdSet));

    Json fills;
    for (const auto& [key, fill] : FILLS)
        fills.Set(key, ToJson(levelData.*fill));
    data.Set("powerUpFill", fills);

    data.Set("targetObject", Json().Set("type", int(levelData.targetBallType)));
    data.Set("targetAmount", levelData.targetBallAmount);
    data.Set("columns", levelData.Columns()).Set("rows", levelData.Rows());
    // The map has to be written before "colors": `WriteMap` rebuilds the list that the next line
    // writes.
    data.Set("map", WriteMap(levelData));
    data.Set("colors", ListOf(levelData.colorIndexArray));
    return Json().Set("data", data).Dump();
}

void ExportLevelToJSON(LevelData& levelData, const std::string& filePath)
{
    // The text is complete before the file is opened, because opening empties an existing file: a
    // failure while building it leaves the old level on disk.
    const std::string text = WriteLevel(levelData);
    std::ofstream file;
    // Set before `open`, so that a path that cannot be opened throws as well.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(filePath);
    file << text;
    // Closed by hand because the last flush may fail, and the destructor would swallow that error.
    file.close();
}

} // namespace Lumo::LevelJsonParser
