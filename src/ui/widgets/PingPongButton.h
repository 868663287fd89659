#pragma once

#include "engine/tween/Tween.h"

namespace Lumo
{

/// Squashes and stretches its object for ever, to invite a press.
class PingPongButton : public Component
{
public:
    /// True starts the loop afresh; false does nothing.
    void Configure(bool canPlayAnimation);

    void OnStart() override { Configure(true); }

private:
    std::optional<Vec2> m_RestScale;
    Sequence m_Loop;
};

} // namespace Lumo
