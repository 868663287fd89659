#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"

namespace Lumo
{

class Camera;

/// Lets the finger drag and fling a map's camera up and down. It is on the camera's object.
class DraggableMap : public BaseBehaviour
{
public:
    Ref<Camera> mapCamera;
    /// The camera shows nothing above this height. It never goes below 0, where the sections begin.
    float topPosY = 0;
    /// What is left of a fling's speed after a frame.
    float dragging = 0.93f;
    bool canMoveMap = false;

    void Initialize();
    /// Once a frame, while nothing else wants the finger.
    void UpdateTouchInput();
    void CorrectCameraPosition() { MoveTo(Height()); }
    float MaxCamPosY() const;

private:
    float Height() const;
    float PanSpeed() const;
    void MoveTo(float y);
    void TouchBegan();
    void PanCamera(Vec2 screenDelta);
    void TouchEnded();
    void UpdateCamMovement();

    bool m_IsSwiping = false;
    double m_TouchStartTime = 0;
    float m_CamStartPosY = 0;
    /// World units a frame.
    float m_Velocity = 0;
};

} // namespace Lumo
