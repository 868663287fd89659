#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

/// For a column that hangs from the top of its parent: shrinks it when it would run off the bottom.
class HangingColumn : public BaseBehaviour
{
public:
    void OnLateUpdate() override;
};

} // namespace Lumo
