#include "ui/widgets/PingPongButton.h"

namespace Lumo
{

void PingPongButton::Configure(bool canPlayAnimation)
{
    constexpr float BEAT = 0.2f;
    constexpr float PAUSE = 1;
    if (!canPlayAnimation)
        return;

    // A loop that is killed in mid-squash must not become the next one's shape.
    if (!m_RestScale)
        m_RestScale = Owner().LocalScale();
    m_Loop.Kill();
    Owner().SetLocalScale(*m_RestScale);

    m_Loop = Sequence(Owner());
    for (const float squash : {0.1f, 0.f, 0.05f, 0.f})
        m_Loop.Append(Tweens::Scale(Owner(), *m_RestScale + Vec2{squash, -squash}, BEAT));
    m_Loop.AppendInterval(PAUSE).SetLoops(Tween::FOREVER);
}

} // namespace Lumo
