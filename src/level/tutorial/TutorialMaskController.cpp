/*
 * Shows one Highlight at a time: a mask with a hole that follows its target, beside a bubble and a
 * hand that are set separately. ShowHighlightTutorial stores the highlight and starts a routine
 * that accepts presses after a short guard. A press then runs the highlight's action or, if it has
 * none, calls Hide, which runs onHiding at once and onHidden after a delay. Reset empties the
 * highlight first, so that neither runs.
 */
#include "level/tutorial/TutorialMaskController.h"

#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "core/PrefabManager.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "level/GameManager.h"
#include "level/tutorial/GUIMiniTutorialPopup.h"
#include "level/tutorial/TutorialLessons.h"

namespace Lumo
{
namespace
{

/// A press that was meant for the game must not close a lesson unread. Real time, since a lesson may slow the game.
constexpr float PRESS_GUARD_SECONDS = 0.5f;
// Lessons turn the cannon's touch on again in onHidden, so this pause keeps the closing press
// apart from the next shot.
constexpr float HIDDEN_DELAY = 0.5f;

/// World units on a screen of the shape that the game is drawn for.
constexpr float DESIGN_BOARD_WIDTH = 18;
// Multiplied by the hand's size and compared with the edges of the view, to decide on which side
// the hand fits.
constexpr float HAND_REACH = 2.5f;

} // namespace

void TutorialMaskController::Configure()
{
    lessons->Configure();
}

void TutorialMaskController::Reset()
{
    lessons->Reset();
    StopAllRoutines();
    // Must precede Hide, which would otherwise run the closing steps of the lesson being dropped.
    m_Highlight = {};
    Hide();
}

void TutorialMaskController::Hide()
{
    // Taken out before the callbacks run, so a Hide called from within one finds an empty
    // highlight and does not run them twice.
    const Highlight closing = std::exchange(m_Highlight, {});
    Invoke(closing.onHiding);

    // If the overlay closes within the guard time, a routine left running would turn presses and
    // the hint back on.
    m_Showing.Stop();
    m_BackgroundInteractable = false;
    highlightLayout->SetActive(false);
    tutorialPopup->Owner().SetActive(false);
    m_HandTarget = nullptr;
    if (const Ref<Object> hand = std::exchange(m_Hand, {}))
        BoardSpawner::Instance().Despawn(*hand);

    if (closing.onHidden)
        After(HIDDEN_DELAY, closing.onHidden);
}

void TutorialMaskController::ShowTutorialBuyMoreMoves(Object& target, Callback onHighlightPressed)
{
    constexpr Vec2 BUTTON_HOLE_SIZE{320, 120};

    // Raised before PointAt, which sorts the hand one above the canvas: 4 here.
    containerCanvas->SetOrder(LessonOrder::MASK_OVER_POPUPS);
    PointAt(target, {1.5f, -1.5f});
    ShowHighlightTutorial({.target = target, .holeScale = 2.5f, .onPressed = [this, onHighlightPressed] {
                               Hide();
                               Invoke(onHighlightPressed);
                           }});
    // Comes after ShowHighlightTutorial, whose routine sets HOLE_SIZE before its first wait. At
    // scale 2.5 the hole is 800 by 300 units.
    highlightImage->GetRect().SetSize(BUTTON_HOLE_SIZE);
}

void TutorialMaskController::FitScreen()
{
    // First, because the lessons may move the touch collider that the hand points at.
    lessons->FitScreen();
    tutorialPopup->FitScreen();
    if (m_Hand && m_HandTarget)
        PointAt(*m_HandTarget, m_HandOffset);
}

bool TutorialMaskController::IsShowing() const
{
    return highlightLayout->IsActive();
}

std::optional<Vec2> TutorialMaskController::Fingertip() const
{
    return m_Hand ? std::optional(m_Hand->GetInChildren<Skeleton>()->Owner().Position()) : std::nullopt;
}

// The former highlight is replaced without its closing callbacks, which lets a lesson chain steps.
// Its routine is stopped, or it would end the guard of the new step too early.
void TutorialMaskController::ShowHighlightTutorial(Highlight highlight)
{
    m_Highlight = std::move(highlight);
    m_Showing.Stop();
    m_Showing = StartRoutine(DoShowHighlightTutorial());
}

Routine TutorialMaskController::DoShowHighlightTutorial()
{
    m_BackgroundInteractable = false;
    highlightLayout->SetActive(true);
    // Set before the wait, so the mask already swallows presses during the guard unless the step
    // lets them through.
    shadowImage->SetTakesTouches(!m_Highlight.letsTouchesThrough);
    highlightImage->SetTakesTouches(false);
    highlightImage->GetRect().SetSize(HOLE_SIZE);
    highlightImage->Owner().SetLocalScale(m_Highlight.holeScale);
    tutorialPopup->continueHint->SetActive(false);
    PlaceHole();

    // In game time, a lesson that slows the game to 0.01 would stretch this half second to 50.
    co_await RealSeconds(PRESS_GUARD_SECONDS);
    m_BackgroundInteractable = true;
    highlightImage->SetTakesTouches(bool(m_Highlight.onPressed));
    tutorialPopup->continueHint->SetActive(!m_Highlight.onPressed && !m_Highlight.letsTouchesThrough);
}

void TutorialMaskController::ShowNormalTutorial(Object* target, float holeScale, Callback onClosed)
{
    GameManager::s_Instance->EnableTouch(false);
    ShowHighlightTutorial({.target = target, .holeScale = holeScale, .onHiding = std::move(onClosed), .onHidden = [] {
                               GameManager::s_Instance->EnableTouch(true);
                           }});
}

void TutorialMaskController::Say(Vec2 position, std::string_view text)
{
    tutorialPopup->Owner().SetActive(true);
    tutorialPopup->Configure(position, text);
}

Object& TutorialMaskController::PointAt(const Object& target, Vec2 offset)
{
    if (!m_Hand)
        m_Hand = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::HandAnimation);
    m_HandTarget = &target;
    m_HandOffset = offset;

