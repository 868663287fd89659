/*
 * Starts the pop clip, keeps its length and enlarges the object.
 */
#include "combo/effects/RainbowPopping.h"

#include "engine/skeleton/Skeleton.h"

namespace Lumo::Board
{

void RainbowPopping::Configure()
{
    poppingDuration = skeleton->Play("pop");
    Owner().SetLocalScale(1.3f);
}

} // namespace Lumo::Board
