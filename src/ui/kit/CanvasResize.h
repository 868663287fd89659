#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Lumo
{

/// Fits the canvas on its object to the screen's shape, and its child "SafeArea" to the part of the screen that no
/// notch or bar hides.
class CanvasResize : public Component
{
public:
    void Initialize();
    void ScaleCanvas();
    /// In screen pixels.
    void ApplySafeArea(Rect safeArea);

    void OnCreate() override;
};

} // namespace Lumo
