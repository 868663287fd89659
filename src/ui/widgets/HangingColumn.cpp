/*
 * Compares the column's height with the space from its position down to the parent's bottom edge,
 * less a margin, on each late update.
 */
#include "ui/widgets/HangingColumn.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"

namespace Lumo
{

void HangingColumn::OnLateUpdate()
{
    constexpr float BOTTOM_MARGIN = 20;
    const float room = Owner().LocalPosition().y - UiRect::Of(*Owner().Parent()).LocalRect().min.y - BOTTOM_MARGIN;
    const float height = UiRect::Of(Owner()).Size().y;
    // A height of 400 in a room of 300 gives a scale of 0.75.
    Owner().SetLocalScale(height > room && room > 0 ? room / height : 1);
}

} // namespace Lumo
