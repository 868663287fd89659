/*
 * Keeps a turn counter that starts at the subtype, and redraws its number and ink whenever it
 * changes. Popping skips the base class's pop altogether.
 */
#include "board/balls/transforming/ClockBallView.h"

#include "board/BoardManager.h"
#include "board/BoardScaler.h"
#include "combo/ComboManager.h"
#include "core/PrefabManager.h"
#include "engine/render/WorldText.h"

namespace Lumo
{
namespace
{

Color InkOf(int count)
{
    constexpr Color LAST_TURN = Color::Hex(0xFF0000);
    constexpr Color WARNING = Color::Hex(0xFD6A02);
    // Three or more is black, 2 is the warning colour, and 1 or less is red.
    return count <= 1 ? LAST_TURN : count == 2 ? WARNING : BLACK;
}

} // namespace

void ClockBallView::ConfigureTexture()
{
    BaseBallView::ConfigureTexture();
    m_timeCount = Subtype();
    ShowCount();
}

void ClockBallView::ShowCount()
{
    timeCountText->SetText(std::to_string(m_timeCount));
    timeCountText->SetColor(InkOf(m_timeCount));
}

void ClockBallView::HandleTransform()
{
    // A turn spent out of sight is not counted: a ball set to 5 still shows 5 when it scrolls into
    // view.
    if (!BoardScaler::Instance().CheckIfBallIsInVisibleZone(Owner().Position()))
        return;
    --m_timeCount;
    ShowCount();
    Pulse();
}

void ClockBallView::Pop(int /*score*/, DamageType /*damageType*/, Callback /*onFinishPopping*/)
{
    ShowEffect(PrefabManager::ClockBallExplodeParticle);
    Despawn();
    CurrentBoard()->comboManager->LoseAllCombo();
}

} // namespace Lumo
