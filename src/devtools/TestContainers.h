#pragma once

#include "core/QuickQueue.h"

#include <optional>
#include <vector>

// The plainest containers there can be, for `SpeedTest` to hold the standard ones against.
namespace Lumo
{

/// A list in an array that never grows.
template <class T>
class TestList
{
public:
    explicit TestList(std::size_t length) : m_Array(length) {}

    /// False, and nothing is stored, when the list is full.
    bool Add(T item)
    {
        if (m_LastIndex == m_Array.size())
            return false;
        m_Array[m_LastIndex++] = std::move(item);
        return true;
    }
    std::optional<T> GetChildAt(std::size_t index) const
    {
        return index < m_LastIndex ? std::optional(m_Array[index]) : std::nullopt;
    }

private:
    std::vector<T> m_Array;
    std::size_t m_LastIndex = 0;
};

template <class T>
using TestQueue = QuickQueue<T>;

} // namespace Lumo
