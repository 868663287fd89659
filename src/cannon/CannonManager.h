#pragma once

#include "combo/PowerUpType.h"
#include "core/BaseBehaviour.h"

namespace Lumo::Board
{
class BoardManager;
}

namespace Lumo::Cannon
{

class AmmoCleaner;
class CannonAmmo;
class CannonDisplay;
class CannonInput;
class CannonShooting;
class CatAnimation;

/// The cannon's front: what the level and the board talk to, and what reports each shot to the board.
class CannonManager final : public BaseBehaviour
{
public:
    Ref<CannonAmmo> ammo;
    Ref<CannonShooting> shooting;
    Ref<CannonDisplay> display;
    Ref<CannonInput> input;
    Ref<AmmoCleaner> ammoCleaner;
    Ref<CatAnimation> cat;
    /// Turns with the aim: paths start at its position and leave along its up axis.
    Ref<Object> cannonContainer;

    bool hasInitialized = false;
    int shootedBallCount = 0;

    // For the level and the board

    void Init();
    /// Once a frame while the board is aiming.
    void HandleUpdate();
    /// Ready for the next turn.
    void Reset();
    void HandleDestroy();
    void Reload();
    /// Favours the colours that the next shot could match.
    void ScanColor();
    void MissedTheShot();
    /// Turns the shots left at a win into score; ends when the last of them has popped.
    Routine DoCleanAmmo(Callback onDone = {});
    void CleanAmmo(Callback onDone = {}) { StartRoutine(DoCleanAmmo(std::move(onDone))); }

    // Taps beside the cannon

    void Swap();
    void ShowMoreMoves();
    void SelectedPowerUp(PowerUpType type);

    // The steps of a shot, in order

    void StartFiring();
    void Fired();
    void HitTheTarget();

    /// After `Init`.
    Board::BoardManager& GetBoard() const { return *m_BoardManager; }

private:
    Ref<Board::BoardManager> m_BoardManager;
};

} // namespace Lumo::Cannon
