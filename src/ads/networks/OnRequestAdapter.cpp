/*
 * Runs one slot per format through load, show and end. `Request` fills the slot and keeps the
 * caller's answer, the network's events come back through `HandleEvent`, and `ReportEnd` tells the
 * mediation how a shown ad ended. The slot's `showing` flag joins them: `Show` raises it, and the
 * first event that ends the ad lowers it.
 */
#include "ads/networks/OnRequestAdapter.h"

#include "core/Logger.h"
#include "engine/resources/Json.h"
#include "services/Services.h"

namespace Lumo
{

namespace
{

// In the order of their enumerations.
constexpr std::string_view FORMAT_NAMES[] = {"banner", "interstitial", "rewarded"};
constexpr std::string_view EVENT_NAMES[] = {
    "loaded",   "failed to load with error: ", "opened", "clicked", "did complete", "not validated", "did close",
    "destroyed"};

} // namespace

void OnRequestAdapter::Init()
{
    Network().Start(Services::Setup()["ads"][m_Name]["application_id"].Text());
}

void OnRequestAdapter::Request(AdFormat format, LoadAnswer onLoaded)
{
    if (!Serves(format))
        return;
    if (IsReady(format))
        return Invoke(onLoaded, true);

    // A new load would replace `slot.ad`, and so destroy the ad being shown before its end is
    // reported.
    Slot& slot = m_Slots[int(format)];
    // The ad on screen has yet to say how it ended.
    if (slot.showing)
        return Invoke(onLoaded, false);

    slot.onLoaded = std::move(onLoaded);
    const std::string unitId = Services::Setup()["ads"][m_Name][FORMAT_NAMES[int(format)]].Text();
    slot.ad = Network().Load(format, unitId, [this, format](AdEvent event, std::string_view message) {
        HandleEvent(format, event, message);
    });
}

bool OnRequestAdapter::IsReady(AdFormat format) const
{
    const Ad* ad = AdOf(format);
    return ad && ad->IsLoaded();
}

void OnRequestAdapter::Show(AdFormat format)
{
    if (!IsReady(format))
        return Logger::e("No {} ad of {} is loaded", FORMAT_NAMES[int(format)], m_Name);

    Slot& slot = m_Slots[int(format)];
    // Raised before the call, so that a throw from it still reports an end through `Destroyed`.
    // Banners leave it false, and their closing therefore tells the mediation nothing.
    slot.showing = format != AdFormat::Banner;
    try
    {
        slot.ad->Show();
    }
    catch (const std::exception& error)
    {
        Logger::e("Show Interstitial exception: {}", error.what());
        HandleEvent(format, AdEvent::Destroyed, {});
    }
}

void OnRequestAdapter::HandleEvent(AdFormat format, AdEvent event, std::string_view message)
{
    Logger::d("{} {} ad {}{}", m_Name, FORMAT_NAMES[int(format)], EVENT_NAMES[int(event)], message);
    Slot& slot = m_Slots[int(format)];
    switch (event)
    {
    case AdEvent::Loaded:
    case AdEvent::FailedToLoad:
        // Emptied before the call, so the answer runs once and may itself make a request without
        // its new answer being wiped.
        Invoke(std::exchange(slot.onLoaded, {}), event == AdEvent::Loaded);
        break;
    case AdEvent::Opened:
        break;
    case AdEvent::Clicked:
        // A click during a video must not hide from the returning focus that it was a video.
        if (format != AdFormat::Rewarded)
            Mediation().HandleOnAdsClicked();
        break;
    case AdEvent::Rewarded:
    case AdEvent::RewardNotConfirmed:
        ReportEnd(format, event == AdEvent::Rewarded);
        break;
    case AdEvent::Closed:
    case AdEvent::Destroyed:
        slot.ad.reset();
        ReportEnd(format, false);
        break;
    }
}

// A rewarded video that sends `Rewarded` and then `Closed` reports completed on the first; the
// second finds `showing` false and stops here.
void OnRequestAdapter::ReportEnd(AdFormat format, bool rewarded)
{
    if (!std::exchange(m_Slots[int(format)].showing, false))
        return;
    if (format == AdFormat::Interstitial)
        Mediation().HandleOnClosedInterstitial(m_Name);
    else if (rewarded)
        Mediation().RewardedVideoCompleted(m_Name);
    else
        Mediation().RewardedVideoSkipped();
}

} // namespace Lumo
