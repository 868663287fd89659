/*
 * Turns a level from a foreign XML format into our LevelData, and finds which creepers each lock
 * holds. LoadLevel reads every Bubble element first; LayOut then works out the range of rows and
 * places the bubbles, each converted to a kind, subtype and shield and looked up in the catalogue.
 * The level's goals, fills and colour chances follow. Attributes that are required but missing or
 * malformed end the import with an ImportError, while a ball that the catalogue lacks is only
 * logged. DetectLockChildren works on any level, and the editing commands call it too.
 */
#include "devtools/levels/QuokkaLevelParser.h"

#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelJsonParser.h"
#include "core/Logger.h"
#include "core/Text.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

#include <pugixml.hpp>

#include <algorithm>

namespace Lumo::QuokkaLevelParser
{
namespace
{

using enum BallType;
using namespace std::string_view_literals;

// Balls take every second column: 12 in a wide row, from column 0 to 22, and 11 in a narrow one,
// from 1 to 21.
constexpr int COLUMNS = 23;
constexpr int FIRST_RANDOM_COLOR = int(BallColorType::RandomColor0);
constexpr int NO_RANDOM_ID = -1;

/// Our colour for each of theirs.
constexpr std::array ConvertedColorArray{1, 2, 4, 3, 0};
/// Their bubble for each of our random ids.
constexpr std::array RandomIdArray{27, 28, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};

constexpr int BLUE_BUBBLE = 69;
constexpr int DATA_COLORED_BUBBLE = 70;
constexpr int QUEST_SUBTYPE = 51;
constexpr int FIRST_CLOCK = 124;
constexpr int LAST_CLOCK = 129;
constexpr int FIRST_CLOCK_COUNT = 9;

/// What some of their ids become. With `whenRandom` the ball is coloured: by its own colour, or by its random id.
struct Conversion
{
    std::vector<int> ids;
    BallType type;
    std::optional<BallType> whenRandom;
    ShieldType shield = ShieldType::None;
    int subtype = 0;
};

/// Ordinary bubbles, by "normalBubbleSubType".
const Conversion BY_SUBTYPE[] = {
    {{0}, ColorBall, RandomColorBall},
    {{14}, RemoveMovesBall, RemoveMovesBallRandomAtStart},
    {{15}, AddMovesBall, AddMovesBallRandomAtStart},
    {{62}, MagicBall, MagicBallWithRandomColor},
    {{86}, MaskOnBall, MaskOnBallRandomColor},
    {{87}, MaskOffBall, MaskOffBallRandomColor},
    {{123}, ColorBall, RandomColorBall, ShieldType::Rock},
};

const Conversion QUEST_BALLS[] = {
    {{}, QuestBird, QuestBirdRandomColor},
    {{}, QuestPig, QuestPigRandomColor},
    {{}, QuestSheep, QuestSheepRandomColor},
    {{}, QuestPorcupine, QuestPorcupineRandomColor},
};

/// All the others, by "typeID".
const Conversion BY_TYPE[] = {
    {{5}, BoosterFireball},
    {{6}, BoosterLighting},
    {{7}, BoosterRocket},
    {{8}, BoosterTripleAim},
    {{10}, ObstacleBall},
    {{11}, PricklyBall},
    {.ids = {12}, .type = RandomColorBall, .shield = ShieldType::Ice, .subtype = 1},
    {{13}, DeathBall},
    {{16, 35, 38}, ColorBall, RandomColorBall, ShieldType::Creeper},
    {{17, 36, 39}, ColorBall, RandomColorBall, ShieldType::CreeperLeft},
    {{18, 37, 40}, ColorBall, RandomColorBall, ShieldType::CreeperRight},
    {{19, 44, 47}, ColorBall, RandomColorBall, ShieldType::Lock},
    {{20, 45, 48}, ColorBall, RandomColorBall, ShieldType::LockLeft},
    {{21, 46, 49}, ColorBall, RandomColorBall, ShieldType::LockRight},
    {.ids = {22, 23, 41}, .type = DrumBall, .subtype = 2},
    {.ids = {29, 33, 42}, .type = DrumBall, .subtype = 1},
    {{30, 34, 43}, DrumBall},
    {{26}, ColorChangeBallRandomAtStart},
    {{63}, CloudBall},
    {{64}, DarkPowerBall},
    {.ids = {65, 66, 67, 68}, .type = RandomBooster, .shield = ShieldType::GiftBox},
    {{72}, SmokeBallOnAtStart},
    {{73}, SmokeBallOffAtStart},
    {.ids = {76}, .type = SmokeBallOnAtStart, .subtype = 1},
    {.ids = {77}, .type = SmokeBallOffAtStart, .subtype = 1},
    {{78, 79, 80, 81, 82, 83}, EggBall},
    {{84}, SwitchSpikeOn},
    {{85}, SwitchSpikeOff},
    {{300}, AddMovesBall, AddMovesBallRandomAtStart},
};

/// The line along which a lock holds creepers; it is followed this way first, then the opposite way.
struct LockLine
{
    ShieldType lock;
    ShieldType creeper;
    int columnStep;
    int rowStep;
};

// Rows count downwards, so LockLeft is followed down to the right and then up to the left,
// LockRight up to the right and then down to the left.
constexpr LockLine LOCK_LINES[] = {
    {ShieldType::Lock, ShieldType::Creeper, 2, 0},
    {ShieldType::LockLeft, ShieldType::CreeperLeft, 1, 1},
    {ShieldType::LockRight, ShieldType::CreeperRight, 1, -1},
};

// An attribute that is there but empty passes. The view points into the document, so it must not
// outlive it.
std::string_view Required(const pugi::xml_node& node, const char* name)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        throw ImportError(fmt::format("a {} has no \"{}\"", node.name(), name));
    return attribute.value();
}

template <class T>
T Parsed(const pugi::xml_node& node, const char* name, std::optional<T> (*parse)(std::string_view))
{
    const std::string_view text = Required(node, name);
    if (const auto value = parse(text))
        return *value;
    throw ImportError(fmt::format(R"("{}" of a {} is "{}", which is not a fitting number)", name, node.name(), text));
}

int Integer(const pugi::xml_node& node, const char* name)
{
    return Parsed(node, name, Text::ParseInt);
}
float Number(const pugi::xml_node& node, const char* name)
{
    return float(Parsed(node, name, Text::ParseDouble));
}

// The place in the array is their colour: 2 becomes 4, while 5 is no colour and gives nothing.
std::optional<int> ConvertedColor(int theirs)
{
    return theirs >= 0 && theirs < std::ssize(ConvertedColorArray) ? std::optional(ConvertedColorArray[theirs])
                                                                   : std::nullopt;
}

// Our id is the bubble's place in the array: 50 gives 2, and a bubble not listed gives
// NO_RANDOM_ID.
int RandomIdOf(int typeID)
{
    const auto found = std::ranges::find(RandomIdArray, typeID);
    return found == RandomIdArray.end() ? NO_RANDOM_ID : int(found - RandomIdArray.begin());
}

const Conversion* Find(std::span<const Conversion> table, int id)
{
    const auto found =
        std::ranges::find_if(table, [id](const Conversion& row) { return std::ranges::count(row.ids, id) > 0; });
    return found == table.end() ? nullptr : &*found;
}

struct Bubble
{
    explicit Bubble(const pugi::xml_node& node)
        : x(Integer(node, "grid_x")), y(Integer(node, "grid_y")), typeID(Integer(node, "typeID")),
          subtype(Integer(node, "normalBubbleSubType")), dataValue(Integer(node, "dataValue")),
          randomId(node.attribute("randomBubbleId") ? Integer(node, "randomBubbleId") : NO_RANDOM_ID)
    {
        // Without an id of its own, a bubble takes it from its typeID if that is a random bubble,
        // else from dataValue: typeID 70 with dataValue 28 gives 1. If neither is listed it stays
        // negative, which means not random.
        if (randomId < 0)
            randomId = RandomIdOf(IsRandomId(typeID) ? typeID : dataValue);
        // The level keeps its chances in sets of RANDOM_ID_COUNT entries, so a larger id would
        // point past them.
        if (randomId >= LevelData::RANDOM_ID_COUNT)
            throw ImportError(fmt::format("there is no random id {}", randomId));
    }

