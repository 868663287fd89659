#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace Lumo
{

class Canvas;
class Graphic;
class GUIMiniTutorialPopup;
class TutorialLessons;

/// Orders on the "UI" sorting layer: over the bars and under the popups, but for the lesson that points into one.
namespace LessonOrder
{
inline constexpr int MASK = 0;
inline constexpr int MASK_OVER_POPUPS = 3;
} // namespace LessonOrder

/// One step of a lesson.
struct Highlight
{
    /// What the hole is over. With none, the mask is whole.
    Ref<Object> target;
    /// At 1 the hole is about as large as a ball.
    float holeScale = 1;
    /// Neither mask nor hole takes touches, so they reach the cannon.
    bool letsTouchesThrough = false;
    /// What a press on the hole does, which is then the only press that counts. With none, any press closes.
    Callback onPressed;
    /// As the overlay closes, and a moment after.
    Callback onHiding;
    Callback onHidden;
};

/// The overlay that teaches: a dark mask with a hole over one thing, a speech bubble and a pointing hand.
/// `TutorialLessons` decides what it shows, and when.
class TutorialMaskController : public BaseBehaviour
{
public:
    static constexpr Vec2 HOLE_SIZE{100, 100};

    Ref<Canvas> containerCanvas;
    /// The mask and its hole.
    Ref<Object> highlightLayout;
    Ref<Graphic> shadowImage;
    Ref<Graphic> highlightImage;
    Ref<GUIMiniTutorialPopup> tutorialPopup;
    Ref<TutorialLessons> lessons;

    // For the level

    /// Arms the lessons of the selected level.
    void Configure();
    /// Drops the lesson on show, and any that is waiting, without their closing steps.
    void Reset();
    /// Closes the overlay, with its bubble and its hand.
    void Hide();
    /// Points at the buy button of the player's first, free offer of extra balls.
    void ShowTutorialBuyMoreMoves(Object& target, Callback onHighlightPressed);

    /// Follows the board, which has been laid out again for a screen of a new shape.
    void FitScreen();

    bool IsShowing() const;
    /// The point of the world that the hand touches, while there is a hand.
    std::optional<Vec2> Fingertip() const;

    // For the lessons

    void ShowHighlightTutorial(Highlight highlight);
    /// A highlight that any press closes. The cannon is deaf until then.
    void ShowNormalTutorial(Object* target, float holeScale, Callback onClosed = {});
    /// `position` is from the middle of the screen, in interface units.
    void Say(Vec2 position, std::string_view text);
    /// Brings out the hand, or moves it. It reaches in from the lower right, unless the screen ends there.
    Object& PointAt(const Object& target, Vec2 offset);

    void OnHighlightPressed();
    void OnBackgroundPressed();
    void OnLateUpdate() override;

private:
    Routine DoShowHighlightTutorial();
    void PlaceHole();

    Highlight m_Highlight;
    bool m_BackgroundInteractable = false;
    RoutineHandle m_Showing;
    Ref<Object> m_Hand;
    Ref<const Object> m_HandTarget;
    Vec2 m_HandOffset{0, 0};
};

} // namespace Lumo
