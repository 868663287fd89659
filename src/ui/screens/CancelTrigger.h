#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiInput.h"

namespace Lumo
{

/// Runs an action when the back key reaches its object. A screen sets that of every trigger on or below it.
class CancelTrigger : public Component, public ICancelHandler
{
public:
    bool disableCancelHandler = false;

    void SetCancelAction(Callback cancel) { m_Cancel = std::move(cancel); }

    void OnCancel() override
    {
        if (!disableCancelHandler)
            Invoke(m_Cancel);
    }

private:
    Callback m_Cancel;
};

} // namespace Lumo
