#pragma once

#include "core/BaseBehaviour.h"
#include "engine/tween/Tween.h"
#include "inventory/Inventory.h"

namespace Lumo
{

class Image;
class Label;
class UiRect;

/// One of the collector's counters.
class GUIRewardCollector_Item : public BaseBehaviour
{
public:
    Ref<Label> amountText;
    /// What the flying icons aim at.
    Ref<UiRect> iconRect;

    /// Shows the inventory's amount of that item.
    void Configure(InventoryItemType type);
    void CollectAndUpdate(int amount);
    /// For a reward that the inventory holds already: counts up no further than the inventory's amount of the item that
    /// the counter shows. A counter that was never configured has none, and counts it all.
    void CollectHeld(int amount);
    /// For a reward that the inventory holds already and that is about to fly in: the counter shows the inventory
    /// without it, and then counts it up as its icons land.
    void Hold(int amount);
    /// Once every icon has landed, or been put away.
    void ReleaseHeld() { m_Held = 0; }
    int CurrentAmount() const { return m_CurrentAmount; }

private:
    void Show(int amount);
    void AnimateScale();

    std::optional<InventoryItemType> m_Type;
    int m_CurrentAmount = 0;
    /// What granted rewards still have in the air.
    int m_Held = 0;
    Sequence m_Bounce;
};

/// One flying icon.
class GUIRewardCollector_Icon : public BaseBehaviour
{
public:
    Ref<Image> image;

    void UpdateIcon(std::string_view picture);
    /// Hops up from where it is, then homes in on the target, which may be moving, and takes its size.
    void Move(const UiRect& target, Callback onComplete);
    void Reset();

    /// Before it shrinks to its target.
    static constexpr float SIZE = 100;
    /// From its start to its landing.
    static constexpr float FLIGHT_TIME = 0.8f;

private:
    Tween HomeIn(const UiRect& target, float duration);
};

} // namespace Lumo
