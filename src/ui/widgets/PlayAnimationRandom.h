#pragma once

#include "core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Lumo
{

/// Plays a random clip on its object's skeleton every few seconds.
class PlayAnimationRandom : public BaseBehaviour
{
public:
    std::vector<std::string> loopedClips;
    /// These play once, and are followed sooner.
    std::vector<std::string> singleClips;

    void OnUpdate() override;

private:
    static constexpr float LOOP_WAIT = 4;
    static constexpr float SINGLE_WAIT = 2;

    float m_TimeLeft = LOOP_WAIT;
};

} // namespace Lumo
