#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiInput.h"

#include <string>

namespace Lumo
{

/// Stands in for a screen that the phone would put over the game. It covers everything, takes every touch and the back
/// key, outlives scene loads, and holds the focus until it closes.
class SystemScreen : public Component, public ICancelHandler
{
public:
    /// An object for one, filled with the backdrop's colour.
    static Object& NewObject(std::string name, Color backdrop);
    /// The phone shows one at a time.
    static bool IsOpen() { return s_Open.Get() != nullptr; }

    SystemScreen() { s_Open = this; }
    void OnStart() override;

protected:
    /// Gives the focus back, and only then reports.
    void Close(const Callback& report);

private:
    static inline Ref<SystemScreen> s_Open;
};

} // namespace Lumo
