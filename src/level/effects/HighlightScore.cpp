#include "level/effects/HighlightScore.h"

#include "board/BoardSpawner.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Json.h"
#include "engine/tween/Tween.h"

namespace Lumo
{

const ScoreEffectConfigures& ScoreEffectConfigures::Get()
{
    static const ScoreEffectConfigures SHIPPED = [] {
        ScoreEffectConfigures configures;
        for (const Json& row : Json::Load("Data/Catalogues/score_effects")["highlightScores"].Items())
            configures.highlightScores.push_back({row["score"].Int(), row["picture"].Text()});
        if (configures.highlightScores.empty())
            configures.highlightScores.emplace_back();
        return configures;
    }();
    return SHIPPED;
}

const ScoreEffectField& ScoreEffectConfigures::GetEffectByScore(int score) const
{
    const auto found = std::find_if(highlightScores.rbegin(), highlightScores.rend(),
                                    [score](const ScoreEffectField& row) { return row.score <= score; });
    return found == highlightScores.rend() ? highlightScores.front() : *found;
}

void HighlightScore::Show(float score)
{
    textImage->SetPicture(ScoreEffectConfigures::Get().GetEffectByScore(int(score)).picture);
    textImage->SetAlpha(0);

    Object& self = Owner();
    self.SetLocalScale(0);
    Sequence(self)
        .Insert(0, Tweens::Scale(self, 2.5f, 0.4f))
        .Insert(0, Tweens::Fade(*textImage, 1, 0.2f))
        .Insert(0.4f, Tweens::Scale(self, 2.1f, 0.5f).SetEase(Ease::OutBack))
        .Insert(1.7f, Tweens::Scale(self, 3, 0.3f))
        .Insert(1.7f, Tweens::Fade(*textImage, 0, 0.3f))
        .OnComplete([&self] { BoardSpawner::Instance().Despawn(self); });
}

} // namespace Lumo
