#pragma once

#include "core/BaseBehaviour.h"

#include <string>

namespace Lumo
{

class Skeleton;

/// A box whose tick is drawn by a rig. `Kit::Checkbox` builds one.
class GUICheckbox : public BaseBehaviour
{
public:
    Ref<Skeleton> animation;
    std::string normalAnimation = "normal";
    std::string checkedAnimation = "checked";

    void Configure();
    void AnimateChecked();
};

} // namespace Lumo
