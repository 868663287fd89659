#pragma once

#include "core/BaseBehaviour.h"
#include "engine/scene/Template.h"

namespace Lumo
{

/// Reveals three hidden things when it starts, and makes a short-lived copy of a template for each press.
class Demo : public BaseBehaviour
{
public:
    Template prefab;
    Ref<Object> invisibleObject;
    Ref<Component> hidedMesh;
    Ref<Component> hidedAnimation;

    void SpawnRocket();

    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Lumo
