#include "services/settings/SalvagePages.h"

#include "engine/core/Log.h"
#include "services/settings/SalvageCells.h"

#include <algorithm>
#include <array>
#include <new>
#include <tuple>
#include <utility>

namespace Lumo::Salvage
{
namespace
{

/// Enough of a file to tell how its pages are cut.
constexpr std::uint64_t SAMPLED = std::uint64_t(8) << 20;

} // namespace

Pages::Pages(const std::string& path, PagedFile& file, PagedFile& logFile, WriteAheadLog log, Budget& budget)
    : m_Path(path), m_File(file), m_LogFile(logFile), m_Budget(budget), m_Log(std::move(log))
{
    for (const Frame& frame : m_Log.frames)
        m_Latest.insert_or_assign(frame.page, frame);
    CutIntoPages();
    m_Count = std::max<std::uint64_t>((m_File.Size() + m_PageSize - 1) / m_PageSize,
                                      m_Latest.empty() ? 0 : m_Latest.rbegin()->first);
    FindFreePages();
}

std::vector<Row> Pages::Rows()
{
    std::vector<Row> rows;
    for (std::uint64_t number = 1; number <= m_Count; ++number)
    {
        if (!m_Latest.contains(number))
        {
            // Over a hole of the file, to the page of its next data or the next that the log holds.
            const std::uint64_t data = m_File.NextData((number - 1) * m_PageSize);
            const std::uint64_t dataPage = data >= m_File.Size() ? m_Count + 1 : data / m_PageSize + 1;
            const auto frame = m_Latest.lower_bound(number);
            const std::uint64_t next = std::min(dataPage, frame == m_Latest.end() ? m_Count + 1 : frame->first);
            if (next > number)
            {
                number = next - 1;
                continue;
            }
        }
        if (m_Free.contains(number) || m_Budget.Spent())
            continue;
        try
        {
            Decode(number, m_Latest, rows);
        }
        catch (const std::bad_alloc&)
        {
            // What it holds is still there, for a later try.
            if (!std::exchange(m_ShortOfMemory, true))
                Log::Error("Not enough memory to decode page {} of {} for its salvage", number, m_Path);
        }
    }
    return rows;
}

void Pages::Decode(std::uint64_t number, const Copies& copies, std::vector<Row>& rows)
{
    // The page costs its bytes, and each row the bytes of its own that it holds.
    if (!m_Budget.Spend(m_PageSize))
        return;
    const std::string page = Page(number, copies);
    const std::string_view bytes(page.data(), std::min<std::size_t>(page.size(), m_Usable));
    LeafCells(bytes, number == 1 ? FILE_HEADER : 0, [&](std::size_t at) {
        const std::optional<Cell> cell = m_Budget.Spent() ? std::nullopt : ReadCell(bytes, at, m_Usable);
        if (!cell)
            return false;
        auto decoded = Overflows(*cell) ? Overflowing(*cell, copies) : Record(cell->local);
        if (!decoded)
            return false;
        m_Budget.Spend(cell->local.size());
        rows.push_back({std::int64_t(cell->row), std::move(decoded->first), std::move(decoded->second)});
        return true;
    });
}

std::string Pages::Page(std::uint64_t number, const Copies& copies)
{
    if (number == 0 || number > m_Count)
        return {};
    if (const auto copy = copies.find(number); copy != copies.end())
        return m_LogFile.Read(copy->second.at, m_PageSize);
    return m_File.Read((number - 1) * m_PageSize, m_PageSize);
}

Pages::Fit Pages::Fits(std::string_view sample, std::size_t size, std::uint64_t usable)
{
    Fit fit;
    const std::uint64_t pages =
        std::max<std::uint64_t>((m_File.Size() + size - 1) / size, m_Latest.empty() ? 0 : m_Latest.rbegin()->first);
    for (std::size_t start = 0; start < sample.size() && !m_Budget.Spent(); start += size)
    {
        const std::string_view page = sample.substr(start, std::size_t(usable));
        LeafCells(page, start == 0 ? FILE_HEADER : 0, [&](std::size_t at) {
            const std::optional<Cell> cell = m_Budget.Spent() ? std::nullopt : ReadCell(page, at, usable);
            // A cell that goes on past its page names a page of the file.
            if (!cell || (Overflows(*cell) ? cell->overflow < 2 || cell->overflow > pages : !Record(cell->local)))
                return false;
            m_Budget.Spend(cell->local.size());
            ++fit.rows;
            fit.end = std::max<std::uint64_t>(fit.end, cell->end);
            return true;
        });
    }
    return fit;
}

/// The pages' size and the bytes reserved at the end of each are those at which the file's pages decode best,
/// whatever its header says: one flipped bit there, or a lost first sector, must not cut every page in the wrong
/// place. Of sizes that decode as well, the header's, then the log's, then the smaller.
void Pages::CutIntoPages()
{
    const std::size_t logPageSize = m_Log.pageSize;
    // As SQLite reads it, from the log where the log holds the first page.
    const auto first = m_Latest.find(1);
    const std::string header =
        first == m_Latest.end() ? m_File.Read(0, FILE_HEADER) : m_LogFile.Read(first->second.at, FILE_HEADER);
    const std::uint64_t field = BigEndian(header, 16, 2);
    const std::uint64_t said = field == 1 ? LARGEST_PAGE : field;
    const std::uint64_t saidReserved = BigEndian(header, 20, 1);
    const std::string sample = m_File.Read(0, std::size_t(std::min(m_File.Size(), SAMPLED)));
    // With nothing reserved, every cell is on its page whatever is reserved.
    Fit best;
    std::tuple<std::uint64_t, bool, bool> bestRank{};
    for (std::size_t size = SMALLEST_PAGE; size <= LARGEST_PAGE; size *= 2)
    {
        const Fit fit = Fits(sample, size, size);
        const auto rank = std::tuple(fit.rows, size == said, size == logPageSize);
        if (m_PageSize == 0 || rank > bestRank)
            std::tie(m_PageSize, best, bestRank) = std::tuple(size, fit, rank);
    }
    // Past the end of the last cell, or as the header says, or none.
    std::uint64_t reserved = 0;
    std::tuple<std::uint64_t, bool> reservedRank{};
    const std::array<std::uint64_t, 3> candidates = {saidReserved, 0, m_PageSize - best.end};
    for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate)
    {
        if (*candidate > 255 || m_PageSize - *candidate < 480 ||
            std::find(candidates.begin(), candidate, *candidate) != candidate)
            continue;
        const auto rank =
            std::tuple(Fits(sample, m_PageSize, m_PageSize - *candidate).rows, *candidate == saidReserved);
        if (rank > reservedRank)
            std::tie(reserved, reservedRank) = std::tuple(*candidate, rank);
    }
    m_Usable = m_PageSize - reserved;
    m_AsItsHeaderSays = m_PageSize == said && reserved == saidReserved;
    if (!m_AsItsHeaderSays)
        Log::Error("The pages of {} decode best as {} bytes with {} reserved, not as its header says", m_Path,
                   m_PageSize, reserved);
    if (logPageSize != 0 && logPageSize != m_PageSize && !m_Latest.empty())
    {
        Log::Error("The log of {} holds pages of {} bytes, which are not the file's, so it is not read", m_Path,
                   logPageSize);
        m_Latest.clear();
        m_Log.frames.clear();
    }
}

