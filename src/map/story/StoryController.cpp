/*
 * Opens the curtain, plays the story and changes to the game's scene in one routine, which a skip
 * cuts short to change the scene itself.
 */
#include "map/story/StoryController.h"

#include "core/SceneNames.h"
#include "engine/routine/Latch.h"
#include "map/story/StoryAnimation.h"
#include "ui/overlay/GlobalUIManager.h"

namespace Lumo::Story
{

namespace
{

constexpr float SKIP_BUTTON_DELAY = 3;

} // namespace

void StoryController::OnStart()
{
    skipButton->SetActive(false);
    AnimateStory();
}

Routine StoryController::DoAnimateStory()
{
    const Latch curtainOpen;
    GlobalUIManager::Instance().HideTransitionScreen(curtainOpen);
    co_await curtainOpen;

    // Not awaited, so the button's three seconds run while the story plays.
    ShowSkipButton();
    co_await animation->Play();
    GlobalUIManager::Instance().ChangeScene(SceneNames::GAME_PLAY);
}

void StoryController::ShowSkipButton()
{
    After(SKIP_BUTTON_DELAY, [this] { skipButton->SetActive(true); });
}

void StoryController::SkipStory()
{
    // Comes first, or the waiting routine could change the scene a second time.
    StopAllRoutines();
    GlobalUIManager::Instance().ChangeScene(SceneNames::GAME_PLAY);
}

} // namespace Lumo::Story
