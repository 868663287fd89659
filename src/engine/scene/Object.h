#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

class Template;

/// Whether a search looks at inactive objects too.
enum class Search
{
    ActiveOnly,
    IncludeInactive
};

/// A node of a scene: a name, a place, children and components, all of which it owns.
///
/// The world has y up and turns counter-clockwise in degrees. Depth adds up from parent to child; smaller is nearer.
class Object final : public Tracked
{
public:
    /// Use `AddChild`, `Scenes::NewObject` or `Template::Instantiate`.
    explicit Object(std::string name);
    ~Object();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string_view tag) { m_Tag = tag; }
    LayerMask Layer() const { return m_Layer; }
    void SetLayer(std::string_view name) { m_Layer = LayerMask{name}; }

    // Life

    /// Switched on, and so are all of its parents.
    bool IsActive() const { return m_Active; }
    bool IsActiveSelf() const { return m_ActiveSelf; }
    void SetActive(bool active);

    /// Runs the creation hooks that are due in this subtree, parents first, in the order in which things were added.
    ///
    /// `Add` never runs one, so that a builder can fill in a component first. This happens by itself when a scene or a
    /// template has been built, when an object is activated, and otherwise before the frame's next stage. Call it only
    /// to use what you have just built by hand at once. It does nothing while a scene's or template's builder runs.
    void FinishAssembly();

    /// Destroys the object and its subtree at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return m_Doomed; }
    /// Moves the object out of its scene, so that it outlives every load.
    void KeepAcrossLoads();

    /// What the object was built from, if it came from a template.
    const Template* Source() const { return m_Source.get(); }
    /// Builds the subtree again from the object's template, in the same local place. None without a template.
    Object* Clone(Object* parent) const;

    // Hierarchy

    Object& AddChild(std::string name, Vec2 localPosition = {0, 0});
    /// None for an object at the top of its scene.
    Object* Parent() const;
    /// Keeps the world position, rotation and scale. No parent means the top of the active scene.
    void SetParent(Object* parent);
    /// Copy the list before a loop that adds, removes or reorders children.
    const std::vector<Object*>& Children() const { return m_Children; }
    /// The first object of that name anywhere below, active or not.
    Object* Find(std::string_view name) const;
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Place

    Vec2 LocalPosition() const { return m_Position; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    float LocalDepth() const { return m_Depth; }
    void SetLocalDepth(float depth);

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 Scale() const;
    float Depth() const;
    /// The unit vector along the object's own y axis.
    Vec2 Up() const { return DirectionAt(Rotation() + 90); }

    const Affine& ToWorld() const
    {
        if (m_Moved)
            Locate();
        return m_ToWorld;
    }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        using Hook = void (Component::*)();
        constexpr bool inheritsUpdate = requires { requires std::same_as<decltype(&T::OnUpdate), Hook>; };
        constexpr bool inheritsLateUpdate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Hook>; };
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component, !inheritsUpdate, !inheritsLateUpdate);
        return *component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// `T` may be an interface.
    template <class T>
    T* Get() const
    {
        for (const auto& component : m_Components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or the nearest parent that has one.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }
    /// On this object or the first below it that has one.
    template <class T>
    T* GetInChildren(Search search = Search::IncludeInactive) const
    {
        if (search == Search::ActiveOnly && !m_Active)
            return nullptr;
        T* found = Get<T>();
        for (auto child = m_Children.begin(); !found && child != m_Children.end(); ++child)
            found = (*child)->GetInChildren<T>(search);
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::IncludeInactive) const
    {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }

private:
    friend class Component;
    friend class LifeCycle;
    friend class Template;

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const
    {
        if (search == Search::ActiveOnly && !m_Active)
            return;
        for (const auto& component : m_Components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (const Object* child : m_Children)
            child->Collect(found, search);
    }

    void Adopt(Component* component, bool updates, bool lateUpdates);
    void MoveUnder(Object& parent);
    void RefreshActive();
    bool PropagateActive();
    void MarkMoved();
    void Locate() const;

    Vec2 m_Position{0, 0};
    Vec2 m_Scale{1, 1};
    float m_Rotation = 0;
    float m_Depth = 0;
    mutable Affine m_ToWorld;
    mutable float m_WorldDepth = 0;
    mutable bool m_Moved = true;
    bool m_Watched = false;
    bool m_ActiveSelf = true;
    bool m_Active = true;
    bool m_Doomed = false;
    LayerMask m_Layer = LayerMask::Default();
    Object* m_Parent = nullptr;
    std::vector<Object*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::string m_Tag;
    std::shared_ptr<const Template> m_Source;
};

} // namespace Lumo
