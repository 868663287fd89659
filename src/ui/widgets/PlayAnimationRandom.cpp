#include "ui/widgets/PlayAnimationRandom.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{

void PlayAnimationRandom::OnUpdate()
{
    m_TimeLeft -= Time::Delta();
    const int looped = int(loopedClips.size());
    const int count = looped + int(singleClips.size());
    if (m_TimeLeft >= 0 || count == 0)
        return;

    auto& skeleton = *Owner().Get<Skeleton>();
    const int pick = Random::Effects().Int(0, count);
    if (pick < looped)
        skeleton.Loop(loopedClips[pick]);
    else
        skeleton.Play(singleClips[pick - looped]);
    m_TimeLeft = pick < looped ? LOOP_WAIT : SINGLE_WAIT;
}

} // namespace Lumo
