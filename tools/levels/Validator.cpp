/*
 * Reads a level's text the way the game does and returns what is wrong with it as a list of
 * phrases. Validate parses the text twice: into LevelData, which holds the settings and the
 * resolved grid, and into raw Json, which still shows each map entry with its cells and ties. Run
 * checks the settings, the unlocks and the entries first, and goes on to the whole board and the
 * lesson only if none of them found a fault. Faults gather in one list, so one run can report
 * several.
 */
#include "levels/Validator.h"

#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelJsonParser.h"
#include "engine/resources/Json.h"
#include "level/hud/HudLayout.h"
#include "levels/PaperBoard.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace Lumo::Levels
{
namespace
{

using enum BallType;

/// The rows, counted from the lowest, that the narrowest view shows at the start.
constexpr int OPENING_ROWS = 6;
constexpr int SWAP_LESSON = 3;

// Good for one Run: the faults are moved out at the end, and the cells taken by the entries are
// never cleared. It keeps references only, so the Json, the level and the slot must outlive it.
class Validator
{
public:
    Validator(const Json& data, const LevelData& level, const Slot& slot) : m_Data(data), m_Level(level), m_Slot(slot)
    {
    }

    std::vector<std::string> Run()
    {
        CheckSettings();
        CheckUnlocks();
        for (const Json& entry : m_Data["map"].Items())
            CheckEntry(entry);
        // The rules below take a sound grid for granted.
        if (m_Faults.empty())
        {
            CheckBoard();
            CheckLesson();
        }
        return std::move(m_Faults);
    }

private:
    void Require(bool holds, std::string fault)
    {
        if (!holds)
            m_Faults.push_back(std::move(fault));
    }

    void CheckSettings()
    {
        const auto& goals = m_Level.goalPointArray;
        const auto& chances = m_Level.colorInQueueChanceArray;
        Require(m_Level.Columns() % 2 == 1, "the columns are even");
        Require(m_Level.availableBallAmount > 0, "there are no shots");
        Require(m_Level.targetBallType == QuestAnyType, "the target is not any baby");
        Require(0 < goals[0] && goals[0] < goals[1] && goals[1] < goals[2], "the goals do not rise");
        // Scores are multiples of ten, so a goal such as 2495 is either passed or missed, never
        // met exactly.
        Require(std::ranges::none_of(goals, [](int goal) { return goal % 10 == 0; }), "a score could equal a goal");
        // The gauge puts each star at its goal's share of the last goal.
        const auto isStarApart = [&](int lower, int upper) {
            // The gap's share of the last goal times the gauge's width must be at least a star's
            // size. Both sides are multiplied by the last goal, so nothing is divided by a goal of
            // zero.
            return double(upper - lower) * SCORE_GAUGE_WIDTH >= double(STAR_SIZE) * goals.back();
        };
        Require(isStarApart(goals[0], goals[1]) && isStarApart(goals[1], goals[2]), "two stars overlap on the gauge");
        // The test for emptiness has to come first, as the minimum of an empty range is undefined.
        Require(!chances.empty() && std::ranges::min(chances) > 0, "a queue chance is not positive");
    }

    void CheckUnlocks()
    {
        const std::array fills = {m_Level.bearFill, m_Level.rabbitFill, m_Level.frogFill, m_Level.woodpeakerFill};
        Require(m_Data["powerUpFill"].Size() == 4 && m_Data["usableBoosters"].Size() == 4,
                "fills or boosters are left out");
        // The fills and the lessons are matched by index, so both must keep the same order of
        // characters. A fill must be zero before its lesson and above zero on that very stage, and
        // is free later on. A booster is stricter: it must be on from its lesson onward and off
        // before.
        for (std::size_t i = 0; i < fills.size(); ++i)
        {
            Require(fills[i] == 0 || m_Slot.stage >= CHARACTER_LESSONS[i], "a character comes before its lesson");
            Require(fills[i] > 0 || m_Slot.stage != CHARACTER_LESSONS[i], "a character misses its lesson");
            Require(m_Level.activeBoosterArray[i] == (m_Slot.stage >= BOOSTER_LESSONS[i]),
                    "a booster does not begin with its lesson");
        }
    }

    // The range is tested before the id indexes the weights, so a missing id, read as -1, is
    // simply refused. One colour with a weight is enough.
    bool HasWeights(int id) const
    {
        return id >= 0 && id < LevelData::RANDOM_ID_COUNT &&
               m_Level.blueChanceRandomIdSet[id] + m_Level.greenChanceRandomIdSet[id] +
                       m_Level.yellowChanceRandomIdSet[id] + m_Level.redChanceRandomIdSet[id] +
                       m_Level.purpleChanceRandomIdSet[id] >
                   0;
    }

    void CheckEntry(const Json& entry)
    {
        const auto type = BallType(entry["type"].Int());
        const auto shield = ShieldType(entry["shieldType"].Int());
        const int subtype = entry["subtype"].Int();
        const auto require = [&](bool holds, std::string_view fault) {
            if (!holds)
                m_Faults.push_back(fmt::format("{} {}", entry.Dump(), fault));
        };

        // A type that changes when its colour is fixed draws its colour by weights, and so needs a
        // random id. The two types named here are excepted.
        const bool needsId =
            Utils::WithFixedColor(type) != type && type != RandomColorBall && type != ColorChangeBallRandomAtStart;
        require(BallsConfigure::Shipped().GetBallByType(type, subtype, shield).has_value(), "is not in the catalogue");
        require(LessonOf(Utils::WithFixedColor(type), shield) <= m_Slot.stage, "comes before its lesson");
        require(!needsId || HasWeights(entry["randomBallId"].Int(-1)), "has no random id with weights");
        require(type != ClockBall || subtype >= 2, "goes off at once");
        require(entry["group"].Size() == (type == DrumBall ? 2 : 1), "covers the wrong number of cells");
        require(Utils::IsLockShield(shield) == (entry["childs"].Size() > 0),
                "must be a lock with creepers, or neither");
        for (const Json& point : entry["group"].Items())
        {
            const int x = point["x"].Int();
            const int y = point["y"].Int();
            // Balls sit only where column and row add up to an even number: (1, 1) is a cell, (1,
            // 0) is not.
            require(x >= 0 && x < m_Level.Columns() && y >= 0 && y < m_Level.Rows() && (x + y) % 2 == 0,
                    "is off the grid");
            // The set is shared by all entries, so this finds a cell claimed by an earlier entry
            // as well as one named twice in the same group.
            require(m_Taken.emplace(x, y).second, "overlaps another");
        }
    }

    void CheckBoard()
    {
        std::vector<int> clouds;
        std::set<int> creepers;
        std::set<int> tied;
        int babies = 0;
        // The index counts empty cells too, because the locks' child lists and the search for
        // loose balls name cells by their place in the whole array.
        for (int cell = 0; const auto& ball : m_Level.ballArray)
        {
            if (ball)
            {
                babies += Utils::IsQuestBall(Utils::WithFixedColor(ball->stats.type));
                tied.insert(ball->childBallIndexList.begin(), ball->childBallIndexList.end());
                if (ball->stats.type == CloudBall)
                    clouds.push_back(cell);
                if (Utils::IsCreeperShield(ball->stats.shield))
                    creepers.insert(cell);
            }
            ++cell;
        }
        Require(m_Level.targetBallAmount > 0 && m_Level.targetBallAmount <= babies, "the board lacks its target");
        // Comparing the sets catches both errors: a creeper that no lock lists, and a lock that
        // lists a cell without a creeper.
        Require(creepers == tied, "the locks do not list exactly the creepers");
        // Only the clouds are given as what holds the board up, so whatever would drop then is not
        // joined to one of them.
        Require(PaperBoard(m_Level).Grid().FindDropBalls(clouds).empty(), "a ball hangs from nothing");
    }

    void CheckLesson()
    {
        if (m_Slot.mode != LevelMode::NORMAL)
            return;
        const auto& queue = m_Level.ballColorsInQueue;
        Require(m_Slot.number != SWAP_LESSON || (queue.size() >= 2 && queue[0] != queue[1]),
                "there is nothing to swap");

        const auto feature = std::ranges::find(Features(), m_Slot.number, &Feature::lesson);
        if (feature == Features().end())
            return;
        // The grid is stored row by row with the lowest row last. With 11 columns and 20 rows the
        // view is the last 66 cells; with 4 rows it is all 44, since asking a span for more than
        // it has is undefined.
        const auto opening =
            std::span(m_Level.ballArray).last(std::min(OPENING_ROWS, m_Level.Rows()) * m_Level.Columns());
        // A feature with a shield is looked for by the shield alone, whatever ball wears it;
        // otherwise the type decides.
        const auto isTaught = [&](const auto& ball) {
            return ball && (feature->shield != ShieldType::None ? ball->stats.shield == feature->shield
                                                                : ball->stats.type == feature->type);
        };
        Require(std::ranges::any_of(opening, isTaught), "the lesson's ball is not in view");
    }

    const Json& m_Data;
    const LevelData& m_Level;
    const Slot& m_Slot;
    std::set<std::pair<int, int>> m_Taken;
    std::vector<std::string> m_Faults;
};

} // namespace

std::vector<std::string> Validate(std::string_view text, const Slot& slot)
{
    const auto level = LevelJsonParser::ParseLevel(text, BallsConfigure::Shipped(), true, false);
    if (!level)
        return {"the game cannot read it"};
    // The parsed Json is a temporary that the validator only refers to. It lives until the end of
    // this statement, so Run must be called within it.
    return Validator(Json::Parse(text)["data"], *level, slot).Run();
}

} // namespace Lumo::Levels
