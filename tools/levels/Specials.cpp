/*
 * Dresses a drafted board with special balls, in mirrored pairs. `AddSpecials` chooses among the
 * features that the slot's stage has reached, and `Decorator` finds a place for each pair in the
 * left half, undoing a placement that would leave balls stuck. All chance comes from the one
 * `dice`, so changing the order or number of draws changes every later choice.
 */
#include "levels/Specials.h"

#include "engine/core/Random.h"
#include "levels/Curriculum.h"
#include "levels/Draft.h"

#include <fmt/core.h>

#include <algorithm>

namespace Lumo::Levels
{
namespace
{

using Ball = Draft::Ball;

// Steps are row, then column. Neighbours in a row are two columns apart and those in the next row
// one, so `TWO_UP` keeps its column.
constexpr HexCell UP_LEFT{-1, -1};
constexpr HexCell DOWN_LEFT{1, -1};
constexpr HexCell DOWN_RIGHT{1, 1};
constexpr HexCell TWO_UP{-2, 0};
constexpr HexCell RIGHT{0, 2};

/// Nearer the roof, a ball that cannot be popped might never fall.
constexpr int FIRST_ROW = 3;
constexpr int FEATURED_LEVELS = 7;
constexpr std::size_t PATCH_SIZE = 4;

/// True of the balls that a shot of their colour can pop.
bool HasColor(const Ball& ball)
{
    return ball.word.front() == '@';
}

class Decorator
{
public:
    Decorator(Draft& draft, Random& dice) : m_Draft(draft), m_Dice(dice) {}

    /// One pair in each of that many bands of the board, from the bottom.
    void Add(const Feature& feature, int pairs)
    {
        constexpr int LEAST_BANDS = 2;
        // Even a single pair gets half the board as its band: with 20 rows it aims for the lower
        // ten.
        const int height = m_Draft.Rows() / std::max(pairs, LEAST_BANDS);
        for (int band = 0; band < pairs; ++band)
        {
            std::vector<HexCell> cells = m_Draft.LeftHalf();
            m_Dice.Shuffle(cells);
            // The sort is stable, so cells equally far from the band keep their shuffled order,
            // and other bands serve as a fallback. With 20 rows and two pairs, rows 10 to 19 are
            // band 0 and rows 0 to 9 band 1.
            std::ranges::stable_sort(
                cells, {}, [&](HexCell cell) { return std::abs((m_Draft.Rows() - 1 - cell.row) / height - band); });
            const std::string& word = m_Dice.Pick(feature.words);
            // If no cell will do, the pair is left out.
            for (const HexCell cell : cells)
                if (TryAt(cell, feature.spot, word))
                    break;
        }
    }

private:
    /// Leaves the board as it was if a ball would hang by nothing but balls that cannot be matched.
    bool TryAt(HexCell cell, Spot spot, const std::string& word)
    {
        if (!IsFree(cell) || !Suits(cell, spot))
            return false;
        // A placement can change several cells, so the whole draft is kept for the way back. Lock
        // numbers are not taken back; a gap in them does no harm.
        const Draft before = m_Draft;
        Place(cell, spot, word);
        if (m_Draft.Loose(HasColor).empty())
            return true;
        m_Draft = before;
        return false;
    }

    /// Plain, apart from its own mirror image, and with no colourless ball beside it.
    bool IsFree(HexCell cell) const
    {
        return cell.row >= FIRST_ROW && cell.col != Draft::CENTER - 1 && m_Draft.At(cell).IsPlain() &&
               m_Draft.CountNeighbours(cell, [](const Ball& ball) { return !HasColor(ball); }) == 0;
    }

