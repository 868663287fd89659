#pragma once

#include <span>
#include <vector>

namespace Lumo
{

/// A queue for one pass, such as a flood fill: it never reuses a place, so within its capacity it never allocates.
template <class T>
class QuickQueue
{
public:
    explicit QuickQueue(std::size_t capacity) { m_Items.reserve(capacity); }

    void Enqueue(T item) { m_Items.push_back(std::move(item)); }
    void EnqueueRange(std::span<const T> items) { m_Items.insert(m_Items.end(), items.begin(), items.end()); }
    /// From a queue that is not empty.
    T Dequeue() { return std::move(m_Items[m_Next++]); }
    bool IsEmpty() const { return m_Next >= m_Items.size(); }

private:
    std::vector<T> m_Items;
    std::size_t m_Next = 0;
};

} // namespace Lumo
