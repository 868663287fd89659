/*
 * Gives the lesson tests their shared steps: starting a level, waiting for the overlay, pressing,
 * and checking what is on show. The expectations build on each other, as ExpectHandOn includes
 * ExpectHoleOver and AwaitLesson includes the check of the status bar. They all look at the
 * current board, so Start has to come first.
 */
#include "lessons/LessonScenario.h"

#include "board/BoardScaler.h"
#include "cannon/CannonInput.h"
#include "cannon/CannonManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "level/GameManager.h"
#include "level/tutorial/GUIMiniTutorialPopup.h"
#include "level/tutorial/TutorialConfigures.h"
#include "level/tutorial/TutorialMaskController.h"

namespace Lumo
{
namespace
{

/// Around what is drawn of the object, as it is now.
Rect DrawnBounds(const Object& object)
{
    // Stays empty until something is drawn. Starting from a default rectangle would stretch the
    // union to wherever that one lies.
    std::optional<Rect> bounds;
    for (const Drawable* drawable : object.GetAllInChildren<Drawable>(Search::ActiveOnly))
        bounds = bounds ? bounds->Union(drawable->WorldBounds()) : drawable->WorldBounds();
    return bounds.value_or(Rect{});
}

} // namespace

TutorialMaskController& LessonScenario::Overlay()
{
    return *TheBoard().tutorialController;
}

void LessonScenario::Start(int level)
{
    Do(fmt::format("level {}", level));
    // The instance is tested first because there may be none yet while the level loads, and
    // TheBoard is asked only after that.
    Player().Until("the first turn",
                   [] { return GameManager::s_Instance && TheBoard().State() == Board::BoardState::Aiming; });
}

void LessonScenario::AwaitLesson()
{
    Player().Until("a lesson", [] { return Overlay().IsShowing(); }, 20);
    // The overlay ignores presses for a moment after it appears, so a test that tapped at once
    // would lose its tap.
    Do("wait 0.6");
    ExpectStatusBarInSight();
}

void LessonScenario::ExpectStatusBarInSight()
{
    const Object& bubble = Overlay().tutorialPopup->Owner();
    if (!bubble.IsActive())
        return;
    // All through the cat's wave, one cycle of which this is.
    const Rect bar = DrawnBounds(*Scenes::FindByName("Status Bar"));
    // Ten looks, 0.15 apart, cover 1.5 seconds. The bounds are measured anew each time because the
    // drawing moves.
    for (int moment = 0; moment < 10; ++moment, Do("wait 0.15"))
    {
        const Rect placard = DrawnBounds(bubble);
        // Two opposite corners inside the view mean that the whole rectangle is inside.
        EXPECT_TRUE(Camera::MainView().Contains(placard.min) && Camera::MainView().Contains(placard.max))
            << "the cat and her bubble reach from y " << placard.min.y << " to " << placard.max.y << ", x "
            << placard.min.x << " to " << placard.max.x;
        EXPECT_LT(placard.max.y, bar.min.y)
            << "the cat and her bubble reach up to " << placard.max.y << ", the status bar down to " << bar.min.y;
    }
}

void LessonScenario::TapOn(Vec2 worldPoint)
{
    Player().Tap(Camera::WorldToScreen(worldPoint));
}

void LessonScenario::ExpectTextOf(int level)
{
    const TutorialField row = TutorialConfigures::Load().GetTutorialDataByLevelIndex(level);
    // Makes sure that the row found belongs to this level before its text is relied on.
    EXPECT_EQ(row.level, level);
    EXPECT_TRUE(Shows(row.description));

    // Without its last word, the text has a line fewer only where that word stood alone.
    const Label& message = *Overlay().tutorialPopup->messageText;
    const Vec2 box = UiRect::Of(message.Owner()).Size();
    const std::string& text = message.Text();
    const std::string allButTheLastWord = text.substr(0, text.find_last_of(' '));
    EXPECT_EQ(TextLayout(allButTheLastWord, message.Style(), box).LineCount(),
              TextLayout(text, message.Style(), box).LineCount())
        << "the last line of \"" << text << "\" is a word alone";
}

void LessonScenario::ExpectHoleOver(Vec2 point)
{
    const Object& hole = Overlay().highlightImage->Owner();
    EXPECT_TRUE(hole.IsActive());
    EXPECT_LT(Distance(hole.Position(), point), 0.1f);
    EXPECT_TRUE(Camera::MainView().Contains(point));

    // A row holds eleven balls, so this is the width of one: 1 unit on a board of 11. The bubble
    // has to keep clear of a whole ball and not just of its centre.
    const float ball = BoardScaler::Instance().BoardWidth() / 11;
    if (Object& bubble = Overlay().tutorialPopup->Owner(); bubble.IsActive())
        EXPECT_FALSE(UiRect::Of(bubble).WorldRect().Overlaps(Rect::FromCenter(point, {ball, ball})));
}

void LessonScenario::ExpectHandOn(Vec2 point)
{
    ExpectHoleOver(point);
    // The fingertip may be anywhere within the hole, as a press there counts.
    EXPECT_TRUE(Overlay().highlightImage->GetRect().Contains(Overlay().Fingertip().value()));
}

void LessonScenario::ExpectPlayGoesOn()
{
    Do("until aiming");
    // Leaves time for a lesson that comes late to show itself before the checks.
    Do("wait 3");
    EXPECT_FALSE(Overlay().IsShowing());
    EXPECT_FALSE(Overlay().tutorialPopup->Owner().IsActive());
    EXPECT_FALSE(Overlay().Fingertip());
    EXPECT_FALSE(TheBoard().cannon->input->IsTouchForced());
    EXPECT_EQ(Time::Scale(), 1);
    // Spends a shot, so anything that depends on the count has to be read before this method is
    // called.
    Launch(100);
}

} // namespace Lumo
