#pragma once

#include "core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Lumo
{

class Skeleton;

/// Plays one of its skeleton's clips, picked at random, every few seconds: once, or looped until the next pick.
class PlayAnimationRandom : public BaseBehaviour
{
public:
    /// Of the clips that play once, as indexes into the rig's clips in the order of their names. The others loop.
    std::vector<int> listAnimDontLoop;

    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr float LOOP_WAIT = 4;
    /// After a clip that plays once, the next comes sooner.
    static constexpr float SINGLE_WAIT = 2;

    Ref<Skeleton> m_Skeleton;
    std::vector<std::string> m_Clips;
    float m_Time = 0;
    float m_Wait = LOOP_WAIT;
};

} // namespace Lumo
