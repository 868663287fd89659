/*
 * Turns the drum to fit its subtype, and answers a hit with notes and a pulse before telling the
 * board's listeners.
 */
#include "board/balls/special/DrumBallView.h"

#include "board/BoardManager.h"
#include "engine/particles/Particles.h"

namespace Lumo
{
namespace
{

constexpr float ROTATIONS[] = {150, 30, 90};

} // namespace

void DrumBallView::ConfigureTexture()
{
    BaseBallView::ConfigureTexture();
    hitEffect->Stop();
    // Subtypes 0, 1 and 2 give 150, 30 and 90 degrees; others keep the rotation they have.
    if (Subtype() >= 0 && Subtype() < std::ssize(ROTATIONS))
        Owner().SetLocalRotation(ROTATIONS[Subtype()]);
    // Notes rise upright, however the drum lies.
    hitEffect->Owner().SetRotation(0);
}

void DrumBallView::OnBallHitted()
{
    Rebound();
    // Without a board the drum still rebounds, but nobody is told.
    if (Board::BoardManager* board = CurrentBoard())
        board->onHitDrumBall.Raise(*this);
}

void DrumBallView::Rebound()
{
    hitEffect->Play();
    Pulse();
}

} // namespace Lumo