    // Tries typeID first, then dataValue, and falls back on 0: typeID 70 is no colour, so with
    // dataValue 2 the answer is 4.
    int Color() const
    {
        return typeID == BLUE_BUBBLE ? int(BallColorType::Blue)
                                     : ConvertedColor(typeID).value_or(ConvertedColor(dataValue).value_or(0));
    }

    /// Only the kind, the subtype and the shield.
    BallStats Converted() const
    {
        // Higher ids give lower subtypes: 124 gives 9 and 129 gives 4.
        if (typeID >= FIRST_CLOCK && typeID <= LAST_CLOCK)
            return {ClockBall, FIRST_CLOCK_COUNT - (typeID - FIRST_CLOCK)};

        // These ids tell only of a bubble's colour, so its kind comes from the subtype; for any
        // other id the typeID decides the kind.
        const bool ordinary =
            ConvertedColor(typeID) || typeID == BLUE_BUBBLE || typeID == DATA_COLORED_BUBBLE || IsRandomId(typeID);
        // The quest subtype does not say which animal is meant, so one is drawn at random, and
        // importing a file twice may give different animals.
        const Conversion* rule = !ordinary                  ? Find(BY_TYPE, typeID)
                                 : subtype == QUEST_SUBTYPE ? &Random::Game().Pick(QUEST_BALLS)
                                                            : Find(BY_SUBTYPE, subtype);
        // An ordinary bubble of an unlisted subtype becomes a plain ball of its colour, and an
        // unlisted typeID a ball of random colour.
        if (!rule)
            return ordinary ? BallStats{ColorBall, Color()} : BallStats{RandomColorBall};
        if (!rule->whenRandom)
            return {rule->type, rule->subtype, rule->shield};
        // A coloured ball carries its colour as the subtype. The random id is not in these stats;
        // Place adds it after the catalogue lookup.
        return randomId >= 0 ? BallStats{*rule->whenRandom, 0, rule->shield}
                             : BallStats{rule->type, Color(), rule->shield};
    }

