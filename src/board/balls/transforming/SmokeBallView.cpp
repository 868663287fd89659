#include "board/balls/transforming/SmokeBallView.h"

#include "engine/particles/Particles.h"

namespace Lumo
{
namespace
{

// The small cloud, against the effect as it is made.
constexpr int SMALL_SUBTYPE = 1;
constexpr float SMALL_RADIUS = 1.8f / 3.2f;
constexpr float SMALL_RATE = 60.f / 160;

} // namespace

void SmokeBallView::ConfigureTexture()
{
    BaseBallView::ConfigureTexture();
    m_TurnCount = Type() == BallType::SmokeBallOnAtStart ? 1 : 0;

    const bool isSmall = Subtype() == SMALL_SUBTYPE;
    effect->SetAreaScale(isSmall ? SMALL_RADIUS : 1);
    effect->SetRateScale(isSmall ? SMALL_RATE : 1);
    // The smoke is measured in world units, not in balls.
    effect->Owner().SetLocalScale(1 / Size().x);
    HandleEffect();
}

void SmokeBallView::HandleTransform()
{
    ++m_TurnCount;
    HandleEffect();
    Pulse();
}

void SmokeBallView::HandleEffect()
{
    IsSmoking() ? effect->Play() : effect->Stop();
}

} // namespace Lumo
