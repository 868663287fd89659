/*
 * Keeps the object tree: activity, hierarchy and world transforms. Local values are stored, while
 * the world matrix and depth are cached and rebuilt on demand: setters call `MarkMoved`, which
 * flags the subtree, and `Locate` refreshes an object from its parent when read. Activity is
 * pushed down the tree first, and only then does `LifeCycle` run the hooks. `Destroy` merely
 * queues the object; the destructor does the freeing and unlinking.
 */
#include "engine/scene/Object.h"

#include "engine/core/Log.h"
#include "engine/scene/LifeCycle.h"

namespace Lumo
{
namespace
{

/// A parent that is scaled to nothing must not turn its child's scale into infinity.
float Unscaled(float world, float parent)
{
    // World 2 under parent 4 gives 0.5; under parent 0 it stays 2.
    return std::abs(parent) > 1e-9f ? world / parent : world;
}

} // namespace

Object::Object(std::string name) : m_Name(std::move(name)) {}

Object::~Object()
{
    EndLife();
    for (const auto& component : m_Components)
        component->EndLife();
    // Each child's destructor takes it out of `m_Children`, which is what ends this loop.
    while (!m_Children.empty())
        delete m_Children.back();
    m_Components.clear();
    if (m_Parent)
    {
        auto& siblings = m_Parent->m_Children;
        // Searched from the back, where the parent's own destructor takes its children. `base()`
        // points one past the match, hence the step back.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    }
}

void Object::SetActive(bool active)
{
    m_ActiveSelf = active;
    RefreshActive();
}

void Object::RefreshActive()
{
    // Every flag in the subtree is settled before the first hook runs, so no hook sees a
    // half-switched tree.
    if (PropagateActive())
        LifeCycle::SyncSubtree(*this);
}

bool Object::PropagateActive()
{
    const bool active = m_ActiveSelf && (!m_Parent || m_Parent->m_Active);
    // A child depends only on its own switch and this flag, so if the flag stays the same, nothing
    // below can change.
    if (std::exchange(m_Active, active) == active)
        return false;
    for (Object* child : m_Children)
        child->PropagateActive();
    return true;
}

void Object::FinishAssembly()
{
    LifeCycle::SyncSubtree(*this);
}

void Object::Destroy()
{
    // The flag keeps an object from being queued twice, and a dying one from being queued again by
    // its own hooks.
    if (!std::exchange(m_Doomed, true))
        LifeCycle::NoteDoomed(*this);
}

void Object::KeepAcrossLoads()
{
    MoveUnder(LifeCycle::KeptRoot());
}

Object* Object::Clone(Object* parent) const
{
    if (!m_Source)
    {
        Log::Error("\"{}\" was not built from a template, so it cannot be cloned", m_Name);
        return nullptr;
    }
    Object& copy = m_Source->Instantiate(parent);
    copy.SetName(m_Name);
    copy.SetLocalPosition(m_Position);
    copy.SetLocalRotation(m_Rotation);
    copy.SetLocalScale(m_Scale);
    return &copy;
}

Object& Object::AddChild(std::string name, Vec2 localPosition)
{
    Object& child = *m_Children.emplace_back(new Object(std::move(name)));
    child.m_Parent = this;
    // A new child is switched on itself, so its state is simply the parent's. Its transform starts
    // out marked as moved and needs no marking here.
    child.m_Active = m_Active;
    child.m_Position = localPosition;
    return child;
}

Object* Object::Parent() const
{
    // Scene roots have no parent, which is how they are recognised; they are hidden from callers.
    const bool underSceneRoot = m_Parent && !m_Parent->m_Parent;
    return underSceneRoot ? nullptr : m_Parent;
}

void Object::SetParent(Object* parent)
{
    MoveUnder(parent ? *parent : LifeCycle::ActiveRoot());
}

void Object::MoveUnder(Object& parent)
{
    if (&parent == m_Parent)
        return;
    // Refuses to move a root, or to put an object under itself or its own descendant, which would
    // close a loop in the tree.
    if (!m_Parent || parent.IsWithin(*this))
        return Log::Error(R"("{}" cannot be put under "{}")", m_Name, parent.m_Name);

    // Read before relinking, since these values are worked out through the old parent.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();
    const float depth = Depth();

    std::erase(m_Parent->m_Children, this);
    m_Parent = &parent;
    parent.m_Children.push_back(this);

    const Vec2 parentScale = parent.Scale();
    m_Position = parent.WorldToLocal(position);
    // A world rotation of 120 under a parent at 90 becomes a local 30.
    m_Rotation = rotation - parent.Rotation();
    m_Scale = {Unscaled(scale.x, parentScale.x), Unscaled(scale.y, parentScale.y)};
    m_Depth = depth - parent.Depth();
    MarkMoved();

    // Counted by index with the size read each time, so a hook may add a component, which is then
    // called too.
    for (std::size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->OnParentChanged();
    RefreshActive();
}

Object* Object::Find(std::string_view name) const
{
    // Depth first: a match deep below the first child wins over the second child itself.
    for (Object* child : m_Children)
        if (Object* found = child->m_Name == name ? child : child->Find(name))
            return found;
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

void Object::SetSiblingIndex(int index)
{
    if (!m_Parent)
        return;
    auto& siblings = m_Parent->m_Children;
    std::erase(siblings, this);
    // The size is taken after the removal: among 4 siblings, index 9 is clamped to 3, the last
    // place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void Object::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Object::SetLocalPosition(Vec2 position)
{
    if (std::exchange(m_Position, position) != position)
        MarkMoved();
}

void Object::SetLocalRotation(float degrees)
{
    if (std::exchange(m_Rotation, degrees) != degrees)
        MarkMoved();
}

void Object::SetLocalScale(Vec2 scale)
{
    if (std::exchange(m_Scale, scale) != scale)
        MarkMoved();
}

void Object::SetLocalDepth(float depth)
{
    if (std::exchange(m_Depth, depth) != depth)
        MarkMoved();
}

void Object::SetPosition(Vec2 position)
{
    SetLocalPosition(m_Parent ? m_Parent->WorldToLocal(position) : position);
}

float Object::Rotation() const
{
    // Angles are summed and not wrapped: 300 above and 90 here give 390.
    return m_Parent ? m_Parent->Rotation() + m_Rotation : m_Rotation;
}

void Object::SetRotation(float degrees)
{
    SetLocalRotation(m_Parent ? degrees - m_Parent->Rotation() : degrees);
}

Vec2 Object::Scale() const
{
    return m_Parent ? m_Parent->Scale() * m_Scale : m_Scale;
}

float Object::Depth() const
{
    if (m_Moved)
        Locate();
    return m_WorldDepth;
}

// Below an object that has moved, every object has: so the walk can stop at the first one that already knows.
void Object::MarkMoved()
{
    if (std::exchange(m_Moved, true))
        return;
    if (m_Watched)
        for (const auto& component : m_Components)
            component->OnTransformChanged();
    for (Object* child : m_Children)
        child->MarkMoved();
}

void Object::Locate() const
{
    const Affine local = Affine::From(m_Position, m_Rotation, m_Scale);
    m_ToWorld = m_Parent ? m_Parent->ToWorld() * local : local;
    // The parent's depth is read directly, which is right only because `ToWorld` on the line
    // before has just refreshed it.
    m_WorldDepth = m_Parent ? m_Parent->m_WorldDepth + m_Depth : m_Depth;
    m_Moved = false;
}

// Takes ownership of the component. The two flags tell whether its type has its own update hooks,
// so that others never enter the update lists.
void Object::Adopt(Component* component, bool updates, bool lateUpdates)
{
    m_Components.emplace_back(component);
    component->m_Owner = this;
    component->m_Updates = updates;
    component->m_LateUpdates = lateUpdates;
    LifeCycle::NoteAdded(*component);
}

} // namespace Lumo
