#include "driver/bot/Lessons.h"

#include "board/BoardManager.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "level/GameManager.h"
#include "level/tutorial/TutorialMaskController.h"

namespace Lumo::Bot
{

bool FollowLesson(Driver& driver)
{
    /// A lesson ignores a press that comes before it could have been read.
    constexpr double READING_SECONDS = 0.6;

    const GameManager* game = GameManager::s_Instance;
    if (!game || !game->board->tutorialController->IsShowing())
        return false;
    // A popup that covers the lesson is answered first.
    if (game->board->tutorialController->containerCanvas->Order() == LessonOrder::MASK && !Sight::Popup().empty())
        return false;

    driver.Wait(READING_SECONDS);
    const Vec2 point = game->board->tutorialController->Fingertip().value_or(Camera::MainView().Center());
    if (ForcedTarget())
        DragAndRelease(driver, point);
    else
        driver.Tap(Camera::WorldToScreen(point));
    return true;
}

} // namespace Lumo::Bot
