/*
 * Connects the level and the board to the parts of the cannon and passes most calls on to one of
 * them. A frame update polls input while the cannon is aiming, then redraws the aim. A shot
 * reports back through StartFiring, Fired and HitTheTarget, each of which CannonShooting calls
 * once per shot that gets that far. Init must come first, because the other methods use the board
 * reference it stores.
 */
#include "cannon/CannonManager.h"

#include "board/BoardBoosters.h"
#include "board/BoardManager.h"
#include "board/BoardOffers.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonDisplay.h"
#include "cannon/CannonInput.h"
#include "cannon/CannonShooting.h"
#include "cannon/CatAnimation.h"
#include "cannon/ammo/AmmoCleaner.h"
#include "cannon/ammo/EdgeColorBallDetector.h"
#include "core/SoundManager.h"
#include "level/GameManager.h"

namespace Lumo::Cannon
{

void CannonManager::Init()
{
    GameManager& game = *GameManager::s_Instance;
    m_BoardManager = game.board;
    input->Init(*this);
    shooting->Init(*this);
    display->Init(*this);
    ammo->Init(game);
    cat->Configure();
    shootedBallCount = 0;
    hasInitialized = true;
}

void CannonManager::HandleUpdate()
{
    // Input goes first, so an angle it sets is traced and drawn by the shooting update within the
    // same frame.
    if (shooting->State() == CannonState::AIMING)
        input->HandleUpdate();
    shooting->HandleUpdate();
}

void CannonManager::Reset()
{
    // This also empties the list of flights, so JustShootedBalls returns nothing until the next
    // shot.
    shooting->Reset();
    display->HideAim();
}

void CannonManager::HandleDestroy()
{
    Reset();
    // The balls are about to go back to the pool.
    ammo->StopAllRoutines();
    // Ends a DoCleanAmmo that CleanAmmo started on this object, so its callback does not run after
    // the teardown.
    StopAllRoutines();
}

void CannonManager::Reload()
{
    ammo->Reload();
}

void CannonManager::ScanColor()
{
    ammo->UpdateColorProbability(EdgeColorBallDetector::Scan(*m_BoardManager->logic));
}

void CannonManager::MissedTheShot()
{
    cat->AnimateMissedThrow();
}

Routine CannonManager::DoCleanAmmo(Callback onDone)
{
    co_await ammoCleaner->Clean(this);
    Invoke(onDone);
}

void CannonManager::Swap()
{
    SoundManager::Instance().PlayBallSwitch();
    // While a shot flies or has parked, the ammunition stays as it is.
    if (shooting->State() == CannonState::AIMING)
        ammo->SwapAmmo();
}

void CannonManager::ShowMoreMoves()
{
    m_BoardManager->offers->ShowMoreMoves();
}

void CannonManager::SelectedPowerUp(PowerUpType type)
{
    m_BoardManager->boosters->SelectedPowerUp(type);
}

void CannonManager::StartFiring()
{
    m_BoardManager->StartFiring();
    cat->AnimateThrow();
}

void CannonManager::Fired()
{
    // The board gets two lists that match index by index: the balls, and whether each has a cell
    // to land in.
    m_BoardManager->Fired(shooting->JustShootedBalls(), shooting->HittedBallValidations());
    // A triple shot flies three balls but costs one and counts as one.
    ammo->RemoveBalls(1);
    ++shootedBallCount;
}

void CannonManager::HitTheTarget()
{
    m_BoardManager->HitTheTarget();
}

} // namespace Lumo::Cannon
