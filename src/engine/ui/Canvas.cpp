/*
 * Lays each outermost canvas over the main camera's view, in units where one side matches the
 * reference size. The first canvas created hooks the fit into the frame loop, before touches are
 * dispatched and again before layout groups are arranged, so that both work on current sizes.
 */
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

Vec2 SizeByWidth()
{
    return {Canvas::REFERENCE_SIZE.x, Canvas::REFERENCE_SIZE.x / Display::Aspect()};
}
Vec2 SizeByHeight()
{
    return {Canvas::REFERENCE_SIZE.y * Display::Aspect(), Canvas::REFERENCE_SIZE.y};
}
bool IsNarrow()
{
    // The reference aspect is 0.5625. A 1080 by 2400 screen has 0.45, so an expanding canvas
    // becomes 1080 by 2400 units and ExtraHeight gives 480.
    return Display::Aspect() < Canvas::REFERENCE_SIZE.x / Canvas::REFERENCE_SIZE.y;
}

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

Vec2 Canvas::ExpandedSize()
{
    return IsNarrow() ? SizeByWidth() : SizeByHeight();
}

float Canvas::ExtraHeight()
{
    return ExpandedSize().y - REFERENCE_SIZE.y;
}

void Canvas::Fit()
{
    Object& object = Owner();
    const Object* parent = object.Parent();
    if (parent && parent->GetInParents<Canvas>())
        return;

    const bool byWidth = m_Match == Match::Width || (m_Match == Match::Expand && IsNarrow());
    const Vec2 size = byWidth ? SizeByWidth() : SizeByHeight();
    UiRect::Of(object).SetSize(size);

    const Rect view = Camera::MainView();
    const Vec2 parentScale = parent ? parent->Scale() : Vec2{1, 1};
    object.SetPosition(view.Center());
    // World height per interface unit. Dividing by the parent's scale cancels it, so the canvas
    // still fills the view.
    object.SetLocalScale(view.Size().y / size.y / parentScale);
}

void Canvas::FitAll()
{
    // Dead canvases must go first, as the loop dereferences each entry.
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
