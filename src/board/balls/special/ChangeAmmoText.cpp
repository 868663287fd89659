/*
 * Sets up the text's look at once, then lets a routine run the whole show: a wait, a springy
 * growth, a flight to the target and a fade. The caller's callback fires between flight and fade,
 * 2.5 s after the start (0.5 + 0.4 + 0.3 + 0.3 + 1). The object despawns itself at the end, so
 * callers need not clean it up.
 */
#include "board/balls/special/ChangeAmmoText.h"

#include "board/BoardSpawner.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "level/effects/FloatingScoreColorConfigures.h"

namespace Lumo
{
namespace
{

constexpr float DELAY = 0.5f;
constexpr float OVERSHOOT = 1.2f;
constexpr float GROW_TIME = 0.4f;
constexpr float SETTLE_TIME = 0.3f;
constexpr float PAUSE = 0.3f;
constexpr float FLIGHT_TIME = 1;
constexpr float FADE_TIME = 0.6f;

} // namespace

const ScoreColor& ChangeAmmoText::InkOf(bool gain)
{
    return FloatingScoreColorConfigures::Get().GetColorByName(gain ? "white" : "red").colorMaterial;
}

void ChangeAmmoText::Show(int amount, const ScoreColor& colorMaterial, Vec2 targetPos, int sortingOrder,
                          Callback onComplete)
{
    colorMaterial.Apply(*textMesh);
    // Only the plus has to be added, as to_string writes the minus itself: 2 gives "+2" and -2
    // gives "-2".
    textMesh->SetText((amount >= 0 ? "+" : "") + std::to_string(amount));
    textMesh->SetOrder(sortingOrder);
    // An earlier showing ends at alpha 0 and scale 1, so a reused object needs both reset.
    textMesh->SetAlpha(1);
    Owner().SetLocalScale(0);
    StartRoutine(DoShow(targetPos, std::move(onComplete)));
}

Routine ChangeAmmoText::DoShow(Vec2 targetPos, Callback onComplete)
{
    co_await Sequence(Owner())
        .AppendInterval(DELAY)
        .Append(Tweens::Scale(Owner(), OVERSHOOT, GROW_TIME))
        .Append(Tweens::Scale(Owner(), 1, SETTLE_TIME).SetEase(Ease::OutBack))
        .AppendInterval(PAUSE)
        .Append(Tweens::Move(Owner(), targetPos, FLIGHT_TIME));
    Invoke(onComplete);

    co_await Tweens::Fade(*textMesh, 0, FADE_TIME).SetDelay(PAUSE);
    textMesh->SetText({});
    BoardSpawner::Instance().Despawn(Owner());
}

} // namespace Lumo
