#include "engine/ui/Canvas.h"

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiInput.h"

#include <algorithm>

namespace Lumo
{
namespace
{

std::vector<Ref<Canvas>> s_Canvases;

/// The interface's two turns in every frame: touches first, layout last.
struct FrameHooks : Tracked
{
    FrameHooks()
    {
        FrameLoop::OnInput().Subscribe(*this, [] {
            Canvas::FitAll();
            UiInput::Dispatch();
        });
        FrameLoop::OnFrameEnded().Subscribe(*this, [] {
            Canvas::FitAll();
            LayoutGroup::ArrangeChanged();
        });
    }
};

} // namespace

void Canvas::SetMatch(Match match)
{
    m_Match = match;
    Fit();
}

float Canvas::ExtraHeight()
{
    return std::max(REFERENCE_SIZE.x / Display::Aspect() - REFERENCE_SIZE.y, 0.f);
}

void Canvas::Fit()
{
    Object& object = Owner();
    const Object* parent = object.Parent();
    if (parent && parent->GetInParents<Canvas>())
        return;

    const float aspect = Display::Aspect();
    const bool narrow = aspect < REFERENCE_SIZE.x / REFERENCE_SIZE.y;
    const bool byWidth = m_Match == Match::Width || (m_Match == Match::Expand && narrow);
    const Vec2 size =
        byWidth ? Vec2{REFERENCE_SIZE.x, REFERENCE_SIZE.x / aspect} : Vec2{REFERENCE_SIZE.y * aspect, REFERENCE_SIZE.y};
    UiRect::Of(object).SetSize(size);

    const Rect view = Camera::MainView();
    const Vec2 parentScale = parent ? parent->Scale() : Vec2{1, 1};
    object.SetPosition(view.Center());
    object.SetLocalScale(view.Size().y / size.y / parentScale);
}

void Canvas::FitAll()
{
    std::erase_if(s_Canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : s_Canvases)
        canvas->Fit();
}

void Canvas::OnCreate()
{
    static const FrameHooks hooks;
    s_Canvases.emplace_back(this);
    Fit();
}

} // namespace Lumo
