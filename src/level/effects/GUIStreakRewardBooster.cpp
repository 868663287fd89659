/*
 * Fills a badge with one reward's icon and amount.
 */
#include "level/effects/GUIStreakRewardBooster.h"

#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "events/EventRewardData.h"
#include "inventory/RewardedItemConfigures.h"

namespace Lumo
{

void GUIStreakRewardBooster::Configure(const EventRewardData& reward)
{
    const RewardedItemField* item = RewardedItemConfigures::Shipped().GetRewardedItemByType(reward.name);
    // A reward with no matching item gets an empty picture, and its amount is still shown.
    boosterSpriteRenderer->SetPicture(item ? Picture(item->icon) : Picture());
    amount->SetText("x" + std::to_string(reward.amount));
}

} // namespace Lumo