    bool Suits(HexCell cell, Spot spot) const
    {
        const auto has = [&](HexCell step) { return m_Draft.Has(cell + step); };
        const auto isPlain = [&](HexCell step) { return m_Draft.At(cell + step).IsPlain(); };
        const bool isOnRim = !has(DOWN_LEFT) || !has(DOWN_RIGHT);
        // The cell two columns to the right is then still left of the centre, so a lock's group
        // stays clear of its mirror image.
        const bool isAside = cell.col < Draft::CENTER - 2;
        switch (spot)
        {
        case Spot::RIM:
            return isOnRim && cell.col < Draft::CENTER;
        case Spot::SHOULDER:
            return !has(UP_LEFT) && (has(DOWN_LEFT) || has(DOWN_RIGHT));
        case Spot::BODY:
            return m_Draft.Cluster(cell).size() >= 3;
        case Spot::PATCH:
            return m_Draft.CountNeighbours(cell, &Ball::IsPlain) >= 3;
        case Spot::LOCK:
            // `FIRST_ROW` keeps the cells two rows up on the board.
            return isOnRim && isAside && isPlain(TWO_UP) && isPlain(TWO_UP + RIGHT);
        case Spot::DRUM:
            return isAside && !has(DOWN_LEFT) && isPlain(DOWN_RIGHT);
        }
        return false;
    }

    void Place(HexCell cell, Spot spot, const std::string& word)
    {
        m_Draft.Reword(cell, word);
        if (spot == Spot::PATCH)
            Spread(cell, word);
        else if (spot == Spot::LOCK)
            GrowCreepers(cell);
        else if (spot == Spot::DRUM)
        {
            // Mirrored, the drum's other cell is at the lower left and not the lower right, so
            // this side needs the word `D0`.
            m_Draft.Put(Draft::Mirror(cell), {0, "D0"});
            m_Draft.Reword(cell + DOWN_RIGHT, "=");
        }
    }

    void Spread(HexCell from, const std::string& word)
    {
        std::vector<HexCell> patch = m_Draft.Cluster(from);
        // The `min` keeps `resize` from padding a small cluster with made-up cells.
        patch.resize(std::min(patch.size(), PATCH_SIZE));
        for (const HexCell cell : patch)
            if (m_Draft.At(cell).IsPlain())
                m_Draft.Reword(cell, word);
    }

    /// Each side's lock frees that side's creepers.
    void GrowCreepers(HexCell lock)
    {
        // The sides take separate numbers: the first lock placed gives `k1` with two `c1` on the
        // left, and `k2` with two `c2` on the right.
        for (const bool isMirrored : {false, true})
        {
            ++m_LockCount;
            const auto cover = [&](HexCell cell, char shield) {
                cell = isMirrored ? Draft::Mirror(cell) : cell;
                // Keeps the ball's colour and replaces its word, even the one that `Place` has
                // just given the lock.
                m_Draft.Put(cell, {m_Draft.At(cell).color, fmt::format("@:{}{}", shield, m_LockCount)});
            };
            cover(lock, 'k');
            cover(lock + TWO_UP, 'c');
            cover(lock + TWO_UP + RIGHT, 'c');
        }
    }

    Draft& m_Draft;
    Random& m_Dice;
    int m_LockCount = 0;
};

int KindsFor(const Slot& slot, Random& dice)
{
    constexpr int LEVELS_PER_KIND = 220;
    // A hard slot at stage 450 with a throw of 2 gets 2 + 2 + 1 = 5 kinds.
    return slot.isGentle ? 1 : dice.Int(1, 3) + slot.stage / LEVELS_PER_KIND + slot.isHard;
}

} // namespace

void AddSpecials(Draft& draft, const Slot& slot, Random& dice)
{
    std::vector<const Feature*> known;
    for (const Feature& feature : Features())
        if (feature.lesson <= slot.stage && !(slot.isGentle && feature.type == BallType::DeathBall))
            known.push_back(&feature);

    Decorator decorator(draft, dice);
    int kinds = KindsFor(slot, dice);
    // The last known feature is taken as the newest, which relies on `Features` being in order of
    // lesson. One taught at stage 40 is sure of a place up to stage 47.
    if (slot.mode == LevelMode::NORMAL && slot.stage - known.back()->lesson <= FEATURED_LEVELS)
    {
        decorator.Add(*known.back(), known.back()->pairs);
        // Taken out so that the shuffle cannot pick it again; it uses up one of the kinds.
        known.pop_back();
        --kinds;
    }
    dice.Shuffle(known);
    // The number of pairs varies around the feature's own: 3 pairs give bounds of 2 and 4.
    for (const Feature* feature : std::span(known).first(kinds))
        decorator.Add(*feature, dice.Int((feature->pairs + 1) / 2, feature->pairs + 1));
}

} // namespace Lumo::Levels