    // A board 18 units wide gives a hand of size 1, and one of 9 units gives 0.5.
    const float size = BoardScaler::Instance().BoardWidth() / DESIGN_BOARD_WIDTH;
    const Rect view = Camera::MainView();
    const Vec2 at = target.Position();
    // A negative scale mirrors the hand and, further down, its offset. At size 1, a target at x =
    // 8 in a view ending at 9 would need 10.5, so the hand is flipped and an offset of 0.5 becomes
    // -0.5.
    const Vec2 scale{at.x + HAND_REACH * size > view.max.x ? -size : size,
                     at.y - HAND_REACH * size < view.min.y ? -size : size};
    m_Hand->GetInChildren<Skeleton>()->SetSorting(SortingLayer::UI, containerCanvas->Order() + 1);
    m_Hand->SetLocalScale(scale);
    m_Hand->SetPosition(at + offset * scale);
    return *m_Hand;
}

void TutorialMaskController::OnHighlightPressed()
{
    // A copy: the action closes the highlight that holds it.
    if (const Callback action = m_Highlight.onPressed; m_BackgroundInteractable)
        Invoke(action);
}

void TutorialMaskController::OnBackgroundPressed()
{
    // When the hole has an action, a press beside it does nothing, so the lesson can't be skipped
    // that way.
    if (m_BackgroundInteractable && !m_Highlight.onPressed)
        Hide();
}

/// The camera may be following a shot.
void TutorialMaskController::OnLateUpdate()
{
    if (IsShowing())
        PlaceHole();
}

void TutorialMaskController::PlaceHole()
{
    Object& hole = highlightImage->Owner();
    hole.SetActive(bool(m_Highlight.target));
    containerCanvas->Fit();
    if (m_Highlight.target)
        hole.SetPosition(m_Highlight.target->Position());
}

} // namespace Lumo
