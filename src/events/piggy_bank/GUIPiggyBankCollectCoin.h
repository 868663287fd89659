#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

/// The pig that hops into the end scene to collect the coins of the stars just won.
/// TODO: not built yet; it adds no coins and shows nothing.
class GUIPiggyBankCollectCoin : public BaseBehaviour
{
public:
    void Configure(int /*collectedStarAmount*/) {}
    void Animate() {}
};

} // namespace Lumo
