/*
 * Passes the mediation's questions and show calls to a service that loads by itself, so no loading
 * state is kept here. `Init` starts that service from the setup, and `Show` hands it a placement
 * and a callback. The callback's result goes back to the mediation through `HandleShowResult`.
 */
#include "ads/networks/CedarAds.h"

#include "core/Logger.h"
#include "engine/resources/Json.h"
#include "services/Services.h"

namespace Lumo
{

namespace
{

/// In the order of `AdFormat`.
constexpr std::string_view PLACEMENTS[] = {SelfLoadingAdNetwork::BANNER_PLACEMENT,
                                           SelfLoadingAdNetwork::INTERSTITIAL_PLACEMENT,
                                           SelfLoadingAdNetwork::REWARDED_PLACEMENT};

} // namespace

void CedarAds::Init()
{
    Logger::d("Intialing Cedar....");
    const Json setup = Services::Setup()["ads"][NAME];
    Services::CedarAds().Start(setup["game_id"].Text(), setup["test_mode"].Bool());
}

bool CedarAds::IsReady(AdFormat format) const
{
    return Services::CedarAds().IsReady(PLACEMENTS[int(format)]);
}

void CedarAds::Show(AdFormat format)
{
    const std::string_view placement = PLACEMENTS[int(format)];
    Logger::d("Show {} Cedar", placement);
    Services::CedarAds().Show(
        placement, Guarded(*this, [this, format](AdShowResult result) { HandleShowResult(format, result); }));
}

// An interstitial counts as closed whatever the result, so the mediation also hears the end of a
// failed one. A rewarded video pays only on `Finished`; `Skipped` and `Failed` both arrive as
// skipped. A banner reports nothing.
void CedarAds::HandleShowResult(AdFormat format, AdShowResult result)
{
    if (result == AdShowResult::Failed)
        Logger::e("Video failed to show");
    else if (result == AdShowResult::Skipped)
        Logger::d("Video was skipped - Do NOT reward the player");

    if (format == AdFormat::Interstitial)
        Mediation().HandleOnClosedInterstitial(NAME);
    else if (format == AdFormat::Rewarded && result == AdShowResult::Finished)
        Mediation().RewardedVideoCompleted(NAME);
    else if (format == AdFormat::Rewarded)
        Mediation().RewardedVideoSkipped();
}

} // namespace Lumo
