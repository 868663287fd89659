/*
 * Runs the dog across its row in one routine: a wait, a dash to the left edge, then a run off to
 * the right, after which it calls back and returns to the pool.
 */
#include "combo/effects/DogAnimation.h"

#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "core/Constants.h"
#include "core/SoundManager.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace Lumo::Board
{

void DogAnimation::AnimateRunningHorizontal(Callback onCompleted)
{
    StartRoutine(DoRun(std::move(onCompleted)));
}

Routine DogAnimation::DoRun(Callback onCompleted)
{
    constexpr float RUN = Constants::DURATION_IN_HORIZONTAL_EXPLODING;
    constexpr float SKID_SHARE = 0.3f;

    skeleton->SetFlipped(false);
    skeleton->Loop("idle");
    co_await Seconds(Constants::DURATION_BEFORE_HORIZONTAL_EXPLODING);

    const float width = BoardScaler::Instance().BoardWidth();
    // The dash gets time in proportion to its distance, at two board widths per `RUN`. From the
    // centre it takes a quarter of `RUN`, from the right edge a half.
    const float toLeftEdge = RUN * (Owner().Position().x + width / 2) / (2 * width);
    SoundManager::Instance().PlayBoosterLighting();
    skeleton->Loop("run");
    const Tween dash = Tweens::MoveX(Owner(), -width / 2, toLeftEdge).SetEase(Ease::Linear);
    // The clip changes at 70% of the dash while the tween goes on.
    co_await Seconds(toLeftEdge * (1 - SKID_SHARE));
    skeleton->Loop("brake");
    co_await dash;

    skeleton->SetFlipped(true);
    skeleton->Loop("run");
    co_await Tweens::MoveX(Owner(), width, (RUN - toLeftEdge) * 1.5f).SetEase(Ease::Linear);

    Invoke(onCompleted);
    BoardSpawner::Instance().Despawn(Owner());
}

} // namespace Lumo::Board
