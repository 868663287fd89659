/*
 * Adds up frame time and, once it exceeds the current wait, starts a random clip whose kind
 * decides the next wait. The first pick comes after the longer wait, as that is the initial value.
 */
#include "ui/widgets/PlayAnimationRandom.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

namespace Lumo
{

void PlayAnimationRandom::OnStart()
{
    m_Skeleton = Owner().Get<Skeleton>();
    if (m_Skeleton)
        m_Clips = m_Skeleton->ClipNames();
}

void PlayAnimationRandom::OnUpdate()
{
    m_Time += Time::Delta();
    // The list also stays empty when no skeleton was found at the start.
    if (m_Time <= m_Wait || m_Clips.empty() || !m_Skeleton)
        return;

    const int pick = Random::Effects().Int(0, int(m_Clips.size()));
    const bool once = std::ranges::find(listAnimDontLoop, pick) != listAnimDontLoop.end();
    m_Skeleton->Play(m_Clips[std::size_t(pick)], once ? Playback::Once : Playback::Loop);
    m_Wait = once ? SINGLE_WAIT : LOOP_WAIT;
    m_Time = 0;
}

} // namespace Lumo
