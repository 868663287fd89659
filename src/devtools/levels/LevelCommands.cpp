/*
 * Turns the words of a command into a report and, for all but "describe", into a written level
 * file. Run picks the entry from COMMANDS by name and checks the number of words; the entry's
 * function does the rest. Editing commands go through Edit, which loads the level, changes it in
 * memory and saves it last, so a complaint thrown on the way leaves the file as it was.
 */
#include "devtools/levels/LevelCommands.h"

#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelJsonParser.h"
#include "core/Text.h"
#include "devtools/levels/QuokkaLevelParser.h"

#include <fmt/core.h>

#include <algorithm>

namespace Lumo::LevelCommands
{
namespace
{

using Arguments = std::span<const std::string>;

template <class T>
T Demand(std::optional<T> value, std::string_view complaint, std::string_view word)
{
    if (!value)
        throw std::invalid_argument(fmt::format("{}: {}", complaint, word));
    return std::move(*value);
}

int NumberIn(const std::string& word, int min, int max)
{
    const auto number = Text::ParseInt(word);
    // An empty optional compares as less than every number, so `>= min` also turns away a word
    // that is no number.
    return Demand(number >= min && number <= max ? number : std::nullopt,
                  fmt::format("Not a number from {} to {}", min, max), word);
}

LevelData Open(const std::string& file)
{
    return Demand(LevelJsonParser::LoadLevelFromJSONFile(file, BallsConfigure::Shipped(), false), "Not a level file",
                  file);
}

int CellAt(const LevelData& level, const std::string& rowWord, const std::string& columnWord)
{
    const int row = NumberIn(rowWord, 0, level.Rows() - 1);
    const int column = NumberIn(columnWord, 0, level.Columns() - 1);
    if ((row + column) % 2 != 0)
        throw std::invalid_argument("Balls sit only where row plus column is even");
    // Cells are numbered row by row: with 23 columns, row 2 and column 4 give 2 * 23 + 4 = 50.
    return row * level.Columns() + column;
}

std::string Describe(const LevelData& level)
{
    // Counts cells, not balls: one that covers three cells counts three times.
    const auto cells = std::ranges::count_if(level.ballArray, [](const auto& ball) { return ball != nullptr; });
    return fmt::format("{} rows, {} columns, {} cells taken, {} shots, target {} of {}", level.Rows(), level.Columns(),
                       cells, level.availableBallAmount, level.targetBallAmount, NameOf(level.targetBallType));
}

std::string Save(LevelData level, const std::string& file)
{
    LevelJsonParser::ExportLevelToJSON(level, file);
    return Describe(level);
}

/// Takes away the ball on that cell, from every cell that it covers.
void Vacate(LevelData& level, int cell)
{
    // Holds its own share of the ball, since removing the cells may drop the level's last one
    // while the ball's list is still being walked.
    if (const auto ball = level.ballArray[cell])
        for (const int covered : ball->groupBallsIndex)
            level.RemoveBallAtIndex(covered);
}

/// Puts the ball down in the place of any that it overlaps; false if it would reach off the board.
bool Put(LevelData& level, const std::shared_ptr<BallGroup>& ball, int cell)
{
    // Leaves the list empty if the shape does not fit, so the loop then touches nothing.
    ball->CalculateGroupIndexFromShape(cell, level.Rows(), level.Columns());
    for (const int covered : ball->groupBallsIndex)
    {
        // An old ball goes whole, even from cells that the new one leaves alone.
        Vacate(level, covered);
        level.AddBallAtIndex(ball, covered);
    }
    return !ball->groupBallsIndex.empty();
}

// Takes the row, column, kind, subtype and shield in that order; Edit has already removed the file
// name.
void PutBall(LevelData& level, Arguments args)
{
    constexpr int MAX_SUBTYPE = 99;
    const auto stats = BallsConfigure::Shipped().GetBallByType(
        Demand(ParseBallType(args[2]), "No such kind", args[2]), NumberIn(args[3], 0, MAX_SUBTYPE),
        Demand(ParseShieldType(args[4]), "No such shield", args[4]));
    const auto ball =
        std::make_shared<BallGroup>(Demand(stats, "Not in the catalogue with that subtype and shield", args[2]));
    if (!Put(level, ball, CellAt(level, args[0], args[1])))
        throw std::invalid_argument("The ball would reach off the board");
}

/// Rows come and go at the bottom. The width stays: cells keep their numbers, so another would scramble the board.
void Resize(LevelData& level, Arguments args)
{
    const int rows = NumberIn(args[0], 1, LevelJsonParser::MAX_ROWS);
    // Vacated before the cut, so that a ball reaching over the new bottom edge also leaves the
    // rows that stay. Going from 10 rows to 8 with 23 columns, this starts at cell 184; when rows
    // are added it does nothing.
    for (int cell = rows * level.Columns(); cell < std::ssize(level.ballArray); ++cell)
        Vacate(level, cell);
    level.ResizeBallArray(rows, level.Columns());
}

/// A command that changes the file named by its first argument.
template <void (*change)(LevelData&, Arguments)>
std::string Edit(Arguments args)
{
    LevelData level = Open(args[0]);
    change(level, args.subspan(1));
    // A change may add or remove a creeper or a lock, so the cells that each lock holds are worked
    // out afresh.
    QuokkaLevelParser::DetectLockChildren(level);
    return Save(std::move(level), args[0]);
}

void Erase(LevelData& level, Arguments args)
{
    Vacate(level, CellAt(level, args[0], args[1]));
}
void Clear(LevelData& level, Arguments)
{
    level.ClearBallArray();
}

// `parameters` is shown in the usage text and also split at spaces to find how many words the
// command needs, so "LEVEL_FILE ROWS" demands two.
struct Command
{
    std::string_view name;
    std::string_view parameters;
    std::string (*run)(Arguments);
};

constexpr Command COMMANDS[] = {
    {"import", "XML_FILE LEVEL_FILE",
     [](Arguments args) { return Save(QuokkaLevelParser::LoadLevel(args[0], BallsConfigure::Shipped()), args[1]); }},
    {"describe", "LEVEL_FILE", [](Arguments args) { return Describe(Open(args[0])); }},
    {"put", "LEVEL_FILE ROW COLUMN KIND SUBTYPE SHIELD", Edit<PutBall>},
    {"erase", "LEVEL_FILE ROW COLUMN", Edit<Erase>},
    {"resize", "LEVEL_FILE ROWS", Edit<Resize>},
    {"clear", "LEVEL_FILE", Edit<Clear>},
};

const Command* Find(std::string_view name)
{
    const auto found = std::ranges::find(COMMANDS, name, &Command::name);
    return found == std::end(COMMANDS) ? nullptr : found;
}

std::string Usage()
{
    std::string usage;
    for (const Command& command : COMMANDS)
        usage += fmt::format("  lumo-dev {} {}\n", command.name, command.parameters);
    return usage;
}

} // namespace

std::string Run(std::span<const std::string> words)
{
    const Command* command = words.empty() ? nullptr : Find(words.front());
    // The size is looked at only once a command is found, so there is at least one word and the
    // subtraction cannot wrap.
    if (!command || words.size() - 1 != Text::Split(command->parameters, ' ').size())
        throw std::invalid_argument("Usage:\n" + Usage());
    return command->run(words.subspan(1));
}

} // namespace Lumo::LevelCommands
