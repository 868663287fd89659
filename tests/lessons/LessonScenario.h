#pragma once

#include "scenario/BoardScenario.h"

namespace Lumo
{

class TutorialMaskController;

/// Meets the lessons as a player does.
class LessonScenario : public BoardScenario
{
protected:
    static TutorialMaskController& Overlay();

    /// Until the shipped level's first turn, whether or not a lesson holds it up.
    void Start(int level);
    /// Until a lesson is on show and takes presses, with `ExpectStatusBarInSight`.
    void AwaitLesson();
    void TapOn(Vec2 worldPoint);

    /// The cat and her bubble, if they are on show, stand on the screen and below the status bar all through her wave.
    void ExpectStatusBarInSight();
    /// The bubble says the text of that level.
    void ExpectTextOf(int level);
    /// The hole is over the point, in view, and clear of the bubble.
    void ExpectHoleOver(Vec2 point);
    /// So is the hand's fingertip.
    void ExpectHandOn(Vec2 point);
    /// Nothing of the lesson is left, and a shot can be fired anywhere.
    void ExpectPlayGoesOn();
};

} // namespace Lumo
