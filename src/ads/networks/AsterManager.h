/*
 * Binds the on-request adapter to the Aster service: loading, showing and reporting stay in the
 * base, which asks here for the network and the formats it serves.
 */
#pragma once

#include "ads/networks/OnRequestAdapter.h"
#include "core/Logger.h"
#include "services/Services.h"

namespace Lumo
{

/// The "aster" network: banners, interstitials and rewarded videos.
class AsterManager : public OnRequestAdapter
{
public:
    static constexpr auto NAME = "aster";

    AsterManager() : OnRequestAdapter(NAME) {}

    void Init() override
    {
        Logger::d("Intialing Aster....");
        OnRequestAdapter::Init();
    }

    void HideBanner()
    {
        // Null until a banner has been requested, and again once it has closed.
        if (Ad* banner = AdOf(AdFormat::Banner))
            banner->Hide();
    }

private:
    AdNetwork& Network() const override { return Services::AsterAds(); }
    bool Serves(AdFormat) const override { return true; }
};

} // namespace Lumo
