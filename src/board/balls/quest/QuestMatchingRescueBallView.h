#pragma once

#include "board/balls/BaseBallView.h"

namespace Lumo
{

/// A colour ball with a baby animal in it, who is freed when the ball pops or drops. It never calls back, so it feeds
/// no combo character.
class QuestMatchingRescueBallView final : public BaseBallView
{
public:
    /// The template of its `RescueCharacter`.
    std::string characterPath;

    void Pop(int score, DamageType damageType, Callback onFinishPopping) override;
    void Drop(float toPositionY, float maxDuration, int score, Callback onComplete) override;

private:
    void ConfigureTexture() override;
    void SpawnRescueCharacter();

    Ref<Object> m_RescueCharacter;
};

} // namespace Lumo
