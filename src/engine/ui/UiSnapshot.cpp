/*
 * Walks the active objects of the scene from the roots down, records their live graphics with the
 * drawing state they inherit, and sorts them back to front. Hit then goes through that list from
 * its end, so touches meet graphics in the reverse of the drawing order. The entries hold plain
 * pointers into the scene, so a snapshot is good only while those objects exist.
 */
#include "engine/ui/UiSnapshot.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

#include <tuple>

namespace Lumo
{

UiSnapshot::UiSnapshot()
{
    for (const Object* root : Scenes::Roots())
        Collect(*root, {});
    // The sort must be stable: on equal keys the order of the walk remains, which puts parents
    // behind children and earlier siblings behind later ones. Depth is negated, so of depths 1 and
    // 5 the 5 comes first and lies behind.
    std::ranges::stable_sort(m_Entries, {}, [](const Entry& entry) {
        const Drawable& sorted = entry.graphic->SortsApart() ? *entry.graphic : *entry.state.group;
        return std::tuple(sorted.GetSortingLayer(), sorted.Order(), -sorted.Owner().Depth());
    });
}

void UiSnapshot::Collect(const Object& object, DrawState state)
{
    // Leaves out the whole branch, not just this object.
    if (!object.IsActive())
        return;
    // All components change the state before any graphic is recorded, so their order on the object
    // does not matter. The state is a copy, so siblings do not see the changes.
    for (const auto& component : object.Components())
        if (const Drawable* drawable = component->AsDrawable(); drawable && drawable->IsLive())
            drawable->HandDown(state);
    // The sort dereferences the group, so graphics without one must not get in.
    if (state.group)
        for (const auto& component : object.Components())
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->IsLive())
                m_Entries.push_back({graphic, state});
    for (const Object* child : object.Children())
        Collect(*child, state);
}

Object* UiSnapshot::Hit(Vec2 worldPoint) const
{
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry)
    {
        const auto& [graphic, state] = *entry;
        // A graphic that fails a test does not block the touch; the search goes on to what lies
        // behind it.
        if (graphic->TakesTouches() && graphic->GetRect().Contains(worldPoint) &&
            (!state.clip || state.clip->Contains(worldPoint)) && CanvasGroup::LetsTouchesReach(graphic->Owner()))
            return &graphic->Owner();
    }
    return nullptr;
}

} // namespace Lumo
