/*
 * Binds the on-request adapter to the Birch service and narrows the formats it serves.
 */
#pragma once

#include "ads/networks/OnRequestAdapter.h"
#include "core/Logger.h"
#include "services/Services.h"

namespace Lumo
{

/// The "birch" network: interstitials and rewarded videos.
class BirchManager : public OnRequestAdapter
{
public:
    static constexpr auto NAME = "birch";

    BirchManager() : OnRequestAdapter(NAME) {}

    void Init() override
    {
        Logger::d("Intialing Birch....");
        OnRequestAdapter::Init();
    }

private:
    AdNetwork& Network() const override { return Services::BirchAds(); }
    // A banner request ends in the base's `Request` without an answer, so the banner slot is never
    // filled.
    bool Serves(AdFormat format) const override { return format != AdFormat::Banner; }
};

} // namespace Lumo
