#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Lumo
{

/// Names one lifetime of a `Tracked` thing, and can tell whether that lifetime has ended. Main thread only.
class LifeToken
{
public:
    bool IsAlive() const { return m_Generation && *m_Generation == m_Expected; }
    bool operator==(const LifeToken&) const = default;

private:
    friend class Tracked;
    std::uint32_t* m_Generation = nullptr; // A slot that outlives everything, and is counted up for each new tenant.
    std::uint32_t m_Expected = 0;
};

/// Base of everything that a `Ref` can point at, and that can own a subscription or guard a callback.
class Tracked
{
public:
    Tracked();
    ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeToken Life() const { return m_Life; }

protected:
    /// Makes every `Ref` to this read as none, ahead of the destructor.
    void EndLife();

private:
    LifeToken m_Life;
};

[[noreturn]] void FailOnEmptyRef();

/// A non-owning handle that reads as none once its target is destroyed. `T` may be incomplete where a `Ref` is only
/// held.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Life(target ? target->Life() : LifeToken{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!m_Life.IsAlive())
            FailOnEmptyRef();
        return *m_Target;
    }

private:
    T* m_Target = nullptr;
    LifeToken m_Life;
};

} // namespace Lumo
