#pragma once

#include "core/BaseBehaviour.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/scene/Object.h"
#include "shop/ShopPopups.h"

namespace Lumo
{

/// On a button that offers to remove the ads; a scene that starts without ads starts without the button.
class RemoveAdsNotify : public BaseBehaviour
{
public:
    static inline Ref<RemoveAdsNotify> instance;

    void OnClickRemoveAds() { OpenRemoveAds(); }

    void OnCreate() override { instance = this; }
    void OnStart() override { Owner().SetActive(!PlayerPrefUtils::GetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS)); }
};

} // namespace Lumo
