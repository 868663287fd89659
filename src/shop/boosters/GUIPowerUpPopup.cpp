/*
 * Sells one power-up and answers through a callback: true once it is paid for, false when the
 * popup is closed. A single table gives both the booster and the character for a power-up, and the
 * booster's id then leads to the price, the texts and the picture.
 */
#include "shop/boosters/GUIPowerUpPopup.h"

#include "config/BuyComboConfigures.h"
#include "config/RemoteConfigManager.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/boosters/BoosterConfigures.h"

namespace Lumo::Board
{

namespace
{

// In coins, for a booster that the remote config does not price.
constexpr int DEFAULT_PRICE = 30;

struct Seller
{
    std::string_view boosterId;
    std::string_view rig;
};

// The rigs do not follow the enumerators' names: Parrot, for example, gives the booster
// "triple_aim" and the rig "woodpecker".
Seller SellerOf(PowerUpType type)
{
    switch (type)
    {
    case PowerUpType::Bee:
        return {"fire", "bear"};
    case PowerUpType::Parrot:
        return {"triple_aim", "woodpecker"};
    case PowerUpType::Carrot:
        return {"firecracker", "rabbit"};
    case PowerUpType::Dog:
        return {"lightning", "frog"};
    }
    // A value outside the cases still gets a rig to show.
    return {"", "bear"};
}

} // namespace

std::string_view GUIPowerUpPopup::GetBoosterIdByPowerUpType(PowerUpType powerType)
{
    return SellerOf(powerType).boosterId;
}

void GUIPowerUpPopup::Configure(PowerUpType powerType, std::function<void(bool)> onAnswer)
{
    const auto [boosterId, rig] = SellerOf(powerType);
    const BuyComboData* priced =
        RemoteConfigManager::Instance().RM_BuyComboConfigures().GetConfiguresByBoosterType(boosterId);
    // Kept in the popup so that a press charges the same price as the label shows.
    m_Price = priced ? priced->price : DEFAULT_PRICE;
    m_OnAnswer = std::move(onAnswer);

    coinAmountText->SetText(std::to_string(m_Price));
    character->SetRig(rig);
    character->Loop("combo_idle");
    if (const BoosterField* booster = BoosterConfigures::Get().GetBoosterById(boosterId))
        booster->Present(*titleText, *descriptionText, *boosterImage);
}

void GUIPowerUpPopup::Buy()
{
    // A payment that fails sends no answer from here, so the callback is still there for another
    // try or for closing.
    if (Pay(m_Price))
        Choose(m_OnAnswer, true);
}

} // namespace Lumo::Board