    int x;
    int y;
    int typeID;
    int subtype;
    int dataValue;
    int randomId;
};

void Place(LevelData& level, int cell, const BallStats& wanted, int randomId, const BallsConfigure& catalogue)
{
    // A ball that the catalogue lacks is logged and skipped, which leaves the cell as it was.
    // Otherwise the new ball covers this one cell and replaces whatever stood there.
    auto stats = catalogue.GetBallByType(wanted.type, wanted.subtype, wanted.shield);
    if (!stats)
        return Logger::e("Missing ball type: {} | subtype: {} | shieldType: {}", NameOf(wanted.type), wanted.subtype,
                         NameOf(wanted.shield));
    stats->randomBallId = randomId;
    level.ballArray[cell] = std::make_shared<BallGroup>(BallGroup{*stats, {cell}});
}

LevelData LayOut(const std::vector<Bubble>& bubbles, const BallsConfigure& catalogue)
{
    // Both ends start at row 2, so even a level without bubbles gets one row.
    constexpr int ROW_ALWAYS_PRESENT = 2;
    int top = ROW_ALWAYS_PRESENT;
    int bottom = ROW_ALWAYS_PRESENT;
    for (const Bubble& bubble : bubbles)
    {
        top = std::max(top, bubble.y);
        bottom = std::min(bottom, bubble.y);
    }
    // Our top row is a wide one. Where theirs is not, a row of obstacles goes above it.
    const int parity = top % 2;
    // Their rows count upwards and ours down. With `grid_y` from 0 to 7, parity is 1 and there are
    // 9 rows: obstacles in row 0, then 7 in row 1 and 0 in row 8. The sum is in long long so that
    // extreme values reach the check instead of overflowing.
    const long long rows = 1LL + top + parity - bottom;
    if (rows > LevelJsonParser::MAX_ROWS)
        throw ImportError(
            fmt::format("\"grid_y\" spans {} rows, and a level has at most {}", rows, LevelJsonParser::MAX_ROWS));

    LevelData level(int(rows), COLUMNS);
    for (int column = 0; parity == 1 && column < COLUMNS; column += 2)
        Place(level, column, {ObstacleBall}, NO_RANDOM_ID, catalogue);

    for (const Bubble& bubble : bubbles)
    {
        const int row = top + parity - bubble.y;
        if (bubble.x < 0 || bubble.x >= level.BallsInRow() - row % 2)
            throw ImportError(fmt::format(R"("grid_x" {} lies outside the row of "grid_y" {})", bubble.x, bubble.y));
        // For x 3 in row 1 this is 23 + 6 + 1 = 30, which is row 1, column 7.
        Place(level, row * COLUMNS + 2 * bubble.x + row % 2, bubble.Converted(), bubble.randomId, catalogue);
    }
    return level;
}

void CalculateRandomColorArray(const pugi::xml_node& levelNode, LevelData& level)
{
    level.colorInQueueChanceArray.clear();
    for (const char* name :
         {"purpleStartChance", "blueStartChance", "redStartChance", "greenStartChance", "yellowStartChance"})
        level.colorInQueueChanceArray.push_back(Number(levelNode, name));
    // A missing attribute reads as empty text, which stands for the first random colour.
    level.ballColorsInQueue = {GetBallTypeByForceBubbleString(levelNode.attribute("forcedFirstBubble").value()),
                               GetBallTypeByForceBubbleString(levelNode.attribute("forcedSecondBubble").value())};

    if (levelNode.attribute("randomPurpleChance").value() == ""sv)
        return;

    const std::vector<std::string> globals = Text::Split(Required(levelNode, "randomIsGlobal"), ',');
    // Entries beyond RANDOM_ID_COUNT are dropped, and ids beyond the list keep the level's
    // defaults.
    const std::size_t idCount = std::min<std::size_t>(globals.size(), LevelData::RANDOM_ID_COUNT);
    for (std::size_t id = 0; id < idCount; ++id)
        level.globalChanceRandomIdSet[id] = Text::ParseInt(globals[id]).value_or(0) > 0;

    // Their colours keep their places among the five, not their names.
    for (const auto& [name, weights] : {std::pair{"randomPurpleChance", &level.blueChanceRandomIdSet},
                                        {"randomBlueChance", &level.greenChanceRandomIdSet},
                                        {"randomRedChance", &level.yellowChanceRandomIdSet},
                                        {"randomGreenChance", &level.redChanceRandomIdSet},
                                        {"randomYellowChance", &level.purpleChanceRandomIdSet}})
    {
        // From here on all five lists are required, but an entry in them that is not a number
        // counts as 0.
        const std::vector<std::string> entries = Text::Split(Required(levelNode, name), ',');
        for (std::size_t id = 0; id < std::min(idCount, entries.size()); ++id)
            (*weights)[id] = float(Text::ParseDouble(entries[id]).value_or(0));
    }
}

} // namespace

