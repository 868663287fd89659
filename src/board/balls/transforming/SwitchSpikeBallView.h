#pragma once

#include "board/balls/BaseBallView.h"
#include "board/balls/ITransformEndOfTurn.h"

namespace Lumo
{

/// A steel ball whose spikes are out every other turn.
class SwitchSpikeBallView final : public BaseBallView, public ITransformEndOfTurn
{
public:
    void HandleTransform() override;
};

} // namespace Lumo
