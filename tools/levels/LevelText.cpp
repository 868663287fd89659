/*
 * Turns a picture, rows of words with one word per cell, into level data, and throws
 * std::invalid_argument for words it cannot read. Split() cuts the text into words, ReadWord()
 * takes a word apart into ball kind, colour, shield and lock number, and the reader places the
 * balls cell by cell from the top left. Locks and creepers are gathered on the way and joined by
 * number at the end.
 */
#include "levels/LevelText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Lumo::LevelText
{
namespace
{

using enum BallType;

constexpr std::string_view EMPTY = ".";
constexpr std::string_view COVERED = "=";

struct ColoredKinds
{
    BallType fixed;
    BallType random;
};

template <class T>
using Signs = std::map<std::string_view, T>;

const Signs<ColoredKinds> MARKS = {
    {"", {ColorBall, RandomColorBall}},
    {"s", {QuestSheep, QuestSheepRandomColor}},
    {"b", {QuestBird, QuestBirdRandomColor}},
    {"p", {QuestPig, QuestPigRandomColor}},
    {"q", {QuestPorcupine, QuestPorcupineRandomColor}},
    {"+", {AddMovesBall, AddMovesBallRandomAtStart}},
    {"-", {RemoveMovesBall, RemoveMovesBallRandomAtStart}},
    {"c", {ColorChangeBall, ColorChangeBallRandomAtStart}},
    {"m", {MagicBall, MagicBallWithRandomColor}},
    {"d", {DarkPowerBall, DarkPowerBallWithRandomColor}},
    {"k", {MaskOnBall, MaskOnBallRandomColor}},
    {"u", {MaskOffBall, MaskOffBallRandomColor}},
};

// ReadColorless() looks up one character at a time, so a sign here must be a single character.
const Signs<BallType> COLORLESS = {
    {"#", ObstacleBall},       {"*", PricklyBall},         {"x", DeathBall},       {"e", EggBall},
    {"~", CloudBall},          {"n", AutoSpawnBall},       {"^", SwitchSpikeOn},   {"_", SwitchSpikeOff},
    {"%", SmokeBallOnAtStart}, {"&", SmokeBallOffAtStart}, {"t", ClockBall},       {"D", DrumBall},
    {"f", BoosterFireball},    {"r", BoosterRocket},       {"l", BoosterLighting}, {"a", BoosterTripleAim},
    {"w", BoosterRainbow},     {"!", RandomBooster},
};

const Signs<ShieldType> SHIELDS = {
    {"", ShieldType::None},          {"i", ShieldType::Ice},           {"f", ShieldType::Leaf},
    {"r", ShieldType::Rock},         {"g", ShieldType::GiftBox},       {"k", ShieldType::Lock},
    {"k<", ShieldType::LockLeft},    {"k>", ShieldType::LockRight},    {"c", ShieldType::Creeper},
    {"c<", ShieldType::CreeperLeft}, {"c>", ShieldType::CreeperRight},
};

/// What a word says.
struct Word
{
    BallType type = ColorBall;
    int subtype = 0;
    int randomId = -1;
    ShieldType shield = ShieldType::None;
    // Words without a number share 0, so an unnumbered lock and unnumbered creepers go together.
    int lockNumber = 0;
};

template <class T>
T Find(const Signs<T>& signs, std::string_view sign)
{
    const auto found = signs.find(sign);
    if (found == signs.end())
        throw std::invalid_argument(fmt::format("\"{}\" means nothing there", sign));
    return found->second;
}

/// Takes the digits off the end; 0 without any.
int TakeLastNumber(std::string_view& text)
{
    // When the text is all digits, npos + 1 wraps to 0 and the whole of it is taken. "k<12" leaves
    // "k<" and gives 12; a number too large for an int gives 0, as from_chars then writes nothing.
    const std::string_view digits = text.substr(text.find_last_not_of("0123456789") + 1);
    text.remove_suffix(digits.size());
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

BallType ReadColorless(std::string_view signs)
{
    BallType type = Find(COLORLESS, signs.substr(0, 1));
    for (std::size_t count = 2; count <= signs.size(); ++count)
    {
        type = Utils::CombineBooster(type, Find(COLORLESS, signs.substr(count - 1, 1)));
        if (Utils::UncombineBoosters(type).size() != count)
            throw std::invalid_argument("only different boosters combine");
    }
    return type;
}

Word ReadBall(std::string_view text)
{
    if (text.empty())
        throw std::invalid_argument("the shield covers nothing");
    // The first character decides: a colour letter, then ?, then a random id, and what is left has
    // no colour. So digits in front are a random id, while those at the end are the subtype: "3+"
    // has random id 3, and "t7" is a clock of subtype 7.
    if (const std::size_t color = COLORS.find(text.front()); color != std::string_view::npos)
        return {.type = Find(MARKS, text.substr(1)).fixed, .subtype = int(color)};
    if (text.front() == '?')
        return {.type = Find(MARKS, text.substr(1)).random};

    int randomId = 0;
    // from_chars stops where it began when there is no number. It accepts a minus sign, hence the
    // test for ids below 0.
    if (const char* mark = std::from_chars(text.data(), text.data() + text.size(), randomId).ptr; mark != text.data())
    {
        if (randomId < 0 || randomId >= LevelData::RANDOM_ID_COUNT)
            throw std::invalid_argument("there is no such random id");
        return {.type = Find(MARKS, text.substr(mark - text.data())).random, .randomId = randomId};
    }

    const int subtype = TakeLastNumber(text);
    return {.type = ReadColorless(text), .subtype = subtype};
}

Word ReadWord(std::string_view text)
{
    // "#:k2" becomes the ball "#", the shield "k" and the lock number 2; without a colon the
    // shield is the empty sign, None.
    const std::size_t colon = text.find(':');
    Word word = ReadBall(text.substr(0, colon));
    std::string_view shield = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    word.lockNumber = TakeLastNumber(shield);
    word.shield = Find(SHIELDS, shield);
    return word;
}

// Good for one reading, as Read() moves the level out. The rows and the catalogue are kept by
// reference, and there must be a first row, since it sets the width: eleven words make 2 * 11 - 1
// = 21 columns.
class Reader
{
public:
    Reader(const Rows& rows, const BallsConfigure& catalogue)
        : m_Rows(rows), m_Catalogue(catalogue), m_Level(int(rows.size()), 2 * int(rows.front().size()) - 1)
    {
    }

    LevelData Read()
    {
        for (int row = 0; row < m_Level.Rows(); ++row)
            ReadRow(row);
        // Joined only after the last row, as a creeper may stand before or after its lock. A lock
        // without creepers gets an empty list.
        for (const auto& [lock, number] : m_Locks)
            lock->childBallIndexList = m_Creepers[number];
        return std::move(m_Level);
    }

private:
    void ReadRow(int row)
    {
        const std::vector<std::string>& words = m_Rows[row];
        // Odd rows start one column further in and hold one word less than even ones.
        if (const int width = m_Level.BallsInRow() - row % 2; std::ssize(words) != width)
            throw std::invalid_argument(fmt::format("Row {} has {} cells, not {}", row, words.size(), width));

        for (int i = 0; i < std::ssize(words); ++i)
        {
            try
            {
                ReadCell(words[i], CellOf(m_Rows, row, i));
            }
            catch (const std::invalid_argument& error)
            {
                throw std::invalid_argument(fmt::format("Row {}, \"{}\": {}", row, words[i], error.what()));
            }
        }
    }

    void ReadCell(std::string_view text, int cell)
    {
        // Both sides must agree: a cell that a large ball already fills needs "=", and "=" is
        // refused in a free one. This relies on the ball's own word being read before the cells it
        // covers.
        if ((text == COVERED) != (m_Level.ballArray[cell] != nullptr))
            throw std::invalid_argument("\"=\" goes in the other cells of a large ball, and nowhere else");
        if (text != COVERED && text != EMPTY)
            Place(ReadWord(text), cell);
    }

    void Place(const Word& word, int cell)
    {
        const auto stats = m_Catalogue.GetBallByType(word.type, word.subtype, word.shield);
        if (!stats)
            throw std::invalid_argument("the catalogue has no such ball");

        const auto group = std::make_shared<BallGroup>(BallGroup{.stats = *stats});
        group->stats.randomBallId = word.randomId;
        group->CalculateGroupIndexFromShape(cell, m_Level.Rows(), m_Level.Columns());
        if (group->groupBallsIndex.empty())
            throw std::invalid_argument("the ball reaches off the board");
        for (const int covered : group->groupBallsIndex)
        {
            if (m_Level.ballArray[covered])
                throw std::invalid_argument("the ball overlaps another");
            m_Level.AddBallAtIndex(group, covered);
        }

        if (Utils::IsColorBall(word.type))
            m_Level.NoteColor(word.subtype);
        if (Utils::IsLockShield(word.shield))
            m_Locks.emplace_back(group.get(), word.lockNumber);
        if (Utils::IsCreeperShield(word.shield))
            m_Creepers[word.lockNumber].push_back(cell);
    }

    const Rows& m_Rows;
    const BallsConfigure& m_Catalogue;
    LevelData m_Level;
    std::vector<std::pair<BallGroup*, int>> m_Locks;
    std::map<int, std::vector<int>> m_Creepers;
};

} // namespace

Rows Split(std::string_view picture)
{
    Rows rows;
    std::istringstream lines{std::string(picture)};
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream words(line);
        rows.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
        // Blank lines vanish, so the row numbers in errors count only lines with words, from 0.
        if (rows.back().empty())
            rows.pop_back();
    }
    return rows;
}

LevelData Read(const Rows& rows, const BallsConfigure& catalogue)
{
    if (rows.empty())
        throw std::invalid_argument("The picture is empty");
    return Reader(rows, catalogue).Read();
}

LevelData Read(std::string_view picture, const BallsConfigure& catalogue)
{
    return Read(Split(picture), catalogue);
}

int CellOf(const Rows& rows, int row, int word)
{
    // Words stand two columns apart and odd rows start at column 1: with eleven words in the first
    // row, word 2 of row 3 is cell 3 * 21 + 4 + 1 = 68.
    return row * (2 * int(rows.front().size()) - 1) + 2 * word + row % 2;
}

} // namespace Lumo::LevelText
