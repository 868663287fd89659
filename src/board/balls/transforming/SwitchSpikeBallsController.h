#pragma once

#include "core/BaseBehaviour.h"

#include <span>

namespace Lumo
{

class SwitchSpikeBallView;

/// Gives a set of switching spikes a frame in which to settle.
class SwitchSpikeBallsController final : public BaseBehaviour
{
public:
    enum class TransformState
    {
        PROCESSING,
        IDLE
    };

    TransformState State() const { return m_state; }

    void TransformSpikes(std::span<SwitchSpikeBallView* const> spikes)
    {
        m_state = spikes.empty() ? TransformState::IDLE : TransformState::PROCESSING;
        if (!spikes.empty())
            After(0, [this] { m_state = TransformState::IDLE; });
    }

private:
    TransformState m_state = TransformState::IDLE;
};

} // namespace Lumo
