#pragma once

#include "ads/networks/AdAdapter.h"

namespace Lumo
{

/// The "cedar" network, which loads its ads by itself and so is only ever asked whether it has one.
class CedarAds : public AdAdapter
{
public:
    static constexpr auto NAME = "cedar";

    void Init() override;
    void Request(AdFormat, LoadAnswer) override {}
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;

private:
    void HandleShowResult(AdFormat format, AdShowResult result);
};

} // namespace Lumo
