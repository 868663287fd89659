#pragma once

#include "board/balls/BaseBallView.h"

namespace Lumo
{

/// A log that only a drop removes.
class ObstacleBallView final : public BaseBallView
{
public:
    /// It lands unreported.
    void Drop(float toPositionY, float maxDuration, int score, Callback) override
    {
        BaseBallView::Drop(toPositionY, maxDuration, score, {});
    }
};

/// A burr that bursts a shot which settles next to it; that is the rules' doing.
class PricklyBallView final : public BaseBallView
{
};

/// Any kind that is no more than its picture.
class CollectBallView final : public BaseBallView
{
};

} // namespace Lumo
