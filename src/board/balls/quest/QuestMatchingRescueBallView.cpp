/*
 * Carries a baby as an attachment of the ball and hands it to the board's character spawner when
 * the ball pops or drops. The base class handles the ball's own departure, and the baby outlives
 * it under a new parent.
 */
#include "board/balls/quest/QuestMatchingRescueBallView.h"

#include "board/BoardManager.h"
#include "board/balls/quest/RescueCharacter.h"
#include "board/balls/quest/RescueCharacterSpawner.h"
#include "core/SoundManager.h"

namespace Lumo
{

void QuestMatchingRescueBallView::ConfigureTexture()
{
    BaseBallView::ConfigureTexture();
    m_RescueCharacter = Attach(characterPath, 1);
    RescueCharacter& baby = *m_RescueCharacter->Get<RescueCharacter>();
    baby.ConfigureCharacterSkinByColor(Subtype());
    baby.AnimateInBall();
}

void QuestMatchingRescueBallView::Pop(int score, DamageType damageType, Callback /*onFinishPopping*/)
{
    // An empty callback is passed on, so the base class has nothing to report to.
    BaseBallView::Pop(score, damageType, {});
    SoundManager::Instance().PlayBallPopping();
    SpawnRescueCharacter();
}

void QuestMatchingRescueBallView::Drop(float toPositionY, float maxDuration, int score, Callback /*onComplete*/)
{
    BaseBallView::Drop(toPositionY, maxDuration, score, {});
    SpawnRescueCharacter();
}

void QuestMatchingRescueBallView::SpawnRescueCharacter()
{
    // The exchange empties the field first, so a second call finds null and the same baby cannot
    // be spawned twice.
    if (Object* baby = std::exchange(m_RescueCharacter, nullptr))
    {
        Detach(*baby);
        CurrentBoard()->characterSpawner->Spawn(*baby->Get<RescueCharacter>());
    }
}

} // namespace Lumo
