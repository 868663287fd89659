/*
 * Runs the icon of a sale-off. Configure stores the script and starts a routine that writes the
 * time left each second and slides the icon in and out by turns. IsRunning ends that routine,
 * which switches the object off, and also decides whether a tap still opens the offer.
 */
#include "shop/offers/GUISaleOffIcon.h"

#include "config/RemoteConfigManager.h"
#include "core/Utils.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "shop/IAPPackConfigures.h"
#include "shop/IAPScriptsManager.h"
#include "shop/ShopPopups.h"

namespace Lumo
{

void GUISaleOffIcon::Configure(const IAPScript& script)
{
    m_IAPScript = script;
    const IAPPack_Data* pack = RemoteConfigManager::Instance().IAPPacks().GetPackByRefId(script.name, script.refId);
    titleText->SetText(pack ? pack->title : "");
    Owner().SetActive(true);
    // A countdown left from an earlier script would advance m_TimeCount as well.
    StopAllRoutines();
    StartRoutine(CountDown());
}

void GUISaleOffIcon::OpenSaleOffPopup()
{
    if (m_IAPScript.IsSaleOff() && IsRunning())
        OpenOffer(m_IAPScript);
}

bool GUISaleOffIcon::IsRunning() const
{
    // The last second still counts: with a duration of 60, the offer runs at 60 seconds and not at
    // 61.
    return Utils::GetTimeUTCInSecond() - m_IAPScript.startTime <= m_IAPScript.duration &&
           !IAPScriptsManager::Instance().CheckIfIsEndedScript(m_IAPScript);
}

Routine GUISaleOffIcon::CountDown()
{
    while (IsRunning())
    {
        timeText->SetText(Utils::FormatRemainingTime(m_IAPScript.startTime, m_IAPScript.duration));
        const bool shown = m_State == State::SHOWN;
        // With showDuration at 10, the eleventh pass slides the icon out.
        if (++m_TimeCount > (shown ? showDuration : hideDuration))
        {
            m_TimeCount = 0;
            SlideTo(shown ? State::HIDED : State::SHOWN);
        }
        co_await Seconds(1);
    }
    Owner().SetActive(false);
}

void GUISaleOffIcon::SlideTo(State state)
{
    constexpr float SLIDE_SECONDS = 1;
    m_State = state;
    Tweens::AnchoredMoveX(*container, state == State::SHOWN ? shownPosX : hidedPosX, SLIDE_SECONDS);
}

} // namespace Lumo
