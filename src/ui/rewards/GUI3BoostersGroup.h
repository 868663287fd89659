#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <span>

namespace Lumo
{

/// Two or three booster icons in a cluster that fills the object's rectangle.
class GUI3BoostersGroup : public Component
{
public:
    void Configure(std::span<const Picture> boosterImages);
    void RemoveChilds();
};

} // namespace Lumo
