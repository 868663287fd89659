/*
 * Works out which cells a booster hits, when and with what damage, and which single boosters
 * appear around a combined one. Pattern picks the start cells for a kind and hands them to a
 * Blast, which collects one hit for each cell that a single blast reaches. Only the grid's size
 * and geometry matter here, not what lies in it, so hits name cells and not balls. A cell may be
 * listed more than once, with different delays and damage.
 */
#include "board/rules/Blasts.h"

#include "board/rules/BallGrid.h"
#include "board/rules/BallState.h"
#include "core/Constants.h"

#include <span>

namespace Lumo::Blasts
{
namespace
{

using enum BallType;

constexpr int FIRE_RINGS = 2;
constexpr int GIRAFFE_ROWS_ABOVE = 8;

// Where the parts of a combined booster start, from its own cell.
constexpr HexCell ABREAST[] = {{0, -2}, {0, 0}, {0, 2}};
// In doubled columns, row and column steps must add up to an even number, or the part would start
// between two balls. That is why the odd rows shift by one column.
constexpr HexCell THREE_ROWS[] = {{0, 0}, {1, 1}, {2, 0}};
constexpr HexCell FIVE_ROWS[] = {{-2, 0}, {-1, 1}, {0, 0}, {1, 1}, {2, 0}};
constexpr HexCell FIVE_HIGHER_ROWS[] = {{-3, 1}, {-2, 0}, {-1, 1}, {0, 0}, {1, 1}};

using Cells = std::vector<HexCell>;

// The cells are not checked against the grid; Each and GetDamagedPowerUpSpawn filter them later.
Cells Around(HexCell center, std::span<const HexCell> steps)
{
    Cells cells;
    for (const HexCell step : steps)
        cells.push_back(center + step);
    return cells;
}

/// Every so many balls of a row, from its `first`.
Cells AlongRow(const BallGrid& grid, int row, int first, int every)
{
    Cells cells;
    // Odd rows begin at column 1. With 21 columns, first 2 and every 4, row 0 gives columns 4, 12
    // and 20, and row 1 gives 5 and 13.
    for (int col = 2 * first + row % 2; col < grid.Cols(); col += 2 * every)
        cells.push_back({row, col});
    return cells;
}

/// Gathers the hits of single blasts. One that would start outside the grid is left out.
class Blast
{
public:
    explicit Blast(const BallGrid& grid) : m_Grid(grid) {}

    Blast& Fire(const Cells& from) { return Each(from, &Blast::FireFrom); }
    Blast& Rocket(const Cells& from) { return Each(from, &Blast::RocketFrom); }
    Blast& Lightning(const Cells& from) { return Each(from, &Blast::LightningFrom); }
    Blast& TripleAim(const Cells& from) { return Each(from, &Blast::TripleAimFrom); }
    Blast& Giraffe(const Cells& from) { return Each(from, &Blast::GiraffeFrom); }

    // Moves the list out, so it belongs at the end of the chain.
    std::vector<Hit> Hits() { return std::move(m_Hits); }

private:
    // A start outside the grid loses its whole blast, even the part that would reach inside. Three
    // rockets abreast from column 0 therefore leave only two.
    Blast& Each(const Cells& starts, void (Blast::*blast)(HexCell))
    {
        for (const HexCell start : starts)
            if (m_Grid.Contains(start))
                (this->*blast)(start);
        return *this;
    }

    // Cells outside the grid are dropped here, so the blasts can run past walls, roof and last row
    // without checks of their own.
    void Add(HexCell cell, float delay, DamageType type)
    {
        if (m_Grid.Contains(cell))
            m_Hits.push_back({m_Grid.IndexOf(cell), delay, type});
    }

    // Counting starts at ring 1, so the centre itself is not hit. GetNeighboursByRound leaves out
    // cells below the last row unless asked for them, so its cells need no further check.
    void Rings(HexCell center, int count, DamageType type)
    {
        for (int ring = 1; ring <= count; ++ring)
            for (const int cell : m_Grid.GetNeighboursByRound(m_Grid.IndexOf(center), ring))
                m_Hits.push_back({cell, Constants::DURATION_IN_AREA_EXPLODING * float(ring), type});
    }

    void FireFrom(HexCell start) { Rings(start, FIRE_RINGS, DamageType::FIRE_POP); }

