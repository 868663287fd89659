#include "driver/bot/Planner.h"

#include "board/BoardLogic.h"
#include "board/BoardManager.h"
#include "board/balls/BaseBallView.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonManager.h"
#include "cannon/CannonShooting.h"
#include "combo/ComboCharacterDisplay.h"
#include "combo/ComboManager.h"
#include "driver/bot/Judge.h"

#include <limits>

namespace Lumo::Bot
{
namespace
{

using namespace Cannon;

/// One aim for each whole degree, between the two limits: about as fine as a finger.
constexpr int AIM_COUNT = int(MAX_AIM_ANGLE - MIN_AIM_ANGLE);
/// Of two shots that do the same, the plainer is taken.
constexpr float BOUNCE_COST = 0.05f;
constexpr float SWAP_COST = 0.01f;
/// A power-up is kept until it does this much more than a ball would.
constexpr float POWER_UP_COST = 14;

float AngleOfAim(float aim)
{
    return MIN_AIM_ANGLE + 0.5f + aim;
}

struct Landing
{
    std::optional<int> cell;
    int bounces = 0;
};

struct Choice
{
    float angle = 90;
    float worth = -std::numeric_limits<float>::infinity();
};

/// Where each aim lands, by the cannon's own tracing.
class Survey
{
public:
    explicit Survey(const Board::BoardManager& board)
    {
        const Vec2 cannon = board.cannon->cannonContainer->Position();
        for (int aim = 0; aim < AIM_COUNT; ++aim)
            if (const auto path = AimDirectionHandler::Calculate(cannon, DirectionAt(AngleOfAim(float(aim)))))
                m_Landings[aim] = {path->LandingCell(*board.logic), int(path->aimSections.size()) - 1};
    }

    /// The surest aim for each landing, in the order of the aims.
    std::vector<Choice> Shots(Judge& judge, BallType type, int subtype) const
    {
        std::map<std::vector<int>, float> judged;
        std::map<std::vector<int>, std::size_t> shotOf;
        std::vector<Choice> shots;
        for (int first = 0, end = 0; first < AIM_COUNT; first = end)
        {
            // Of a run of aims that land alike, the middle one is the surest.
            const std::vector<int> cells = CellsOf(first, type);
            while (end < AIM_COUNT && CellsOf(end, type) == cells &&
                   m_Landings[end].bounces == m_Landings[first].bounces)
                ++end;
            if (cells.empty())
                continue;

            const auto [entry, isNew] = judged.try_emplace(cells);
            if (isNew)
            {
                std::vector<Placement> shot;
                for (const int cell : cells)
                    shot.push_back({type, subtype, cell});
                entry->second = judge.Worth(shot);
            }
            const Choice choice{AngleOfAim(float((first + end - 1) / 2)),
                                entry->second - BOUNCE_COST * float(m_Landings[first].bounces)};
            if (const auto [known, isFirst] = shotOf.try_emplace(cells, shots.size()); isFirst)
                shots.push_back(choice);
            else if (choice.worth > shots[known->second].worth)
                shots[known->second] = choice;
        }
        return shots;
    }

private:
    std::vector<int> CellsOf(int aim, BallType type) const
    {
        constexpr int SIDE = int(SIDE_PATH_ANGLE);
        std::vector<int> cells;
        for (const int turn : {0, -SIDE, SIDE})
        {
            if ((turn != 0 && !FiresThreePaths(type)) || aim + turn < 0 || aim + turn >= AIM_COUNT)
                continue;
            if (const auto cell = m_Landings[aim + turn].cell; cell && !std::ranges::count(cells, *cell))
                cells.push_back(*cell);
        }
        return cells;
    }

    std::array<Landing, AIM_COUNT> m_Landings;
};

/// Every way to pick one or more of the full characters.
std::vector<std::vector<PowerUpType>> PowerUpMixes(const Combo::ComboManager& combos)
{
    std::vector<std::vector<PowerUpType>> mixes{{}};
    for (const auto& character : combos.characters)
    {
        if (!character->IsFullCombo())
            continue;
        for (std::vector<PowerUpType> mix : std::vector(mixes))
        {
            mix.push_back(character->type);
            mixes.push_back(std::move(mix));
        }
    }
    mixes.erase(mixes.begin());
    return mixes;
}

BallType Merged(std::span<const PowerUpType> mix)
{
    BallType booster = BoosterOf(mix.front());
    for (const PowerUpType powerUp : mix.subspan(1))
        booster = Utils::CombineBooster(booster, BoosterOf(powerUp));
    return booster;
}

} // namespace

std::vector<Move> RankMoves(const Board::BoardManager& board, int count)
{
    float comboCharge = 0;
    for (const auto& character : board.comboManager->characters)
        comboCharge += character->Progress();

    const CannonAmmo& ammo = *board.ammo;
    const Survey survey(board);
    Judge judge(board.logic->Rules(), board.logic->GoalHandler(), comboCharge);

    std::vector<std::pair<Move, float>> moves;
    const auto consider = [&](const Move& move, const std::vector<Choice>& shots, float cost) {
        for (const Choice& shot : shots)
        {
            moves.emplace_back(move, shot.worth - cost);
            moves.back().first.angle = shot.angle;
        }
    };
    if (const BaseBallView* powerUp = ammo.PowerUpBall())
        consider({}, survey.Shots(judge, powerUp->Type(), powerUp->Subtype()), 0);
    else
    {
        for (int slot = 0; slot < std::min(ammo.QueueLength(), ammo.BallAmount()); ++slot)
        {
            const BaseBallView& ball = *ammo.QueuedBall(slot);
            consider({.swaps = slot}, survey.Shots(judge, ball.Type(), ball.Subtype()), SWAP_COST * float(slot));
        }
        for (const std::vector<PowerUpType>& mix : PowerUpMixes(*board.comboManager))
        {
            // There is nothing to keep a power-up for after the last shot.
            const float cost = ammo.BallAmount() > 1 ? POWER_UP_COST * float(mix.size()) : 0;
            consider({.powerUps = mix}, survey.Shots(judge, Merged(mix), 0), cost);
        }
    }

    // Of two that are worth the same, the one considered first.
    std::ranges::stable_sort(moves, std::ranges::greater(), &std::pair<Move, float>::second);
    std::vector<Move> ranked;
    for (auto& [move, worth] : moves)
        if (std::ssize(ranked) < count)
            ranked.push_back(std::move(move));
    if (ranked.empty())
        ranked.emplace_back();
    return ranked;
}

Move ChooseMove(const Board::BoardManager& board)
{
    return RankMoves(board, 1).front();
}

} // namespace Lumo::Bot
