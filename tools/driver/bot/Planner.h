#pragma once

#include "combo/PowerUpType.h"

#include <vector>

namespace Lumo::Board
{
class BoardManager;
}

namespace Lumo::Bot
{

/// One turn: the taps beside the cannon, then the shot.
struct Move
{
    int swaps = 0;
    std::vector<PowerUpType> powerUps;
    float angle = 90;
};

/// The best of all that the player could do for free on a board that is waiting for an aim.
Move ChooseMove(const Board::BoardManager& board);
/// The `count` best moves, the best first: each lands its ball elsewhere, or is another ball. Never empty.
std::vector<Move> RankMoves(const Board::BoardManager& board, int count);

} // namespace Lumo::Bot
