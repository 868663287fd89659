#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Lumo
{

/// A list of listeners, called in the order in which they subscribed. A subscription ends with its owner.
/// A listener may subscribe, unsubscribe, raise the event again or destroy it; one added during a raise waits for the
/// next.
template <class... Args>
class Event
{
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Subscribe(const Tracked& owner, Listener listener) { Add(owner, std::move(listener), false); }
    /// `event.Subscribe(*this, &Hud::HandleScore)`
    template <class Owner, class Base, class... Params>
    void Subscribe(Owner& owner, void (Base::*method)(Params...))
    {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    /// The listener is removed just before its first call.
    void SubscribeOnce(const Tracked& owner, Listener listener) { Add(owner, std::move(listener), true); }

    /// Ends all of the owner's subscriptions to this event.
    void Unsubscribe(const Tracked& owner)
    {
        for (const auto& entry : m_Entries)
            if (entry->owner == owner.Life())
                entry->owner = {};
    }

    void Clear()
    {
        for (const auto& entry : m_Entries)
            entry->owner = {};
        m_Entries.clear();
    }

    void Raise(Args... args) const
    {
        const auto entries = m_Entries;
        for (const auto& entry : entries)
        {
            if (!entry->owner.IsAlive())
                continue;
            if (entry->once)
                entry->owner = {};
            entry->listener(args...);
        }
    }

private:
    struct Entry
    {
        LifeToken owner;
        Listener listener;
        bool once{};
    };

    void Add(const Tracked& owner, Listener listener, bool once)
    {
        std::erase_if(m_Entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
        m_Entries.push_back(std::make_shared<Entry>(Entry{owner.Life(), std::move(listener), once}));
    }

    std::vector<std::shared_ptr<Entry>> m_Entries;
};

} // namespace Lumo
