/*
 * Looks up the terms of the offer at each showing, by mode, level and number of offers already
 * taken, and fills in what its subclasses share.
 */
#include "level/popups/GUIContinuePopup.h"

#include "ads/AdsConsts.h"
#include "ads/RewardedVideo.h"
#include "config/RemoteConfigManager.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "engine/ui/Label.h"

namespace Lumo
{

namespace
{

constexpr OOMTurnConfig DEFAULT_TURN{.bubbleAmountByCoin = 5, .coinPrice = 9};

} // namespace

// m_ShownTime must be set before this runs, or the lookup uses the wrong turn. Subclasses read
// m_Turn only after it.
void GUIContinuePopup::OnShow()
{
    GUIBuyingPopup::OnShow();
    const OOMTurnConfig* turn = RemoteConfigManager::Instance().RM_OOMConfigures().GetTurnConfigure(
        DataManager::SelectedLevelMode, DataManager::SelectedLevel(), m_ShownTime);
    if (!turn)
        Logger::e("No price to continue level {}; asking the default", DataManager::SelectedLevel());
    m_Turn = turn ? *turn : DEFAULT_TURN;

    adsButton->SetActive(m_Turn.canShowVideo && RewardedVideo::IsReady(AdsConsts::SCREEN_OUT_OF_MOVE));
    coinAmountText->SetText(std::to_string(m_Turn.coinPrice));
}

} // namespace Lumo
