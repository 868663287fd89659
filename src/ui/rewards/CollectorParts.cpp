/*
 * Runs one counter and one flying icon of the reward collector. The counter shows the inventory's
 * amount less what is held for rewards still in the air, and adds each share as its icon lands.
 * The icon hops, homes in on a target, calls back, and then resets itself for reuse.
 */
#include "ui/rewards/CollectorParts.h"

#include "core/Utils.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace Lumo
{

void GUIRewardCollector_Item::Configure(InventoryItemType type)
{
    m_Type = type;
    // With 500 in the inventory and 100 held, this shows 400, so reading the inventory again does
    // not give away a reward in flight.
    Show(std::max(0, Inventory::Instance().GetAmount(type) - m_Held));
}

void GUIRewardCollector_Item::Hold(int amount)
{
    if (!m_Type || amount <= 0)
        return;
    m_Held = Utils::SaturatingAdd(m_Held, amount);
    // The upper bound keeps a hold from raising the number on show: 500 owned less 20 held is 480,
    // but a counter at 450 stays at 450.
    Show(std::clamp(Inventory::Instance().GetAmount(*m_Type) - m_Held, 0, m_CurrentAmount));
}

void GUIRewardCollector_Item::CollectHeld(int amount)
{
    m_Held = std::max(0, m_Held - std::max(0, amount));
    // At 498 shown of 500 owned, a share of 5 adds only 2.
    if (m_Type)
        amount = std::clamp(Inventory::Instance().GetAmount(*m_Type) - m_CurrentAmount, 0, amount);
    CollectAndUpdate(amount);
}

void GUIRewardCollector_Item::CollectAndUpdate(int amount)
{
    Show(Utils::SaturatingAdd(m_CurrentAmount, amount));
    AnimateScale();
}

void GUIRewardCollector_Item::AnimateScale()
{
    // Each arriving icon starts the bounce afresh, from the size that the last one left.
    m_Bounce.Kill();
    m_Bounce = Sequence(Owner())
                   .Append(Tweens::Scale(Owner(), 1.2f, 0.2f).SetEase(Ease::OutBack))
                   .Append(Tweens::Scale(Owner(), 1, 0.5f).SetEase(Ease::InSine));
}

void GUIRewardCollector_Item::Show(int amount)
{
    m_CurrentAmount = amount;
    amountText->SetText(std::to_string(amount));
}

void GUIRewardCollector_Icon::UpdateIcon(std::string_view picture)
{
    image->SetPicture(picture);
}

void GUIRewardCollector_Icon::Move(const UiRect& target, Callback onComplete)
{
    // A short hop upward, off the row that it was won on and never down onto the popup's buttons, then straight to
    // the counter. It crosses the popup once, quickly, and stops nowhere on it.
    constexpr float HOP_DISTANCE = 70;
    constexpr float HOP_TIME = 0.2f;
    const Vec2 hop = Owner().LocalPosition() + DirectionAt(Random::Effects().Float(30, 150)) * HOP_DISTANCE;
    image->SetEnabled(true);
    Sequence(Owner())
        .Insert(0, Tweens::Fade(*image, 1, 0.1f))
        .Insert(0, Tweens::Scale(Owner(), 1.3f, HOP_TIME))
        .Insert(0, Tweens::LocalMove(Owner(), hop, HOP_TIME).SetEase(Ease::OutCubic))
        .Insert(HOP_TIME, Tweens::Scale(Owner(), 1, FLIGHT_TIME - HOP_TIME))
        .Insert(HOP_TIME, HomeIn(target, FLIGHT_TIME - HOP_TIME).SetEase(Ease::InQuad))
        .Insert(HOP_TIME, Tweens::Resize(image->GetRect(), target.Size(), FLIGHT_TIME - HOP_TIME))
        .OnComplete([this, onComplete = std::move(onComplete)] {
            Invoke(onComplete);
            Reset();
        });
}

Tween GUIRewardCollector_Icon::HomeIn(const UiRect& target, float duration)
{
    // The start is read when this leg begins, after the hop, and shared by both callbacks. The
    // target is converted anew at each step because it may move, so it must outlive the flight.
    const auto from = std::make_shared<Vec2>();
    const auto fly = [this, from, &target](float t) {
        Owner().SetLocalPosition(Lerp(*from, Owner().Parent()->WorldToLocal(target.Owner().Position()), t));
    };
    return Tweens::Custom(Owner(), duration, fly, [this, from] { *from = Owner().LocalPosition(); });
}

void GUIRewardCollector_Icon::Reset()
{
    // Stopped first, or a running tween could write over the values set below.
    Tweens::Kill(Owner());
    Owner().SetLocalScale(1);
    image->GetRect().SetSize({SIZE, SIZE});
    image->SetEnabled(false);
    image->SetColor(WHITE.WithAlpha(0));
}

} // namespace Lumo
