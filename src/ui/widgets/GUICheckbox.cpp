/*
 * Plays one of two named clips on the rig and stores no checked state.
 */
#include "ui/widgets/GUICheckbox.h"

#include "engine/skeleton/Skeleton.h"

namespace Lumo
{

void GUICheckbox::Configure()
{
    animation->Play(normalAnimation);
}

void GUICheckbox::AnimateChecked()
{
    animation->Play(checkedAnimation);
}

} // namespace Lumo
