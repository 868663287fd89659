#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Lumo
{

class Camera;
class DrawList;
class Painter;

/// Finds the live drawables of the loaded scenes, sorts them and has them draw.
namespace ScenePainter
{

/// Replaces the list's content by what the main camera sees, and gives the colour behind it.
Color Paint(DrawList& list);
/// Fills a rectangle with what a camera sees of the world, without the interface or other insets.
void PaintInset(const Camera& camera, const Painter& painter, const Rect& frame);

} // namespace ScenePainter
} // namespace Lumo