    void TripleAimFrom(HexCell start) { Rings(start, 1, DamageType::TRIPLE_AIM_POP); }

    /// Straight up is a zig-zag on a hexagonal grid.
    void RocketFrom(HexCell start)
    {
        constexpr int LAST_STEP = Constants::DAMAGED_BALL_AMOUNT_IN_VERTICAL_EXPLODING - 1;
        for (int step = 0; step <= LAST_STEP; ++step)
        {
            // The last hit waits a little longer. The number of steps is fixed, so a rocket cut
            // short by the roof never gets to this pause.
            const float pause = step == LAST_STEP ? Constants::DURATION_IN_LAST_BALL_VERTICAL_EXPLODING : 0;
            // From row 5, column 5 the path runs through 4,6 and 3,5 and 2,6.
            Add(start + HexCell{-step, step % 2}, Constants::DURATION_IN_VERTICAL_EXPLODING * float(step) + pause,
                DamageType::ROCKET_POP);
        }
    }

    /// Timed to the dog, who runs to the left wall, turns, and runs across to the right one.
    void LightningFrom(HexCell start)
    {
        constexpr float SETS_OFF = Constants::DURATION_BEFORE_HORIZONTAL_EXPLODING;
        constexpr int TURN_IN_BALLS = 4;
        // Columns plus one is twice the number of balls in an even row, so the duration is spread
        // over two crossings.
        const float perBall = Constants::DURATION_IN_HORIZONTAL_EXPLODING / float(m_Grid.Cols() + 1);
        const int toTheLeft = start.col / 2;
        // The way to the wall, the turn and the way back. From column 6 there are 3 balls to the
        // left, so this is 4 + 6 = 10 ball times after the run sets off, and the first ball to the
        // right follows at 11.
        const float backAtStart = SETS_OFF + perBall * float(TURN_IN_BALLS + 2 * toTheLeft);

        Add(start, 0, DamageType::LIGHTING_POP);
        for (int ball = 1; ball <= toTheLeft; ++ball)
            Add(start + HexCell{0, -2 * ball}, SETS_OFF + perBall * float(ball), DamageType::LIGHTING_POP);
        // The limit is the column and not a ball count, because odd rows hold one ball fewer.
        for (int ball = 1; start.col + 2 * ball < m_Grid.Cols(); ++ball)
            Add(start + HexCell{0, 2 * ball}, backAtStart + perBall * float(ball), DamageType::LIGHTING_POP);
    }

    void GiraffeFrom(HexCell start)
    {
        // Only the row of the start matters: from row 10 the blast covers row 2 down to the last,
        // and from row 3 it begins at the roof.
        for (int row = std::max(0, start.row - GIRAFFE_ROWS_ABOVE); row < m_Grid.Rows(); ++row)
            for (const HexCell cell : AlongRow(m_Grid, row, 0, 1))
                Add(cell, 0, DamageType::GIRAFFE_POP);
    }

