/*
 * Flips between the two spike types, and refreshes the picture only once the record has changed.
 */
#include "board/balls/transforming/SwitchSpikeBallView.h"

namespace Lumo
{

void SwitchSpikeBallView::HandleTransform()
{
    const bool isOn = Type() == BallType::SwitchSpikeOn;
    if (!isOn && Type() != BallType::SwitchSpikeOff)
        return;

    ChangeRecord(isOn ? BallType::SwitchSpikeOff : BallType::SwitchSpikeOn, 0);
    ConfigureTexture();
    Pulse();
}

} // namespace Lumo
