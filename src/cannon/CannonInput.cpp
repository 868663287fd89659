/*
 * Turns one touch into an aim, a shot or a tap. The press records an angle, a time and the tag
 * under the finger; moving updates the aim; the release tries the held tag as a tap and otherwise
 * may fire. A release, or switching touch off during an aim, goes through `EndAim`, which clears
 * the state of the touch. `m_Angle` doubles as the sign that an aim exists, with 0 for none.
 */
#include "cannon/CannonInput.h"

#include "board/BoardManager.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonManager.h"
#include "cannon/CannonShooting.h"
#include "cannon/CatAnimation.h"
#include "combo/ComboKind.h"
#include "combo/ComboManager.h"
#include "core/Logger.h"
#include "core/TagManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiInput.h"

namespace Lumo::Cannon
{
namespace
{

/// A press on a thing is a tap, not an aim, for this many real seconds, even if the finger slips.
constexpr double TAP_GRACE = 0.2;

// With no collider under the finger the tag is empty, which `HandleHold` takes as a press on
// nothing, without the grace time of a tap.
std::string TagUnder(Vec2 touch)
{
    const Collider* collider = Physics::AtPoint(Camera::ScreenToWorld(touch));
    return collider ? collider->Owner().Tag() : std::string();
}

} // namespace

void CannonInput::Init(CannonManager& manager)
{
    m_Manager = manager;
}

void CannonInput::EnableTouch(bool enable)
{
    // The end of a touch that is under way will not be seen.
    if (m_EnableTouch && !enable && m_Angle != 0)
        EndAim(false);
    m_EnableTouch = enable;
}

void CannonInput::HandleUpdate()
{
    const std::optional<Touch>& touch = Input::CurrentTouch();
    if (!m_EnableTouch || !touch)
        return;

    if (touch->phase == TouchPhase::Began)
        HandleClick(touch->position);
    else if (touch->phase == TouchPhase::Moved)
        HandleHold(touch->position);
    else if (touch->phase == TouchPhase::Ended)
        HandleRelease(touch->position);
}

void CannonInput::HandleClick(Vec2 touch)
{
    // The flag lasts until the touch ends, so a press that began on the interface cannot fire even
    // if the finger slides off it.
    m_PointedOverObject = UiInput::IsTouchOverInterface();
    if (m_PointedOverObject)
        return;
    m_PressTime = Time::RealNow();
    // The angle is stored untested, since the release checks it again. This lets a quick press
    // fire with no movement in between.
    m_Angle = CalculateAngle(touch);
    m_HeldTag = TagUnder(touch);
}

void CannonInput::HandleHold(Vec2 touch)
{
    if (UiInput::IsTouchOverInterface())
    {
        m_PointedOverObject = true;
        return;
    }
    // A slip 0.1 seconds after pressing a tagged thing is ignored; at 0.25 seconds the same
    // movement starts an aim.
    if (!m_HeldTag.empty() && Time::RealNow() - m_PressTime < TAP_GRACE)
        return;

    // This must come before `IsValidAim`, which judges the stored angle.
    m_Angle = CalculateAngle(touch);
    if (IsValidAim(touch))
    {
        m_Manager->shooting->ShowAim(m_Angle);
        m_Manager->cat->HoldAim(Camera::ScreenToWorld(touch));
    }
    else
    {
        m_Manager->shooting->HideAim();
        m_Angle = 0;
    }

    // Once the finger has left the thing, coming back does not make it a tap again, as the tag is
    // not set until the next press.
    if (TagUnder(touch) != m_HeldTag)
        m_HeldTag.clear();
}

void CannonInput::HandleRelease(Vec2 touch)
{
    if (UiInput::IsTouchOverInterface())
        Logger::d("Touch ended: Touched UI");

    // Read before the tap is handled, because a swap may change the ammunition's state. The tap
    // itself goes ahead whatever this says.
    const bool mayFire = m_Manager->ammo->State() != AmmoState::RELOADING && !m_PointedOverObject;
    const bool wasTap = HandlePressUI();
    // The order matters because `ClearToFire` has effects: it can land power-ups or close a
    // lesson. It is not asked after a tap or when firing is barred, but it is asked before the
    // angle is checked.
    EndAim(mayFire && !wasTap && ClearToFire(touch) && IsValidAim(touch));
}

// True means that the release was a tap and must not fire, whether or not the action it asked for
// could be carried out.
bool CannonInput::HandlePressUI()
{
    if (m_HeldTag == TagManager::RELOAD_BALL)
    {
        m_Manager->Swap();
        return true;
    }
    if (m_HeldTag == TagManager::BUY_10_MOVE)
    {
        m_Manager->ShowMoreMoves();
        return true;
    }
    for (const Combo::ComboKind& kind : Combo::COMBO_KINDS)
    {
        if (m_HeldTag == kind.tag)
        {
            m_Manager->SelectedPowerUp(kind.powerUp);
            return true;
        }
    }
    return false;
}

/// A release is spent on landing the power-ups that are in flight, and a lesson accepts one only on its target.
bool CannonInput::ClearToFire(Vec2 touch)
{
    Logger::d("Release - Not point over any game object");
    Board::BoardManager& board = m_Manager->GetBoard();
    if (board.comboManager->IsAnimatingPowerUp())
    {
        board.comboManager->SkipPowerUpAnimation();
        return false;
    }
    if (m_ForceTouchMode)
    {
        if (TagUnder(touch) != TagManager::TUTORIAL_COLLIDER)
            return false;
        board.HideTutorial();
    }
    return true;
}

void CannonInput::EndAim(bool fire)
{
    // The angle is taken out and zeroed together, so no aim is left by the time the shot starts.
    // The cat is told in either case, since it must let go of its aim even when nothing was fired.
    const float angle = std::exchange(m_Angle, 0);
    m_HeldTag.clear();
    m_PointedOverObject = false;
    m_Manager->shooting->HideAim();
    const bool fired = fire && m_Manager->shooting->Fire(angle);
    m_Manager->cat->ReleaseAim(fired);
}

Vec2 CannonInput::FromCannon(Vec2 touch) const
{
    return touch - Camera::WorldToScreen(groundTransform->Position());
}

// Dropping the sign gives a touch below the cannon the angle of its mirror image above, so -30
// becomes 30. That is why `IsValidAim` tests the height separately.
float CannonInput::CalculateAngle(Vec2 touch) const
{
    return std::abs(AngleOf(FromCannon(touch)));
}

bool CannonInput::IsValidAim(Vec2 touch) const
{
    return FromCannon(touch).y >= 0 && IsValidAimAngle(m_Angle);
}

} // namespace Lumo::Cannon
