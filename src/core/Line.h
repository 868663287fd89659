#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

/// Two points that a scene marks out.
class Line : public BaseBehaviour
{
public:
    Vec2 p0{0, 0};
    Vec2 p1{0, 0};
};

} // namespace Lumo
