#include "services/simulation/SystemScreen.h"

#include "engine/scene/FrameLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "services/simulation/SystemUi.h"

namespace Lumo
{

Object& SystemScreen::NewObject(std::string name, Color backdrop)
{
    Object& object = SystemUi::NewOverlay(std::move(name));
    auto& cover = UiRect::Create(object, "Backdrop").Stretch().Owner().Add<Image>();
    cover.SetColor(backdrop);
    cover.SetTakesTouches(true);
    return object;
}

void SystemScreen::OnStart()
{
    // Not on opening: that may itself be the game's answer to a change of focus.
    UiInput::Select(nullptr);
    FrameLoop::SetFocus(false);
}

void SystemScreen::Close(const Callback& report)
{
    if (Owner().IsBeingDestroyed())
        return;
    s_Open = nullptr;
    Owner().Destroy();
    FrameLoop::SetFocus(true);
    report();
}

} // namespace Lumo
