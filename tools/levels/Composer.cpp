/*
 * Builds a symmetric board from the roof down and returns its words. Motifs are hung one below
 * another, with a chosen one at the bottom, and what hangs loose is tied up with cords of beads.
 * Curtains and a colour swap may follow, then babies and special balls; the swap has to come
 * before the babies, since a swapped ball loses its word. The steps share one draft, one palette,
 * the nests found so far and one sequence of dice, so an added or moved draw changes the boards.
 */
#include "levels/Composer.h"

#include "engine/core/Random.h"
#include "levels/Draft.h"
#include "levels/Specials.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace Lumo::Levels
{
namespace
{

using Ball = Draft::Ball;

/// The letters of a motif.
constexpr int ROLE_COUNT = 5;
/// The colour of each letter.
using Coloring = std::array<int, ROLE_COUNT>;

constexpr int BEAD_LENGTH = 3;
constexpr int COLORINGS_TRIED = 12;
constexpr int MOST_BABIES = 18;

int RowsFor(const Slot& slot)
{
    constexpr int LEAST = 21;
    constexpr int LEVELS_PER_ROW = 40;
    constexpr int SEGMENTED = 26;
    constexpr int HARD_EXTRA = 6;
    if (!slot.segmentShots.empty())
        return SEGMENTED;
    // Runs from 0 to 4 over ten levels. The hard main level 36 has wave 35 % 10 / 2 = 2 and so 21
    // + 0 + 2 + 6 = 29 rows.
    const int wave = (slot.number - 1) % 10 / 2;
    return LEAST + slot.stage / LEVELS_PER_ROW + wave + (slot.isHard ? HARD_EXTRA : 0);
}

int ColorsFor(const Slot& slot, Random& dice)
{
    constexpr float MOSTLY_FIVE_FROM = 250;
    if (slot.isGentle)
        return 4;
    // Stage 100 gives 0.25 + 0.4 = 0.65, and the cap is reached at stage 150. Hard and segmented
    // slots get five colours without a draw.
    const float chanceOfFive = std::min(0.85f, 0.25f + slot.stage / MOSTLY_FIVE_FROM);
    return slot.isHard || !slot.segmentShots.empty() || dice.Chance(chanceOfFive) ? 5 : 4;
}

class Composer
{
public:
    // The take goes into the bits below the name's hash, so the dice repeat for the same slot and
    // take. The palette is shuffled before it is cut, so the colour that a board of four lacks
    // varies.
    Composer(const Slot& slot, int take) : m_Slot(slot), m_Dice(std::uint64_t(StableHash(slot.name)) << 16 | take)
    {
        m_Palette = {0, 1, 2, 3, 4};
        m_Dice.Shuffle(m_Palette);
        m_Palette.resize(ColorsFor(slot, m_Dice));
    }

    Sketch Compose(std::span<const Motif> motifs)
    {
        // The player sees the lowest motif first: stepping through them keeps neighbouring levels apart.
        constexpr int STRIDE = 7;
        // Being gentle moves the choice on by one, so that a main level's gentle variant, which
        // has the same number and an empty prefix too, gets another motif.
        const Motif& lowest =
            motifs[(m_Slot.number * STRIDE + StableHash(m_Slot.prefix) + m_Slot.isGentle) % motifs.size()];
        std::vector<const Motif*> others;
        for (const Motif& motif : motifs)
            if (&motif != &lowest)
                others.push_back(&motif);
        m_Dice.Shuffle(others);

        constexpr int HALF_A_MOTIF = 4;
        for (auto next = others.begin(); m_Draft.Rows() + std::ssize(lowest) + HALF_A_MOTIF < RowsFor(m_Slot); ++next)
            Hang(**next);
        Hang(lowest);
        if (m_Dice.Chance(0.6f))
            HangCurtains();
        if (!m_Slot.isGentle && m_Dice.Chance(m_Slot.isHard ? 0.7f : 0.3f))
            Counterchange();
        SettleBabies();
        AddSpecials(m_Draft, m_Slot, m_Dice);
        return {.rows = m_Draft.Words()};
    }

private:
    void PutPair(HexCell cell, int color)
    {
        for (const HexCell side : {cell, Draft::Mirror(cell)})
            m_Draft.Put(side, {color});
    }

    void Hang(const Motif& motif)
    {
        // An even top keeps the motif's staggering of odd and even rows in step with the board's.
        const int top = m_Draft.Rows() + m_Draft.Rows() % 2;
        const Draft above = m_Draft;
        Coloring best{};
        int fewestJoins = std::numeric_limits<int>::max();
        for (int attempt = 0; attempt < COLORINGS_TRIED; ++attempt)
        {
            const Coloring coloring = DrawColoring();
            Paint(motif, top, coloring);
            if (const int joins = CountJoins(); joins < fewestJoins)
                std::tie(fewestJoins, best) = std::pair(joins, coloring);
            // Undoes the attempt, the rows it added included, so that each colouring is judged
            // against the same board.
            m_Draft = above;
        }
        const std::vector<HexCell> nests = Paint(motif, top, best);
        m_Nests.insert(m_Nests.end(), nests.begin(), nests.end());

        // The cords are the weak points: cut them, and the whole motif falls.
        while (!m_Draft.Loose().empty())
            TieUp(m_Draft.Loose().front());
    }

    Coloring DrawColoring()
    {
        Coloring coloring;
        // With four colours the fifth letter repeats one of them, so two letters share a colour;
        // the shuffle decides which two.
        for (int role = 0; role < ROLE_COUNT; ++role)
            coloring[role] = role < std::ssize(m_Palette) ? m_Palette[role] : m_Dice.Pick(m_Palette);
        m_Dice.Shuffle(coloring);
        return coloring;
    }

    /// Gives the cells of the left half that may hold a baby.
    std::vector<HexCell> Paint(const Motif& motif, int top, const Coloring& coloring)
    {
        std::vector<HexCell> nests;
        for (int row = 0; row < std::ssize(motif); ++row)
            for (int col = row % 2; col <= Draft::CENTER; col += 2)
            {
                // A motif row lists only the cells in use, so columns 1, 3 and 5 of an odd row are
                // words 0, 1 and 2.
                const char letter = motif[row].at(col / 2).front();
                if (letter != '.')
                    PutPair({top + row, col}, coloring.at(std::tolower(letter) - 'a'));
                if (std::isupper(letter))
                    nests.push_back({top + row, col});
            }
        return nests;
    }

    int CountTouching(HexCell cell, int color) const
    {
        return m_Draft.CountNeighbours(cell, [&](const Ball& ball) { return ball.color == color; });
    }

    /// The fewer there are, the better the clusters keep the outlines that they were drawn with.
    int CountJoins() const
    {
        int joins = 0;
        for (const HexCell cell : m_Draft.LeftHalf())
            joins += CountTouching(cell, m_Draft.At(cell).color);
        return joins;
    }

    /// In the colour that stands out most from what the cells touch.
    void PutBead(std::span<const HexCell> cells)
    {
        std::vector<int> colors = m_Palette;
        // Shuffled because min keeps the first of equal candidates: ties would otherwise go to the
        // front of the palette.
        m_Dice.Shuffle(colors);
        const int color = std::ranges::min(colors, {}, [&](int candidate) {
            return std::accumulate(cells.begin(), cells.end(), 0,
                                   [&](int sum, HexCell cell) { return sum + CountTouching(cell, candidate); });
        });
        for (const HexCell cell : cells)
            PutPair(cell, color);
    }

    void PutBeads(std::span<const HexCell> cord, std::size_t length)
    {
        while (!cord.empty())
        {
            // A rest of four is kept whole, so that no single ball is left over: with length 3,
            // seven cells become 3 + 4 and eight become 3 + 3 + 2.
            const std::size_t count = cord.size() < length + 2 ? cord.size() : length;
            PutBead(cord.first(count));
            cord = cord.subspan(count);
        }
    }

    /// Runs a cord up from the ball to the roof, or to the nearest ball above.
    void TieUp(HexCell from)
    {
        // Hang() passes the highest loose ball, so the balls in the rows above already hang, and
        // joining one of them ties this one to the roof.
        std::vector<HexCell> higher = m_Draft.LeftHalf();
        std::erase_if(higher, [&](HexCell cell) { return cell.row >= from.row; });
        const auto steps = [&](HexCell cell) {
            const int up = from.row - cell.row;
            const int across = std::abs(from.col - cell.col);
            // Each step up also moves one column across, so only the columns beyond that add to
            // the cost: two rows up and six columns across cost 2 + 4 = 6.
            return std::pair(up + std::max(0, across - up), across);
        };
        const HexCell goal = higher.empty() ? HexCell{-1, from.col} : std::ranges::min(higher, {}, steps);

        std::vector<HexCell> cord;
        for (HexCell cell = from;;)
        {
            // In the goal's own column the cord steps left and then back right, so a straight
            // climb zigzags. Column 0 has nothing to its left, so there it steps right.
            const int side = goal.col > cell.col || cell.col == 0 ? 1 : -1;
            cell = cell + (cell.row > goal.row ? HexCell{-1, side} : HexCell{0, 2 * side});
            if (cell.row < 0 || m_Draft.Has(cell))
                break;
            cord.push_back(cell);
        }
        PutBeads(cord, BEAD_LENGTH);
    }

    /// Strings of beads down the walls, wherever the motifs leave room. They are best reached off the other wall.
    void HangCurtains()
    {
        constexpr int LEAST_LENGTH = 4;
        const int lastRow = m_Draft.Rows() - m_Dice.Int(2, 6);
        const auto isClear = [&](int row) { return !m_Draft.Has({row, row % 2}) && !m_Draft.Has({row, row % 2 + 2}); };
        for (int row = 0; row < lastRow; ++row)
        {
            // A curtain starts at the roof or under a ball at the wall, or it would hang from
            // nothing.
            if (row > 0 && !m_Draft.Has({row - 1, (row - 1) % 2}))
                continue;
            std::vector<HexCell> cord;
            for (int below = row; below < lastRow && !m_Draft.Has({below, below % 2}); ++below)
                cord.push_back({below, below % 2});
            if (std::ranges::count_if(cord, isClear, &HexCell::row) < LEAST_LENGTH)
                continue;
            PutBeads(cord, BEAD_LENGTH);
            // The cord has at least four cells here, so its last bead has two or more and this
            // cell belongs to it.
            m_Nests.push_back(cord[cord.size() - 2]);
        }
    }

    /// Swaps two colours in the right half, but for the clusters that span the centre: one shot no longer has a twin.
    void Counterchange()
    {
        std::vector<HexCell> cells = m_Draft.LeftHalf();
        // Whole clusters are left out, before a ball changes colour, so that none is split in two
        // at the centre.
        std::erase_if(cells, [&](HexCell cell) {
            return std::ranges::any_of(m_Draft.Cluster(cell), [](HexCell part) { return part.col >= Draft::CENTER; });
        });
        for (const HexCell cell : cells)
            for (const int i : {0, 1})
                if (m_Draft.At(cell).color == m_Palette[i])
                    m_Draft.Put(Draft::Mirror(cell), {m_Palette[1 - i]});
    }

    /// The highest nest is always taken, so the whole board is played; the others are spread evenly below it.
    void SettleBabies()
    {
        constexpr int ROWS_PER_NEST = 4;
        const std::string baby = {'@', "sbpq"[(m_Slot.number + m_Slot.number / 4) % 4]};
        std::ranges::stable_sort(m_Nests, {}, &HexCell::row);
        const int nests = int(m_Nests.size());
        const int count = std::min({nests, MOST_BABIES / 2, m_Draft.Rows() / ROWS_PER_NEST + m_Dice.Int(0, 2)});
        for (int i = 0; i < count; ++i)
            m_Draft.Reword(m_Nests[i * (nests - 1) / (count - 1)], baby);
    }

    const Slot& m_Slot;
    Random m_Dice;
    std::vector<int> m_Palette;
    Draft m_Draft;
    std::vector<HexCell> m_Nests;
};

} // namespace

Sketch Compose(const Slot& slot, int take, std::span<const Motif> motifs)
{
    return Composer(slot, take).Compose(motifs);
}

} // namespace Lumo::Levels