void Pages::FindFreePages()
{
    constexpr std::size_t FIRST_TRUNK = 32;
    constexpr std::size_t TRUNK_HEADER = 8;
    const std::size_t most = (m_Usable - TRUNK_HEADER) / 4;
    const auto writtenIn = [&](std::uint64_t number) {
        const auto copy = m_Latest.find(number);
        return copy == m_Latest.end() ? std::size_t(0) : copy->second.transaction;
    };
    // A page that a later transaction than the one which listed it wrote was taken from the list again.
    const auto free = [&](std::uint64_t number, std::size_t listed) {
        return Exists(number) && writtenIn(number) <= listed;
    };
    // Of a damaged copy of a page of the list, the bytes of the list are read as they are, unless one flipped bit of
    // them was the damage: one flipped bit never takes a live page for a free one.
    std::string first = Page(1, m_Latest);
    Mend(1, first, FIRST_TRUNK, FIRST_TRUNK + 8);
    std::uint64_t trunk = BigEndian(first, FIRST_TRUNK, 4);
    const std::uint64_t total = BigEndian(first, FIRST_TRUNK + 4, 4);
    std::size_t listed = writtenIn(1);
    // Each trunk costs what it names that is kept.
    while (free(trunk, listed) && m_Free.size() < total && !m_Budget.Spent())
    {
        std::string page = Page(trunk, m_Latest);
        Mend(trunk, page, 0, TRUNK_HEADER + 4 * std::min<std::uint64_t>(BigEndian(page, 4, 4), most));
        const std::uint64_t leaves = BigEndian(page, 4, 4);
        // A page that names more than it can hold is no trunk.
        if (leaves > most || !m_Free.insert(trunk).second)
            break;
        listed = writtenIn(trunk);
        std::uint64_t kept = 0;
        for (std::uint64_t leaf = 0; leaf < leaves; ++leaf)
            if (const std::uint64_t number = BigEndian(page, TRUNK_HEADER + 4 * leaf, 4); free(number, listed))
                kept += m_Free.insert(number).second;
        m_Budget.Spend(TRUNK_HEADER + 4 * kept);
        trunk = BigEndian(page, 0, 4);
    }
}

void Pages::Mend(std::uint64_t number, std::string& page, std::size_t from, std::size_t to)
{
    const auto copy = m_Latest.find(number);
    if (copy == m_Latest.end() || copy->second.holds)
        return;
    if (const std::optional<std::size_t> bit = FlippedBit(m_LogFile, m_Log, copy->second, from, to, m_Budget);
        bit && *bit / 8 < page.size())
    {
        page[*bit / 8] = char(page[*bit / 8] ^ (1 << *bit % 8));
        Log::Error("A flipped bit of the list of free pages in the log of {} is mended", m_Path);
    }
}

bool Pages::Exists(std::uint64_t number) const
{
    return number != 0 && ((number - 1) * m_PageSize < m_File.Size() || m_Latest.contains(number));
}

std::optional<std::pair<std::string, SettingValue>> Pages::Overflowing(const Cell& cell, const Copies& copies)
{
    if (!m_Budget.Allows(cell.length))
        return std::nullopt;
    std::string payload(cell.local);
    std::uint64_t next = cell.overflow;
    for (std::set<std::uint64_t> visited; payload.size() < cell.length;)
    {
        if (next == 0 || next > m_Count || !visited.insert(next).second)
            return std::nullopt;
        const std::string overflow = Page(next, copies);
        const auto part = std::size_t(std::min<std::uint64_t>(m_Usable - 4, cell.length - payload.size()));
        if (overflow.size() < m_Usable || !m_Budget.Spend(part))
            return std::nullopt;
        payload.append(overflow, 4, part);
        next = BigEndian(overflow, 0, 4);
    }
    return Record(payload);
}

} // namespace Lumo::Salvage
