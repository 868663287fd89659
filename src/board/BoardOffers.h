#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"

namespace Lumo::Board
{

class BoardManager;

/// The offers that keep a level going: the bag of extra balls, more balls after the last one, and a reprieve from the
/// death bubble. It sits beside the `BoardManager`. Each offer is priced by how often it was taken in this level.
class BoardOffers : public BaseBehaviour
{
public:
    /// The bag has come out.
    Event<> onShowMoreBalls;

    /// Brings out the bag, and worries the cat, when few shots are left.
    void HandleAmmoChanged();
    /// A tap on the bag.
    void ShowMoreMoves();
    /// For the end of a turn with no shot left. When it ends, the cannon has new ones or the player has refused.
    Routine HandleOutOfMove();

    void PopTheDeathBubble();
    bool HasPoppedDeathBubble() const { return m_HasPoppedDeathBubble; }
    /// For the end of a turn in which a death ball popped. `LoseByDeathBubble` then holds the outcome.
    Routine WaitingDeathBubble();
    bool LoseByDeathBubble() const { return m_LoseByDeathBubble; }

    /// Forgets the turn's death bubble.
    void ResetTurn();

private:
    BoardManager& Manager() const;
    Routine DoShowMoreMoves();
    Routine ShowBonusMoves(int moves);

    int m_ShownMoreMovesTime = 0;
    int m_ShownOutOfMoveTime = 0;
    int m_ShownDeathBubbleTime = 0;
    RoutineHandle m_MoreMovesOffer;
    RoutineHandle m_DeathBubbleAnimation;
    bool m_HasPoppedDeathBubble = false;
    bool m_LoseByDeathBubble = false;
};

} // namespace Lumo::Board
