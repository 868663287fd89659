#pragma once

#include "engine/render/Picture.h"

namespace Lumo
{

enum class BallType;

/// The pictures that stand for what a level asks for.
struct IconForTargetConfigures
{
    /// No picture for a kind that the ball catalogue gives no icon.
    static Picture GetIconByTargetType(BallType targetType);
};

} // namespace Lumo
