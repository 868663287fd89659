/*
 * Pops as an item ball does, then passes the same signed amount to the board's shot count and to a
 * floating text that flies to a point just above the cannon's reload button.
 */
#include "board/balls/special/ChangeAmmoBallView.h"

#include "board/BoardManager.h"
#include "board/BoardSpawner.h"
#include "board/balls/special/ChangeAmmoText.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonManager.h"
#include "core/PrefabManager.h"

namespace Lumo
{
namespace
{

constexpr int MOVES = 2;
constexpr Vec2 ABOVE_BUTTON{0, 1};

} // namespace

void ChangeAmmoBallView::Pop(int score, DamageType damageType, Callback onFinishPopping)
{
    ItemBallView::Pop(score, damageType, std::move(onFinishPopping));

    // Every type other than AddMovesBall takes shots: that one gives 2, the rest give -2.
    const int amount = Type() == BallType::AddMovesBall ? MOVES : -MOVES;
    CurrentBoard()->ChangeAmmoWithAnimation(amount);
    auto& ammo = *CurrentBoard()->cannon->ammo;
    // The highlight runs only when the text arrives, long after this method has returned, so the
    // callback that captures ammo by reference goes through Guarded.
    SpawnAmmoChangeText(amount, Owner().Position(), ChangeAmmoText::SORTING_ORDER,
                        Guarded(ammo, [&ammo] { ammo.HighlightBox(); }));
}

void ChangeAmmoBallView::SpawnAmmoChangeText(int amount, Vec2 position, int sortingOrder, Callback onComplete) const
{
    const Vec2 target = CurrentBoard()->cannon->ammo->reloadButtonTransform->Position() + ABOVE_BUTTON;
    const Object& text = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::ChangeAmmoText, position);
    text.Get<ChangeAmmoText>()->Show(amount, ChangeAmmoText::InkOf(Type() == BallType::AddMovesBall), target,
                                     sortingOrder, std::move(onComplete));
}

} // namespace Lumo
