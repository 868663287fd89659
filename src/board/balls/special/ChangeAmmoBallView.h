#pragma once

#include "board/balls/ItemBallView.h"

namespace Lumo
{

/// A colour ball that gives the player two shots when it pops, or takes two.
class ChangeAmmoBallView final : public ItemBallView
{
public:
    void Pop(int score, DamageType damageType, Callback onFinishPopping) override;
    void SpawnAmmoChangeText(int amount, Vec2 position, int sortingOrder, Callback onComplete) const;
};

} // namespace Lumo
