/*
 * Awards the combo as soon as the pop begins, while the ordinary pop waits 0.2 s for the icon to
 * fade.
 */
#include "board/balls/special/MagicBallView.h"

#include "board/BoardManager.h"
#include "combo/ComboManager.h"
#include "engine/render/Sprite.h"

namespace Lumo
{
namespace
{

constexpr float FADE_TIME = 0.2f;

} // namespace

void MagicBallView::ConfigureTexture()
{
    BaseBallView::ConfigureTexture();
    magicIcon->SetPicture(Stats().itemTexture);
}

void MagicBallView::Pop(int score, DamageType damageType, Callback onFinishPopping)
{
    // The base pop starts only after the fade, so the collider is switched off here.
    EnableCollider(false);
    Tweens::Fade(*magicIcon, 0, FADE_TIME).OnComplete([score, damageType, onFinishPopping, this] {
        BaseBallView::Pop(score, damageType, onFinishPopping);
    });
    CurrentBoard()->comboManager->GotCombo(Subtype());
}

} // namespace Lumo
