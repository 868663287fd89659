/*
 * Plays one visit of the giraffe and then hides it for the next. `Configure` must come first, as
 * it connects the trigger; `Appear` then runs the movement, with the crumbs in a routine beside
 * it. The trigger is on only during the dip and the sweep.
 */
#include "combo/effects/GiraffeAnimation.h"

#include "board/BaseCollider.h"
#include "board/BoardManager.h"
#include "board/BoardSpawner.h"
#include "core/PrefabManager.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "level/GameManager.h"

namespace Lumo::Board
{
namespace
{

constexpr Vec2 HIDING_PLACE{0.64f, -30};
constexpr int CRUMB_BURSTS = 6;

} // namespace

void GiraffeAnimation::Configure()
{
    collision->OnTriggerEnter.Subscribe(*this, &GiraffeAnimation::HandleTriggerEnter);
    Reset();
}

void GiraffeAnimation::Appear(Vec2 position, Callback onCompleted)
{
    StartRoutine(DoAppear(position.y, std::move(onCompleted)));
}

Routine GiraffeAnimation::DoAppear(float height, Callback onCompleted)
{
    skeleton->SetEnabled(true);
    skeleton->Loop("appear");
    co_await Tweens::MoveY(Owner(), height, 4).SetEase(Ease::OutBack);

    skeleton->Loop("action");
    StartRoutine(DoShowCrumbs());
    // The trigger stays off during the rise, so balls are not eaten on the way up.
    After(0.2f, [this] { collision->SetEnabled(true); });
    co_await Tweens::MoveY(Owner(), height - 1.5f, 1.5f).SetEase(Ease::OutBack);
    // From 1.5 below the height to 18 above it is 19.5 units in 6 seconds, or 3.25 a second.
    co_await Tweens::MoveY(Owner(), height + 18, 6).SetEase(Ease::Linear);

    // Its neck is still on the screen, so it fades as it leaves.
    Tweens::Fade(*skeleton, 0, 0.5f);
    co_await Tweens::MoveY(Owner(), height + 25, 0.5f);
    Invoke(onCompleted);
    Reset();
}

Routine GiraffeAnimation::DoShowCrumbs()
{
    for (int burst = 0; burst < CRUMB_BURSTS; ++burst)
    {
        // The head's position is read anew for each burst, so the crumbs follow it.
        BoardSpawner::Instance().PlayEffect(PrefabManager::PoppingBallByGiraffe, collision->Owner().Position());
        co_await Seconds(0.5f);
    }
}

void GiraffeAnimation::HandleTriggerEnter(Collider& other)
{
    // Colliders that lead to no ball are ignored.
    const auto* touched = other.Owner().Get<BaseCollider>();
    if (touched && touched->RootBallView())
        GameManager::s_Instance->board->PopBallByGiraffe(*touched->RootBallView());
}

void GiraffeAnimation::Reset()
{
    Tweens::Kill(Owner());
    skeleton->SetEnabled(false);
    // The fade on leaving took the alpha to 0, which would leave the next visit unseen.
    skeleton->SetAlpha(1);
    collision->SetEnabled(false);
    Owner().SetPosition(HIDING_PLACE);
}

} // namespace Lumo::Board
