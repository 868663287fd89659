#pragma once

#include "combo/PowerUpType.h"
#include "level/popups/GUIBuyingPopup.h"

namespace Lumo
{

class Label;
class Skeleton;

namespace Board
{

/// Sells the power-up of a combo character that is not full yet. It answers whether it was bought.
class GUIPowerUpPopup : public GUIBuyingPopup
{
public:
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> coinAmountText;
    Ref<Skeleton> character;
    Ref<Image> boosterImage;

    static std::string_view GetBoosterIdByPowerUpType(PowerUpType powerType);

    void Configure(PowerUpType powerType, std::function<void(bool)> onAnswer);

    void Buy();
    void Close() override { Choose(m_OnAnswer, false); }

private:
    std::function<void(bool)> m_OnAnswer;
    int m_Price = 0;
};

} // namespace Board

} // namespace Lumo
