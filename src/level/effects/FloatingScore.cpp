#include "level/effects/FloatingScore.h"

#include "board/BoardSpawner.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"

namespace Lumo
{

void FloatingScore::Show(int score, const ScoreColor& color, int sortingOrder)
{
    color.Apply(*textMesh);
    textMesh->SetText(std::to_string(score));
    textMesh->SetOrder(sortingOrder);
    textMesh->SetAlpha(0);

    Object& self = Owner();
    self.SetLocalScale(0);
    Sequence(self)
        .Insert(0.5f, Tweens::Scale(self, 1.2f, 0.4f))
        .Insert(0.5f, Tweens::Fade(*textMesh, 1, 0.2f))
        .Insert(0.9f, Tweens::Scale(self, 1, 0.3f).SetEase(Ease::OutBack))
        .Insert(1.5f, Tweens::MoveY(self, self.Position().y + 1.5f, 0.6f))
        .Insert(1.5f, Tweens::Fade(*textMesh, 0, 0.6f))
        .OnComplete([&self] { BoardSpawner::Instance().Despawn(self); });
}

} // namespace Lumo
