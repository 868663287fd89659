#pragma once

#include "core/BaseBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"

namespace Lumo::Board
{

/// Shows what a video watched before the level has earned.
class VideoRewardedMessage : public BaseBehaviour
{
public:
    Ref<WorldText> rewardNameText;
    Ref<WorldText> rewardAmountText;
    Ref<Sprite> rewardIconRenderer;

    void Configure(std::string_view rewardName, Picture icon, std::string_view amount)
    {
        rewardNameText->SetText(rewardName);
        rewardAmountText->SetText(amount);
        rewardIconRenderer->SetPicture(icon);
    }
};

} // namespace Lumo::Board
