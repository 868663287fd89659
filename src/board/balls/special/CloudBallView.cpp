/*
 * Idles until popped, then plays the parting animation and does the rest of the pop when that
 * ends.
 */
#include "board/balls/special/CloudBallView.h"

#include "board/balls/BallCharacters.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{

void CloudBallView::ConfigureTexture()
{
    BaseBallView::ConfigureTexture();
    character->AnimateIdle();
}

void CloudBallView::Pop(int score, DamageType /*damageType*/, Callback onFinishPopping)
{
    // The ball stays on screen while it parts, so its collider must go first.
    EnableCollider(false);
    AnimatePart([this, score, onFinishPopping] {
        // Despawn comes last, since the score still needs the ball's position.
        Invoke(onFinishPopping);
        SpawnFloatingScore(score, Owner().Position(), FLOATING_SCORE_ORDER);
        Despawn();
    });
}

void CloudBallView::AnimatePart(Callback onFinished)
{
    After(character->characterAnimation->Play(character->partedAnimation), std::move(onFinished));
}

} // namespace Lumo