LevelData LoadLevel(const std::string& filePath, const BallsConfigure& ballsConfigure)
{
    const auto file = Resources::ReadFile(filePath, LevelJsonParser::LIMITS.bytes);
    if (!file)
        throw ImportError("the file cannot be read");

    // The `sv` keeps the zero byte in the set of characters to trim; as a plain C string the set
    // would end before it.
    const std::string_view text = Text::Trim(*file, "\"* '\0"sv);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw ImportError(fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
    const pugi::xml_node levelNode = document.child("Level");
    if (!levelNode)
        throw ImportError("the root element is not \"Level\"");

    std::vector<Bubble> bubbles;
    for (const pugi::xml_node& node : levelNode.children("Bubble"))
        bubbles.emplace_back(node);

    LevelData level = LayOut(bubbles, ballsConfigure);
    level.targetBallType = QuestAnyType;
    // Counted on the finished board, so a quest ball that Place had to skip is not asked of the
    // player.
    level.targetBallAmount = int(std::ranges::count_if(level.ballArray, [](const auto& ball) {
        return ball && Utils::IsQuestBall(Utils::WithFixedColor(ball->stats.type));
    }));
    level.rabbitFill = Number(levelNode, "snakeFill");
    level.frogFill = Number(levelNode, "horzFill");
    level.bearFill = Number(levelNode, "bombFill");
    level.woodpeakerFill = Number(levelNode, "fireFill");
    level.goalPointArray = {Integer(levelNode, "star1"), Integer(levelNode, "star2"), Integer(levelNode, "star3")};
    level.availableBallAmount = Integer(levelNode, "remainingBubble");
    CalculateRandomColorArray(levelNode, level);
    // Waits for the whole board, since a lock may come before its creepers in the file.
    DetectLockChildren(level);

    Logger::d("Parse Completed: {}", filePath);
    return level;
}

bool IsRandomId(int typeID)
{
    return RandomIdOf(typeID) != NO_RANDOM_ID;
}

// Plain numbers are their colours and "r" marks a random id: "2" gives 4, "r3" gives the first
// random colour plus 3. Empty text and a number that is no colour both give the first random
// colour; a random id out of range throws.
int GetBallTypeByForceBubbleString(std::string_view idString)
{
    if (idString.empty())
        return FIRST_RANDOM_COLOR;
    const bool random = idString.find('r') != std::string_view::npos;
    const auto number = Text::ParseInt(idString.substr(random ? 1 : 0));
    if (!number || (random && (*number < 0 || *number >= LevelData::RANDOM_ID_COUNT)))
        throw ImportError(fmt::format("\"{}\" names no forced bubble", idString));
    return random ? FIRST_RANDOM_COLOR + *number : ConvertedColor(*number).value_or(FIRST_RANDOM_COLOR);
}

// Builds the lists from nothing each time, so it can be called again after any change to the
// board.
void DetectLockChildren(LevelData& level)
{
    const auto holds = [&](int row, int column, ShieldType shield) {
        // The column test keeps the line from running on into the next row through the flat index.
        if (row < 0 || row >= level.Rows() || column < 0 || column >= level.Columns())
            return false;
        const auto& ball = level.ballArray[row * level.Columns() + column];
        return ball && ball->stats.shield == shield;
    };

    for (int cell = 0; cell < std::ssize(level.ballArray); ++cell)
    {
        BallGroup* ball = level.ballArray[cell].get();
        if (!ball)
            continue;
        ball->childBallIndexList.clear();
        const auto line = std::ranges::find(LOCK_LINES, ball->stats.shield, &LockLine::lock);
        if (line == std::end(LOCK_LINES))
            continue;

        for (const int way : {1, -1})
        {
            int row = level.GetRowWithIndex(cell);
            int column = level.GetColWithIndex(cell);
            // Steps first and tests after, so the lock's own cell is left out and the line ends at
            // the first cell without the fitting creeper. With 23 columns, a Lock in row 2, column
            // 10, with creepers in columns 8, 12 and 14 of that row gets 58, 60 and then 54.
            while (holds(row += way * line->rowStep, column += way * line->columnStep, line->creeper))
                ball->childBallIndexList.push_back(row * level.Columns() + column);
        }
    }
}

} // namespace Lumo::QuokkaLevelParser
