#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"

#include <memory>

namespace Lumo
{

class Label;
struct PiggyBank_Data;
class Skeleton;

/// The pig that hops into the end scene to collect the coins of the stars just won.
class GUIPiggyBankCollectCoin : public BaseBehaviour
{
public:
    Ref<Skeleton> animation;
    Ref<Label> plusCoinText;
    /// The total, which grows and shrinks with its parent.
    Ref<Label> collectedCoinText;
    Vec2 apearAnchorPosition;
    Vec2 disapearAnchorPosition;

    /// Puts the coins into the bank, and saves them.
    void Configure(int collectedStarAmount);
    void Animate();

private:
    Routine DoAnimate();
    Routine HopTo(Vec2 anchoredPosition);

    /// None when there is nothing to show.
    std::shared_ptr<const PiggyBank_Data> m_PiggyBankData;
    int m_CollectedStarAmount = 0;
    int m_OldProgressCoin = 0;
    bool m_IsFull = false;
};

} // namespace Lumo
