#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

namespace Lumo::Salvage
{

/// What one salvage has read and decoded, and for how long. Every part of it draws on this one: the cut into pages,
/// the free list, the rows of the pages, the key index and the rows that SQLite reads, the superseded copies. Past it,
/// each keeps what it has.
class Budget
{
public:
    explicit Budget(std::string path) : m_Path(std::move(path)) {}

    /// Whether that many bytes more may be decoded.
    bool Allows(std::uint64_t bytes);
    /// False once it is spent.
    bool Spend(std::uint64_t bytes);
    bool Spent();

private:
    using Clock = std::chrono::steady_clock;

    std::string m_Path;
    Clock::time_point m_Start = Clock::now();
    std::uint64_t m_Bytes = 0;
    bool m_Spent = false;
};

} // namespace Lumo::Salvage
