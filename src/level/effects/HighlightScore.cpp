/*
 * Shows the praise picture that the catalogue gives for a score, then returns the object to the
 * pool.
 */
#include "level/effects/HighlightScore.h"

#include "board/BoardSpawner.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "level/effects/ScoreEffectConfigures.h"

namespace Lumo
{

void HighlightScore::Show(float score)
{
    // The fraction is dropped: 99.9 is looked up as 99.
    textImage->SetPicture(ScoreEffectConfigures::Get().GetEffectByScore(int(score)).picture);
    textImage->SetAlpha(0);

    Object& self = Owner();
    self.SetLocalScale(0);
    // Settles by 0.9 s, rests until 1.7 s and is gone at 2 s.
    Sequence(self)
        .Insert(0, Tweens::Scale(self, 2.5f, 0.4f))
        .Insert(0, Tweens::Fade(*textImage, 1, 0.2f))
        .Insert(0.4f, Tweens::Scale(self, 2.1f, 0.5f).SetEase(Ease::OutBack))
        .Insert(1.7f, Tweens::Scale(self, 3, 0.3f))
        .Insert(1.7f, Tweens::Fade(*textImage, 0, 0.3f))
        .OnComplete([&self] { BoardSpawner::Instance().Despawn(self); });
}

} // namespace Lumo
