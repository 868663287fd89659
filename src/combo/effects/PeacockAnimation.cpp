/*
 * Slides the peacock between its home and a place half a board to the right. `Configure` must run
 * once before the rest, since a second call would take the hiding place as home.
 */
#include "combo/effects/PeacockAnimation.h"

#include "board/BoardScaler.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace Lumo::Board
{

void PeacockAnimation::Configure()
{
    m_OriginalPosition = Owner().LocalPosition();
    m_DisappearPosition = m_OriginalPosition + Vec2{BoardScaler::Instance().BoardWidth() / 2, 0};
    Owner().SetLocalPosition(m_DisappearPosition);
    skeleton->SetEnabled(false);
}

void PeacockAnimation::Appear()
{
    m_IsShown = true;
    // An earlier departure would otherwise hide the skeleton when it completes.
    Tweens::Kill(Owner());
    Tweens::LocalMove(Owner(), m_OriginalPosition, 0.25f);
    skeleton->SetEnabled(true);
    // `Disappear` leaves the clip slowed down.
    skeleton->SetTimeScale(1);
    skeleton->Play("appear");
    skeleton->Queue("idle", Playback::Loop);
}

void PeacockAnimation::Disappear()
{
    // Leaves at once unless it was shown, and clears the flag.
    if (!std::exchange(m_IsShown, false))
        return;
    Tweens::Kill(Owner());
    Tweens::LocalMove(Owner(), m_DisappearPosition, 0.5f).OnComplete([this] { skeleton->SetEnabled(false); });
    skeleton->Play("appear");
    skeleton->SetClipTime(1.f / 6);
    skeleton->SetTimeScale(0.8f);
}

} // namespace Lumo::Board