    // A reference, so the grid must outlive the blast.
    const BallGrid& m_Grid;
    std::vector<Hit> m_Hits;
};

} // namespace

bool IsBooster(BallType type)
{
    // The range test relies on the combined kinds having consecutive numbers that end with
    // GIRAFFE_BALL. A kind numbered in between would count as a booster too.
    return Utils::IsBoosterBall(type) || type == BoosterTripleAim ||
           (type >= Booster_Fire_TripleAim && type <= GIRAFFE_BALL);
}

bool CheckIfBallCanPopByBooster(const BallState* ball)
{
    constexpr BallType BLAST_PROOF[] = {ObstacleBall, PricklyBall, DrumBall, EggBall, MaskOnBall};
    // The null test has to come first. A creeper protects any kind of ball, while other shields
    // are not considered here.
    return ball && !Utils::IsCreeperShield(ball->Shield()) && std::ranges::count(BLAST_PROOF, ball->Type()) == 0;
}

DamageType OwnDamage(BallType booster)
{
    switch (booster)
    {
    case BoosterFireball:
    case Booster_Fire_TripleAim:
    case Booster_Fire_Rocket:
    case Booster_Fire_Lightning:
        return DamageType::FIRE_POP;
    case BoosterRocket:
        return DamageType::ROCKET_POP;
    case BoosterLighting:
        return DamageType::LIGHTING_POP;
    case BoosterRainbow:
        return DamageType::RAINBOW_POP;
    case BoosterTripleAim:
        return DamageType::TRIPLE_AIM_POP;
    // Pairs without fire, all triples, the giraffe ball and kinds that are no booster end here.
    default:
        return DamageType::NORMAL_POP;
    }
}

std::vector<Hit> Pattern(const BallGrid& grid, BallType booster, int cell)
{
    const HexCell own = grid.CellOf(cell);
    Blast blast(grid);
    switch (booster)
    {
    // In a pair, triple aim adds two more shots and nothing to the blast.
    case BoosterFireball:
    case Booster_Fire_TripleAim:
        return blast.Fire({own}).Hits();
    case BoosterRocket:
    case Booster_TripleAim_Rocket:
        return blast.Rocket({own}).Hits();
    case BoosterLighting:
    case Booster_TripleAim_Lightning:
        return blast.Lightning({own}).Hits();
    case BoosterTripleAim:
        return blast.TripleAim({own}).Hits();
    case Booster_Fire_Rocket:
        return blast.Rocket(Around(own, ABREAST)).Hits();
    case Booster_Fire_Lightning:
        return blast.Lightning(Around(own, THREE_ROWS)).Hits();
    case Booster_Rocket_Lightning:
        return blast.Rocket({own}).Lightning({own}).Hits();
    // Both blasts include their start, so the booster's own cell is listed twice, once for each
    // damage.
    case Booster_Fire_TripleAim_Lightning:
    case Booster_Fire_Lightning_Rocket:
        // Fires four balls apart reach two balls to each side and so close the row between them.
        // Their centres, which the rings skip, are hit by the lightning that starts in the same
        // row.
        return blast.Fire(AlongRow(grid, own.row, 2, 4)).Lightning(Around(own, FIVE_ROWS)).Hits();
    case Booster_Fire_TripleAim_Rocket:
        // Two balls apart, neighbouring centres lie in each other's second ring, so they are hit
        // although a fire skips its own.
        return blast.Fire(AlongRow(grid, own.row, 2, 2)).Hits();
    case Booster_TripleAim_Lightning_Rocket:
        return blast.Lightning(Around(own, FIVE_HIGHER_ROWS)).Hits();
    case GIRAFFE_BALL:
        return blast.Giraffe({own}).Hits();
    default:
        return {};
    }
}

std::map<int, BallType> GetDamagedPowerUpSpawn(const BallGrid& grid, BallType booster, int cell)
{
    const HexCell own = grid.CellOf(cell);
    std::map<int, BallType> spawns;
    // The grid has already lost the rows that this very blast cleared, so its last row is no limit here.
    const auto show = [&](BallType single, const Cells& places) {
        // Later calls overwrite earlier ones where places coincide, so the order of the calls
        // below decides which booster shows. An index may lie past the grid's last cell.
        for (const HexCell place : places)
            if (grid.IsInsideWalls(place))
                spawns[grid.IndexOf(place)] = single;
    };

    switch (booster)
    {
    case Booster_Fire_Lightning:
        show(BoosterLighting, Around(own, THREE_ROWS));
        break;
    case Booster_Fire_Rocket:
        show(BoosterRocket, Around(own, ABREAST));
        break;
    case Booster_Fire_Lightning_Rocket:
        show(BoosterFireball, AlongRow(grid, own.row, 2, 4));
        // Two rows down keeps the parity of the row: from row 4 this gives row 6, columns 2, 6, 10
        // and so on.
        show(BoosterRocket, AlongRow(grid, own.row + 2, 1, 2));
        show(BoosterLighting, Around(own, FIVE_ROWS));
        break;
    case Booster_Fire_TripleAim_Lightning:
        show(BoosterFireball, AlongRow(grid, own.row, 2, 4));
        show(BoosterLighting, Around(own, FIVE_ROWS));
        break;
    case Booster_TripleAim_Lightning_Rocket:
    case Booster_Fire_TripleAim_Rocket:
        show(BoosterTripleAim, AlongRow(grid, own.row, 1, 2));
        show(BoosterRocket, AlongRow(grid, own.row + 2, 1, 2));
        show(BoosterLighting, Around(own, FIVE_ROWS));
        break;
    // Single boosters and the remaining combinations show nothing extra.
    default:
        break;
    }
    return spawns;
}

} // namespace Lumo::Blasts
