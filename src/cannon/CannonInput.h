#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"

#include <string>

namespace Lumo::Cannon
{

class CannonManager;

/// Turns the finger into aiming, firing and taps on the things beside the cannon.
class CannonInput final : public BaseBehaviour
{
public:
    /// The origin of every aim angle.
    Ref<Object> groundTransform;

    void Init(CannonManager& manager);
    void HandleUpdate();

    void EnableTouch(bool enable);
    bool IsTouchEnabled() const { return m_EnableTouch; }
    /// While a lesson forces the touch, only a release on its "Tutorial Collider" fires.
    void EnableForceTouch(bool enable) { m_ForceTouchMode = enable; }
    bool IsTouchForced() const { return m_ForceTouchMode; }

private:
    void HandleClick(Vec2 touch);
    void HandleHold(Vec2 touch);
    void HandleRelease(Vec2 touch);
    bool HandlePressUI();
    bool ClearToFire(Vec2 touch);
    void EndAim(bool fire);

    Vec2 FromCannon(Vec2 touch) const;
    float CalculateAngle(Vec2 touch) const;
    bool IsValidAim(Vec2 touch) const;

    Ref<CannonManager> m_Manager;
    bool m_EnableTouch = true;
    bool m_ForceTouchMode = false;
    /// Degrees; 0 when there is no aim.
    float m_Angle = 0;
    /// The tag of what the press began on, for as long as the finger stays on it.
    std::string m_HeldTag;
    double m_PressTime = 0;
    bool m_PointedOverObject = false;
};

} // namespace Lumo::Cannon
