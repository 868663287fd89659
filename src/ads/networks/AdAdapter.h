#pragma once

#include "ads/AdsManager_All.h"
#include "services/ads/AdNetwork.h"

namespace Lumo
{

/// Turns one network's ways into what the mediation asks for and hears. It shares the mediation's object.
class AdAdapter : public BaseBehaviour
{
public:
    using LoadAnswer = AdsManager_All::LoadAnswer;

    virtual void Init() = 0;
    /// Answers at once when an ad is waiting, and not at all for a format that the network does not load on request.
    virtual void Request(AdFormat format, LoadAnswer onLoaded) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;

protected:
    AdsManager_All& Mediation() const { return *Owner().Get<AdsManager_All>(); }
};

} // namespace Lumo
