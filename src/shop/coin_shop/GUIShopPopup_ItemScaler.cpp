/*
 * Folds a card by changing its vertical scale and its layout height together, so that the list
 * closes up around it. ConfigureHeight has to run first, because the full height is 0 until then.
 */
#include "shop/coin_shop/GUIShopPopup_ItemScaler.h"

#include "ui/kit/Kit.h"

namespace Lumo
{

void GUIShopPopup_ItemScaler::ConfigureHeight(HeightConfigure height)
{
    m_CurrentHeight = height == HeightConfigure::WITH_HEADER ? heightWithHeader : normalHeight;
    SetFold(height == HeightConfigure::HIDED ? 0 : 1);
}

void GUIShopPopup_ItemScaler::ScaleYTo(float factor)
{
    constexpr float DURATION = 0.5f;
    Tweens::Value(
        Owner(), [this] { return Owner().LocalScale().y; }, [this](float y) { SetFold(y); }, factor, DURATION);
    Tweens::Fade(Owner().GetOrAdd<CanvasGroup>(), factor, DURATION);
}

Routine GUIShopPopup_ItemScaler::DoScaleYTo(float factor)
{
    constexpr float STEP = 0.05f;
    constexpr float STEP_SECONDS = 0.05f;
    // The loop stops within one step of the target, so the last SetFold lands on it exactly. Going
    // from 1 to 0 takes about a second.
    for (float y = Owner().LocalScale().y; std::abs(factor - y) > STEP;)
    {
        y += std::copysign(STEP, factor - y);
        SetFold(y);
        co_await Seconds(STEP_SECONDS);
    }
    SetFold(factor);
}

void GUIShopPopup_ItemScaler::SetFold(float scaleY)
{
    Owner().SetLocalScale({1, scaleY});
    Owner().GetOrAdd<LayoutElement>().preferredHeight = m_CurrentHeight * scaleY;
}

} // namespace Lumo
