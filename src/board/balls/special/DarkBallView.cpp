/*
 * Popping hides the ball and starts a routine that outlives the call. The routine sends one spirit
 * to each combo character it finds, waits for them to arrive and fade, and only then empties the
 * combos. After that it clears the spirits away and runs the ordinary pop, which receives the
 * caller's callback.
 */
#include "board/balls/special/DarkBallView.h"

#include "board/BoardManager.h"
#include "board/BoardSpawner.h"
#include "board/balls/BallCharacters.h"
#include "board/balls/BallEffects.h"
#include "combo/ComboManager.h"
#include "core/PrefabManager.h"
#include "engine/particles/Particles.h"

namespace Lumo
{
namespace
{

constexpr BallColorType COMBO_COLORS[] = {BallColorType::Green, BallColorType::Orange, BallColorType::Red,
                                          BallColorType::Violet};
constexpr float HOVER_TIME = 0.5f;
constexpr float FLIGHT_TIME = 1;
constexpr float FADE_TIME = 0.5f;

} // namespace

void DarkBallView::Pop(int /*score*/, DamageType /*damageType*/, Callback onFinishPopping)
{
    CleanColliders();
    HideSprite();
    ShowEffect(BallEffects::DARK_BURST);
    StartRoutine(DoPopping(std::move(onFinishPopping)));
}

Routine DarkBallView::DoPopping(Callback onFinishPopping)
{
    const Ref<Combo::ComboManager> combos = CurrentBoard()->comboManager;
    std::vector<Ref<Object>> spirits;
    // A colour without a combo character on screen gets no spirit.
    for (const BallColorType color : COMBO_COLORS)
        if (const Object* victim = combos->GetUIComboTransform(int(color)))
            spirits.emplace_back(SendSpirit(victim->Position()));
    // The wait matches the spirits' own timeline, 0.5 + 1 + 0.5 = 2 s; with no spirits the combos
    // are lost at once.
    if (!spirits.empty())
        co_await Seconds(HOVER_TIME + FLIGHT_TIME + FADE_TIME);

    combos->LoseAllCombo();
    for (const Ref<Object>& spirit : spirits)
    {
        // The trail was spawned separately as a child of the spirit, so it is despawned on its
        // own, before its parent.
        if (const auto* trail = spirit->GetInChildren<Particles>())
            BoardSpawner::Instance().Despawn(trail->Owner());
        BoardSpawner::Instance().Despawn(*spirit);
        // Spreads the clean-up over frames, one spirit in each.
        co_await NextFrame();
    }
    BaseBallView::Pop(Stats().score, DamageType::NORMAL_POP, onFinishPopping);
}

Object& DarkBallView::SendSpirit(Vec2 target) const
{
    BoardSpawner& spawner = BoardSpawner::Instance();
    Object& object = spawner.SpawnOutsidePool(BallEffects::DARK_SPIRIT, Owner().Position());
    auto& spirit = *object.Get<Board::DarkBallAnimation>();
    spirit.Configure();
    spirit.ConfigureScale(Size().x);
    spirit.SetAlpha(1);
    spirit.AnimateFly();
    spawner.Spawn(PrefabManager::DarkTrailParticle, object.Position(), 0, &object);

    // Starts after 0.5 s and lands at 1.5 s; the fade then ends at 2 s, just as DoPopping stops
    // waiting. Changing one of these times changes both sides.
    Tweens::Move(object, target, FLIGHT_TIME).SetDelay(HOVER_TIME).SetEase(Ease::InOutCubic).OnComplete([&spirit] {
        spirit.Fade(0, FADE_TIME);
    });
    return object;
}

} // namespace Lumo
