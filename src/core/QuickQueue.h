#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace Lumo
{

/// A queue for one pass, such as a flood fill. It never reuses a place: over its whole life it takes `capacity` items.
template <class T>
class QuickQueue
{
public:
    explicit QuickQueue(std::size_t capacity) : m_Array(capacity) {}

    /// False, and nothing is stored, once the capacity is used up.
    bool Enqueue(T item)
    {
        if (m_LastIndex == m_Array.size())
            return false;
        m_Array[m_LastIndex++] = std::move(item);
        return true;
    }
    bool EnqueueRange(std::span<const T> items)
    {
        return std::ranges::all_of(items, [this](const T& item) { return Enqueue(item); });
    }
    /// From a queue that is not empty.
    T Dequeue() { return std::move(m_Array[m_CurrentIndex++]); }
    bool IsEmpty() const { return m_CurrentIndex >= m_LastIndex; }

private:
    std::vector<T> m_Array;
    std::size_t m_CurrentIndex = 0;
    std::size_t m_LastIndex = 0;
};

} // namespace Lumo
