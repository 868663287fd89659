/*
 * Finds the object's rectangle on first use and takes the graphic's bounds from it.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiRect.h"

namespace Lumo
{

UiRect& Graphic::GetRect() const
{
    if (!m_Rect)
        m_Rect = UiRect::Of(Owner());
    return *m_Rect;
}

Rect Graphic::LocalBounds() const
{
    return GetRect().LocalRect();
}

} // namespace Lumo
