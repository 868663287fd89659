/*
 * Walks the live scenes into a list of drawables with inherited state, sorts places that point
 * into it, and has each drawable paint itself through a painter set to its space, tint and clip.
 * Paint collects and sorts for the frame. PaintInset collects nothing and draws the same places
 * again for another camera, so it depends on Paint having run.
 */
#include "engine/render/ScenePainter.h"

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scenes.h"

#include <tuple>

namespace Lumo::ScenePainter
{
namespace
{

struct Item
{
    const Drawable* drawable;
    DrawState state;
};

/// Kept apart from the items, so that sorting moves little.
struct Place
{
    SortingLayer layer;
    int order;
    float nearness;
    std::size_t item;

    // The item's index comes last, so equal places keep the order of collection, which std::sort
    // alone would not promise. Greater depth gives lower nearness and is drawn earlier, and so
    // behind.
    bool operator<(const Place& other) const
    {
        return std::tie(layer, order, nearness, item) < std::tie(other.layer, other.order, other.nearness, other.item);
    }
};

// The frame that is being painted. They keep their memory from one frame to the next.
std::vector<Item> g_Items;
std::vector<Place> g_Places;
bool g_InInset = false;

const Drawable* LiveDrawable(const Component& component)
{
    return component.IsLive() ? component.AsDrawable() : nullptr;
}

// The state is a copy, so what an object hands down reaches its children but not its siblings. All
// components hand down before any is listed, so their order on the object does not matter. No
// alpha hides the whole subtree.
void Collect(const Object& object, DrawState state)
{
    for (const auto& component : object.Components())
        if (const Drawable* drawable = LiveDrawable(*component))
            drawable->HandDown(state);
    if (state.alpha <= 0)
        return;

    for (const auto& component : object.Components())
        if (const Drawable* drawable = LiveDrawable(*component))
        {
            // Members of a group take the group's place, which leaves their order to the
            // hierarchy, unless they sort apart.
            const Drawable& sorted = state.group && !drawable->SortsApart() ? *state.group : *drawable;
            // The index is that of the item pushed on the next line, so this push must come first.
            g_Places.push_back({sorted.GetSortingLayer(), sorted.Order(), -sorted.Owner().Depth(), g_Items.size()});
            g_Items.push_back({drawable, state});
        }
    for (const Object* child : object.Children())
        if (child->IsActive())
            Collect(*child, state);
}

void DrawItems(const Painter& world, LayerMask layers)
{
    for (const Place& place : g_Places)
    {
        const auto& [drawable, state] = g_Items[place.item];
        const Object& object = drawable->Owner();
        if (!object.Layer().Intersects(layers) || (g_InInset && state.group))
            continue;

        const Color color = drawable->GetColor();
        // The clip is applied before entering the object's space, because its rectangle is in
        // world space.
        Painter painter = (state.clip ? world.Clipped(*state.clip) : world)
                              .Within(object.ToWorld())
                              .Tinted(color.WithAlpha(color.a * state.alpha));
        painter.SetInInterface(state.group != nullptr);
        drawable->Draw(painter);
    }
}

/// The map that lays one rectangle on another.
Affine Mapping(const Rect& from, const Rect& to)
{
    // Laying -8 to 8 on 0 to 1600 gives a scale of 100 and an offset of 800. The first rectangle
    // must have some size on both axes.
    const Vec2 scale = to.Size() / from.Size();
    return Affine::From(to.min - from.min * scale, 0, scale);
}

} // namespace

Color Paint(DrawList& list)
{
    g_Items.clear();
    g_Places.clear();
    for (const Object* root : Scenes::Roots())
        Collect(*root, {});
    std::sort(g_Places.begin(), g_Places.end());

    const Camera fallback;
    const Camera& camera = Camera::Main() ? *Camera::Main() : fallback;
    const Vec2 screen = Display::Size();
    // The target's bottom is given as the screen's height and its top as 0. The negative height
    // turns y up into y down.
    const Painter world(list, Mapping(Camera::MainView(), {{0, screen.y}, {screen.x, 0}}), {{0, 0}, screen});
    list.Clear();
    DrawItems(world, camera.layers);

    // Room is made by forgetting all glyphs, after which the quads already listed may point at the
    // wrong ones, so the frame is drawn again. It is tried once, and the sorted places still hold.
    if (Font::Shared().IsFull())
    {
        Font::Shared().ForgetGlyphs();
        list.Clear();
        DrawItems(world, camera.layers);
    }
    return camera.background;
}

void PaintInset(const Camera& camera, const Painter& painter, const Rect& frame)
{
    // An inset met while drawing an inset is left out, which ends the recursion when a camera sees
    // its own frame.
    if (g_InInset)
        return;
    g_InInset = true;
    const Painter window = painter.Clipped(frame);
    window.Fill(frame, camera.background);
    DrawItems(window.Within(Mapping(camera.View(frame.Size().x / frame.Size().y), frame)), camera.layers);
    g_InInset = false;
}

} // namespace Lumo::ScenePainter
