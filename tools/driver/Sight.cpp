#include "driver/Sight.h"

#include "engine/platform/Display.h"
#include "engine/resources/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiSurvey.h"
#include "ui/overlay/GUITransitionScreen.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo::Sight
{
namespace
{

Json Buttons()
{
    Json buttons = Json::NewArray();
    for (const auto& [name, label, position] : UiSurvey::Buttons())
    {
        const Vec2 point = Flipped(position);
        buttons.Add(Json::NewObject()
                        .Set("name", name)
                        .Set("label", label)
                        .Set("x", int(std::lround(point.x)))
                        .Set("y", int(std::lround(point.y))));
    }
    return buttons;
}

} // namespace

Vec2 Flipped(Vec2 point)
{
    return {point.x, Display::Size().y - point.y};
}

std::string Popup()
{
    for (const ScreenManager* manager : Scenes::FindAll<ScreenManager>())
        if (const BaseScreen* screen = manager->Current();
            screen && screen != manager->defaultScreen.Get() && screen->IsVisible())
            return screen->Owner().Name();
    return {};
}

bool Shows(std::string_view text)
{
    return std::ranges::any_of(UiSurvey::Texts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

bool IsSettled()
{
    const auto* curtain = Scenes::Find<GUITransitionScreen>();
    const bool covered = curtain && (curtain->IsClosing() || curtain->CurrentState() == GUITransitionScreen::State::SHOW);
    return !Scenes::IsLoading() && !covered &&
           std::ranges::none_of(Scenes::FindAll<BaseScreen>(), &BaseScreen::IsTransitioning);
}

void Describe(Json& state)
{
    Json texts = Json::NewArray();
    for (const std::string& text : UiSurvey::Texts())
        texts.Add(text);
    const std::string popup = Popup();
    state.Set("scene", Scenes::ActiveName())
        .Set("popup", popup.empty() ? Json() : Json(popup))
        .Set("texts", texts)
        .Set("buttons", Buttons());
}

} // namespace Lumo::Sight
