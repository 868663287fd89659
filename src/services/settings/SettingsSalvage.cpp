#include "services/settings/SettingsSalvage.h"

#include "engine/core/Log.h"
#include "services/settings/Sql.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <map>
#include <new>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Lumo
{
namespace
{

constexpr std::size_t FILE_HEADER = 100;
constexpr std::size_t JOURNAL_HEADER = 32;
constexpr std::size_t FRAME_HEADER = 24;
constexpr std::size_t SMALLEST_PAGE = 512;
constexpr std::size_t LARGEST_PAGE = 65536;
constexpr std::uint8_t TABLE_LEAF = 13;
constexpr std::size_t LEAF_HEADER = 8;
/// Enough of a file to tell how its pages are cut.
constexpr std::uint64_t SAMPLED = std::uint64_t(8) << 20;

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, int length)
{
    std::uint64_t value = 0;
    for (int byte = 0; byte < length; ++byte)
        value = value << 8 | (at + byte < bytes.size() ? std::uint8_t(bytes[at + byte]) : 0);
    return value;
}

bool IsPageSize(std::uint64_t size)
{
    return size >= SMALLEST_PAGE && size <= LARGEST_PAGE && (size & (size - 1)) == 0;
}

/// A variable-length integer of the format, or none where it runs past the end.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at)
{
    constexpr int LONGEST = 9;
    std::uint64_t value = 0;
    for (int length = 1; at < bytes.size(); ++length)
    {
        const auto byte = std::uint8_t(bytes[at++]);
        if (length == LONGEST)
            return value << 8 | byte;
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();)
    {
        const auto lead = std::uint8_t(text[at]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || at + length > text.size())
            return false;
        for (int next = 1; next < length; ++next)
            if ((std::uint8_t(text[at + next]) & 0xc0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

/// Of the payload of a cell, the bytes on its own page; the rest is on its overflow pages.
std::uint64_t LocalPayload(std::uint64_t length, std::uint64_t usable)
{
    const std::uint64_t most = usable - 35;
    if (length <= most)
        return length;
    const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
    const std::uint64_t local = least + (length - least) % (usable - 4);
    return local <= most ? local : least;
}

/// The free blocks of a page, from where each begins to where it ends, as far as their chain goes up the page.
std::vector<std::pair<std::size_t, std::size_t>> FreeBlocks(std::string_view page, std::size_t header)
{
    std::vector<std::pair<std::size_t, std::size_t>> blocks;
    for (auto at = std::size_t(BigEndian(page, header + 1, 2));
         at != 0 && at + 4 <= page.size() && (blocks.empty() || at > blocks.back().second);
         at = std::size_t(BigEndian(page, at, 2)))
        blocks.emplace_back(at, at + BigEndian(page, at + 2, 2));
    return blocks;
}

/// The cells of a page that is a table's leaf, or one flipped bit from one, for `decodes` to read: the cell at each
/// pointer up to the page's count, and past the count, since a flipped bit may have cut it, each that a pointer names
/// in the content area and off the free blocks, where no deleted cell lies. `decodes(at)` says whether the cell at `at`
/// is well formed; the pointers end where the lowest of those begins. A page of another kind has no cells that decode
/// so, and so gives none.
template <class Decodes>
void LeafCells(std::string_view page, std::size_t header, Decodes decodes)
{
    if (page.size() < header + LEAF_HEADER || std::popcount(std::uint8_t(page[header] ^ TABLE_LEAF)) > 1)
        return;
    const std::uint64_t count = BigEndian(page, header + 3, 2);
    const std::uint64_t content = BigEndian(page, header + 5, 2);
    const auto free = FreeBlocks(page, header);
    const auto isFree = [&](std::size_t at) {
        return std::ranges::any_of(free, [at](const auto& block) { return at >= block.first && at < block.second; });
    };
    std::set<std::size_t> named;
    std::size_t lowest = page.size();
    for (std::size_t cell = 0, slot = header + LEAF_HEADER; slot + 2 <= lowest; ++cell, slot += 2)
    {
        const auto at = std::size_t(BigEndian(page, slot, 2));
        if (at < slot + 2 || at >= page.size() || (cell >= count && (content == 0 || at < content || isFree(at))) ||
            !named.insert(at).second)
            continue;
        if (decodes(at))
            lowest = std::min(lowest, at);
    }
}

/// What one salvage has decoded, and for how long.
class Budget
{
public:
    explicit Budget(const std::string& path) : m_Path(path) {}

    /// Whether that many bytes more may be decoded.
    bool Allows(std::uint64_t bytes) { return !Spent() && bytes <= SettingsSalvage::MOST_BYTES_DECODED - m_Bytes; }
    /// False once it is spent.
    bool Spend(std::uint64_t bytes)
    {
        m_Bytes = std::min(m_Bytes + bytes, SettingsSalvage::MOST_BYTES_DECODED);
        return !Spent();
    }
    bool Spent()
    {
        if (!m_Spent && (m_Bytes >= SettingsSalvage::MOST_BYTES_DECODED || Clock::now() >= m_End))
        {
            m_Spent = true;
            Log::Error("The salvage of {} stops after {} MB, in {} s: what it has not decoded by then is given up",
                       m_Path, m_Bytes >> 20, std::chrono::round<std::chrono::seconds>(Clock::now() - m_Start).count());
        }
        return m_Spent;
    }

private:
    using Clock = std::chrono::steady_clock;

    std::string m_Path;
    Clock::time_point m_Start = Clock::now();
    Clock::time_point m_End = m_Start + SettingsSalvage::LONGEST;
    std::uint64_t m_Bytes = 0;
    bool m_Spent = false;
};

/// One file, read a page at a time, past its holes, and no further than the limit.
class PagedFile
{
public:
    explicit PagedFile(const std::string& path) : m_Path(path), m_File(open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        struct stat status{};
        if (m_File < 0 || fstat(m_File, &status) != 0)
        {
            // A store without its log is whole.
            if (errno != ENOENT)
                Fail("open");
            return;
        }
        m_Size = std::uint64_t(status.st_size);
        if (m_Size > SettingsSalvage::MOST_BYTES_READ)
        {
            Log::Error("Only the first {} MB of {} are read for its salvage", SettingsSalvage::MOST_BYTES_READ >> 20,
                       path);
            m_Size = SettingsSalvage::MOST_BYTES_READ;
        }
    }
    ~PagedFile()
    {
        if (m_File >= 0)
            close(m_File);
    }
    PagedFile(const PagedFile&) = delete;
    PagedFile& operator=(const PagedFile&) = delete;

    std::uint64_t Size() const { return m_Size; }
    bool Whole() const { return m_Whole; }

    /// At most `length` bytes from `at`, fewer at the end; a hole reads as zeros.
    std::string Read(std::uint64_t at, std::size_t length)
    {
        if (m_File < 0 || at >= m_Size)
            return {};
        std::string bytes(std::size_t(std::min<std::uint64_t>(length, m_Size - at)), '\0');
        for (std::size_t done = 0; done < bytes.size();)
        {
            const ssize_t read = pread(m_File, bytes.data() + done, bytes.size() - done, off_t(at + done));
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0)
            {
                Fail("read");
                bytes.resize(done);
                break;
            }
            done += std::size_t(read);
        }
        return bytes;
    }
    /// The first offset from `at` on that holds data; the size past the last.
    std::uint64_t NextData(std::uint64_t at) const
    {
        const off_t data = lseek(m_File, off_t(at), SEEK_DATA);
        return data < 0 ? (errno == ENXIO ? m_Size : at) : std::uint64_t(data);
    }

private:
    void Fail(const char* what)
    {
        if (std::exchange(m_Whole, false))
            Log::Error("Cannot {} {} for its salvage: {}", what, m_Path, std::strerror(errno));
    }

    std::string m_Path;
    int m_File = -1;
    std::uint64_t m_Size = 0;
    bool m_Whole = true;
};

/// The two sums that chain the frames of a write-ahead log, each frame's over its own bytes and the sums of the one
/// before it.
using Sums = std::array<std::uint32_t, 2>;

/// The sums of a run of bytes, in words of four bytes in the order that the log's magic number names.
Sums AddUp(std::string_view bytes, bool bigEndian, Sums sums)
{
    const auto word = [&](std::size_t at) {
        const auto value = std::uint32_t(BigEndian(bytes, at, 4));
        return bigEndian ? value : __builtin_bswap32(value);
    };
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8)
    {
        sums[0] += word(at) + sums[1];
        sums[1] += word(at + 4) + sums[0];
    }
    return sums;
}

Sums SumsAt(std::string_view bytes, std::size_t at)
{
    return {std::uint32_t(BigEndian(bytes, at, 4)), std::uint32_t(BigEndian(bytes, at + 4, 4))};
}

/// A frame's page number and commit mark, then its copy of the page.
Sums AddUpFrame(std::string_view frame, bool bigEndian, Sums sums)
{
    return AddUp(frame.substr(FRAME_HEADER), bigEndian, AddUp(frame.substr(0, 8), bigEndian, sums));
}

/// The frames of a write-ahead log that belong to committed transactions, in their order.
struct Journal
{
    struct Frame
    {
        std::uint64_t page;
        /// Where its copy of the page begins.
        std::uint64_t at;
    };

    std::size_t pageSize = 0;
    std::vector<Frame> frames;
    /// How many of them SQLite reads. It stops at the first frame that fails its checksum, and keeps what was
    /// committed before it: a log whose frames go on past one that fails, and still hold, is damaged.
    std::size_t readBySqlite = 0;
};

/// Where the parts of the log's header and of each frame's lie.
constexpr std::size_t HEADER_SALTS = 16;
constexpr std::size_t HEADER_SUMS = 24;
constexpr std::size_t FRAME_SALTS = 8;
constexpr std::size_t FRAME_SUMS = 16;

/// The order of the bytes of its sums, and the size of its pages: as its header says, or where the header is
/// damaged, those at which its first frames chain. None where nothing chains.
std::optional<std::pair<bool, std::uint64_t>> FormOfTheLog(PagedFile& log, std::string_view header, bool headerHolds)
{
    const bool bigEndian = (BigEndian(header, 0, 4) & 1) != 0;
    const std::uint64_t size = BigEndian(header, 8, 4);
    if (headerHolds)
        return std::pair(bigEndian, size);
    const auto chains = [&](bool order, std::uint64_t pageSize) {
        const std::string first = log.Read(JOURNAL_HEADER, FRAME_HEADER + pageSize);
        const std::string second = log.Read(JOURNAL_HEADER + FRAME_HEADER + pageSize, FRAME_HEADER + pageSize);
        return (first.size() == FRAME_HEADER + pageSize &&
                AddUpFrame(first, order, SumsAt(header, HEADER_SUMS)) == SumsAt(first, FRAME_SUMS)) ||
               (second.size() == FRAME_HEADER + pageSize &&
                AddUpFrame(second, order, SumsAt(first, FRAME_SUMS)) == SumsAt(second, FRAME_SUMS));
    };
    std::vector<std::uint64_t> sizes;
    if (IsPageSize(size))
        sizes.push_back(size);
    for (std::uint64_t other = SMALLEST_PAGE; other <= LARGEST_PAGE; other *= 2)
        sizes.push_back(other);
    for (const bool order : {bigEndian, !bigEndian})
        for (const std::uint64_t pageSize : sizes)
            if (chains(order, pageSize))
                return std::pair(order, pageSize);
    return std::nullopt;
}

/// A frame holds when its sums are those of its bytes added to the sums of the frame before it: as that frame stores
/// them, or as its bytes add up, where only its stored sums were damaged. Frames of an earlier generation of the log,
/// which carry other salts, fail, and so does a frame that a kill cut short. Every transaction up to the last commit
/// that holds is kept, and a damaged frame among them is read as a damaged page of the file is.
Journal CommittedFrames(PagedFile& log)
{
    const std::string header = log.Read(0, JOURNAL_HEADER);
    if (header.size() < JOURNAL_HEADER)
        return {};
    constexpr std::uint64_t MAGIC = 0x377f0682;
    const bool headerHolds = (BigEndian(header, 0, 4) | 1) == (MAGIC | 1) && IsPageSize(BigEndian(header, 8, 4)) &&
                             AddUp(std::string_view(header).substr(0, HEADER_SUMS), BigEndian(header, 0, 4) & 1, {}) ==
                                 SumsAt(header, HEADER_SUMS);
    const auto form = FormOfTheLog(log, header, headerHolds);
    if (!form)
        return {};
    const auto [bigEndian, size] = *form;

    struct Walked
    {
        Journal::Frame frame;
        std::uint64_t commit;
        bool holds;
    };
    std::vector<Walked> walked;
    Journal journal{.pageSize = std::size_t(size)};
    // Of a damaged header, the salts may be what is damaged: the frames carry them too.
    std::string salts = header.substr(HEADER_SALTS, 8);
    bool readBySqlite = headerHolds;
    bool previousHolds = headerHolds;
    Sums stored = SumsAt(header, HEADER_SUMS);
    Sums computed = AddUp(std::string_view(header).substr(0, HEADER_SUMS), bigEndian, {});
    // One flipped bit damages one frame or two: a log whose frames fail by the dozen is not mended frame by frame.
    int mendsLeft = 16;
    for (std::uint64_t at = JOURNAL_HEADER; at + FRAME_HEADER + size <= log.Size(); at += FRAME_HEADER + size)
    {
        std::string frame = log.Read(at, FRAME_HEADER + size);
        if (frame.size() < FRAME_HEADER + size)
            break;
        if (walked.empty() && !headerHolds)
            salts = frame.substr(FRAME_SALTS, 8);
        const Sums own = SumsAt(frame, FRAME_SUMS);
        const Sums fromStored = AddUpFrame(frame, bigEndian, stored);
        const bool chainsFromStored = own == fromStored;
        const bool chainsFromComputed =
            !chainsFromStored && computed != stored && own == AddUpFrame(frame, bigEndian, computed);
        // A salt that differs is damage too where the frame chains from one that holds.
        const bool salted = frame.compare(FRAME_SALTS, 8, salts) == 0;
        readBySqlite = readBySqlite && BigEndian(frame, 0, 4) != 0 && salted && chainsFromStored;
        // A flipped bit of its page number would make its copy another page's, and one of its commit mark its
        // transaction another's: where one flipped back makes its sums hold, that was the damage.
        bool mended = false;
        if (!chainsFromStored && !chainsFromComputed && (salted || previousHolds) && mendsLeft > 0)
        {
            --mendsLeft;
            for (std::size_t bit = 0; bit < 64 && !mended; ++bit)
            {
                frame[bit / 8] = char(frame[bit / 8] ^ (1 << bit % 8));
                mended = AddUpFrame(frame, bigEndian, stored) == own;
                if (!mended)
                    frame[bit / 8] = char(frame[bit / 8] ^ (1 << bit % 8));
            }
        }
        const std::uint64_t page = BigEndian(frame, 0, 4);
        const bool holds = page != 0 && (salted || previousHolds) && (chainsFromStored || chainsFromComputed || mended);
        // The frame before it is whole, and only its stored sums were damaged.
        if (holds && chainsFromComputed && !walked.empty())
            walked.back().holds = true;
        const std::uint64_t commit = BigEndian(frame, 4, 4);
        walked.push_back({{page, at + FRAME_HEADER}, commit, holds});
        if (readBySqlite && commit != 0)
            journal.readBySqlite = walked.size();
        stored = own;
        computed = mended ? own : fromStored;
        previousHolds = holds;
    }

    // What a transaction's commit holds is the size of the file then: a damaged frame may name no page of it.
    std::uint64_t pages = 0;
    bool committed = false;
    for (auto frame = walked.rbegin(); frame != walked.rend(); ++frame)
    {
        if (frame->holds && frame->commit != 0)
            std::tie(pages, committed) = std::pair(frame->commit, true);
        if (committed && frame->frame.page > 0 && (frame->holds || frame->frame.page <= pages))
            journal.frames.push_back(frame->frame);
    }
    std::ranges::reverse(journal.frames);
    return journal;
}

struct DecodedRow
{
    std::int64_t row;
    std::string key;
    SettingValue value;
};

/// The file and the pages of its write-ahead log that were committed, the latest copy of each.
class Pages
{
public:
    explicit Pages(const std::string& path) : m_Path(path), m_File(path), m_Journal(path + "-wal"), m_Budget(path)
    {
        ReadJournal();
        CutIntoPages();
        m_Count = std::max<std::uint64_t>((m_File.Size() + m_PageSize - 1) / m_PageSize,
                                          m_Frames.empty() ? 0 : m_Frames.rbegin()->first);
        FindFreePages();
    }

    bool Whole() const { return m_File.Whole() && m_Journal.Whole() && !m_ShortOfMemory; }
    /// SQLite cuts the file into pages as its header says, and reads wrong rows where that is not how they are cut.
    bool AsItsHeaderSays() const { return m_AsItsHeaderSays; }
    Budget& Spending() { return m_Budget; }
    /// How many frames of the log SQLite reads.
    std::size_t ReadBySqlite() const { return m_ReadBySqlite; }

    /// Where SQLite reads only the first `seen` frames of the log, the rows of the copies that it reads of the pages
    /// that later frames change or free: what those frames hold is the latest.
    std::set<std::pair<std::int64_t, std::string>> Superseded(std::size_t seen)
    {
        if (seen >= m_Log.size())
            return {};
        std::set<std::uint64_t> changed = m_Free;
        std::map<std::uint64_t, std::uint64_t> read;
        for (std::size_t frame = 0; frame < m_Log.size(); ++frame)
            if (frame < seen)
                read[m_Log[frame].page] = m_Log[frame].at;
            else
                changed.insert(m_Log[frame].page);
        std::swap(m_Frames, read);
        std::vector<DecodedRow> rows;
        for (const std::uint64_t page : changed)
            Decode(page, rows);
        std::swap(m_Frames, read);
        std::set<std::pair<std::int64_t, std::string>> superseded;
        for (DecodedRow& row : rows)
            superseded.emplace(row.row, std::move(row.key));
        return superseded;
    }

    /// Every well formed row of a table's leaf page that is in use.
    std::vector<DecodedRow> Rows()
    {
        std::vector<DecodedRow> rows;
        for (std::uint64_t number = 1; number <= m_Count; ++number)
        {
            if (!m_Frames.contains(number))
            {
                // Over a hole of the file, to the page of its next data or the next that the log holds.
                const std::uint64_t data = m_File.NextData((number - 1) * m_PageSize);
                const std::uint64_t dataPage = data >= m_File.Size() ? m_Count + 1 : data / m_PageSize + 1;
                const auto frame = m_Frames.lower_bound(number);
                const std::uint64_t next = std::min(dataPage, frame == m_Frames.end() ? m_Count + 1 : frame->first);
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
                Decode(number, rows);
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

private:
    std::string Page(std::uint64_t number)
    {
        if (number == 0 || number > m_Count)
            return {};
        if (const auto frame = m_Frames.find(number); frame != m_Frames.end())
            return m_Journal.Read(frame->second, m_PageSize);
        return m_File.Read((number - 1) * m_PageSize, m_PageSize);
    }

    void ReadJournal()
    {
        Journal journal = CommittedFrames(m_Journal);
        m_JournalPageSize = journal.pageSize;
        m_ReadBySqlite = journal.readBySqlite;
        for (const Journal::Frame& frame : journal.frames)
            m_Frames[frame.page] = frame.at;
        m_Log = std::move(journal.frames);
    }

    /// Of the pages of a sample, cut so, how many hold a well formed row, and where the last of them ends.
    struct Fit
    {
        std::uint64_t rows = 0;
        std::uint64_t end = 0;
    };
    Fit Fits(std::string_view sample, std::size_t size, std::uint64_t usable) const
    {
        Fit fit;
        const std::uint64_t pages =
            std::max<std::uint64_t>((m_File.Size() + size - 1) / size, m_Frames.empty() ? 0 : m_Frames.rbegin()->first);
        for (std::size_t start = 0; start < sample.size(); start += size)
        {
            const std::string_view page = sample.substr(start, std::size_t(usable));
            LeafCells(page, start == 0 ? FILE_HEADER : 0, [&](std::size_t at) {
                const std::optional<std::uint64_t> length = Varint(page, at);
                if (!length || !Varint(page, at))
                    return false;
                // A cell that goes on past its page names a page of the file.
                const std::uint64_t local = LocalPayload(*length, usable);
                const bool overflows = local < *length;
                const std::uint64_t end = at + local + (overflows ? 4 : 0);
                if (end > page.size())
                    return false;
                if (const std::uint64_t next = overflows ? BigEndian(page, at + local, 4) : 0;
                    overflows ? next < 2 || next > pages : !Record(page.substr(at, std::size_t(local))))
                    return false;
                ++fit.rows;
                fit.end = std::max(fit.end, end);
                return true;
            });
        }
        return fit;
    }

    /// The pages' size and the bytes reserved at the end of each are those at which the file's pages decode best,
    /// whatever its header says: one flipped bit there, or a lost first sector, must not cut every page in the wrong
    /// place. Of sizes that decode as well, the header's, then the log's, then the smaller.
    void CutIntoPages()
    {
        // As SQLite reads it, from the log where the log holds the first page.
        const auto first = m_Frames.find(1);
        const std::string header =
            first == m_Frames.end() ? m_File.Read(0, FILE_HEADER) : m_Journal.Read(first->second, FILE_HEADER);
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
            const auto rank = std::tuple(fit.rows, size == said, size == m_JournalPageSize);
            if (m_PageSize == 0 || rank > bestRank)
                std::tie(m_PageSize, best, bestRank) = std::tuple(size, fit, rank);
        }
        // Past the end of the last cell, or as the header says, or none.
        std::uint64_t reserved = 0;
        std::tuple<std::uint64_t, bool> reservedRank{};
        for (const std::uint64_t candidate : {saidReserved, std::uint64_t(0), m_PageSize - best.end})
        {
            if (candidate > 255 || m_PageSize - candidate < 480)
                continue;
            const auto rank =
                std::tuple(Fits(sample, m_PageSize, m_PageSize - candidate).rows, candidate == saidReserved);
            if (rank > reservedRank)
                std::tie(reserved, reservedRank) = std::tuple(candidate, rank);
        }
        m_Usable = m_PageSize - reserved;
        m_AsItsHeaderSays = m_PageSize == said && reserved == saidReserved;
        if (!m_AsItsHeaderSays)
            Log::Error("The pages of {} decode best as {} bytes with {} reserved, not as its header says", m_Path,
                       m_PageSize, reserved);
        if (m_JournalPageSize != 0 && m_JournalPageSize != m_PageSize && !m_Frames.empty())
        {
            Log::Error("The log of {} holds pages of {} bytes, which are not the file's, so it is not read", m_Path,
                       m_JournalPageSize);
            m_Frames.clear();
        }
    }

    /// Pages on the list of free ones may still hold rows that were deleted or replaced.
    void FindFreePages()
    {
        const std::string first = Page(1);
        std::uint64_t trunk = BigEndian(first, 32, 4);
        const std::uint64_t total = BigEndian(first, 36, 4);
        while (trunk != 0 && trunk <= m_Count && m_Free.size() < total && m_Free.insert(trunk).second)
        {
            const std::string page = Page(trunk);
            const std::uint64_t leaves = std::min<std::uint64_t>(BigEndian(page, 4, 4), (m_Usable - 8) / 4);
            for (std::uint64_t leaf = 0; leaf < leaves; ++leaf)
                m_Free.insert(BigEndian(page, 8 + 4 * leaf, 4));
            trunk = BigEndian(page, 0, 4);
        }
    }

    /// The payload of a cell that begins at `at`, with its overflow pages; none if they do not hold it.
    std::optional<std::string> Payload(std::string_view page, std::size_t at, std::uint64_t length)
    {
        const std::uint64_t local = LocalPayload(length, m_Usable);
        if (at + local + (local < length ? 4 : 0) > page.size() || !m_Budget.Allows(length))
            return std::nullopt;
        m_Budget.Spend(local);
        std::string payload(page.substr(at, std::size_t(local)));
        std::uint64_t next = local < length ? BigEndian(page, at + local, 4) : 0;
        for (std::set<std::uint64_t> visited; payload.size() < length;)
        {
            if (next == 0 || next > m_Count || !visited.insert(next).second)
                return std::nullopt;
            const std::string overflow = Page(next);
            const auto part = std::size_t(std::min<std::uint64_t>(m_Usable - 4, length - payload.size()));
            if (overflow.size() < m_Usable || !m_Budget.Spend(part))
                return std::nullopt;
            payload.append(overflow, 4, part);
            next = BigEndian(overflow, 0, 4);
        }
        return payload;
    }

    void Decode(std::uint64_t number, std::vector<DecodedRow>& rows)
    {
        const std::string page = Page(number);
        const std::string_view bytes(page.data(), std::min<std::size_t>(page.size(), m_Usable));
        LeafCells(bytes, number == 1 ? FILE_HEADER : 0, [&](std::size_t at) {
            const std::optional<std::uint64_t> length = Varint(bytes, at);
            const std::optional<std::uint64_t> row = length ? Varint(bytes, at) : std::nullopt;
            const std::optional<std::string> payload = row ? Payload(bytes, at, *length) : std::nullopt;
            auto decoded = payload ? Record(*payload) : std::nullopt;
            if (decoded)
                rows.push_back({std::int64_t(*row), std::move(decoded->first), std::move(decoded->second)});
            return decoded.has_value();
        });
    }

    /// The key and the value of a row of the settings table.
    static std::optional<std::pair<std::string, SettingValue>> Record(std::string_view payload)
    {
        std::size_t at = 0;
        const std::optional<std::uint64_t> headerSize = Varint(payload, at);
        std::array<std::uint64_t, 2> types{};
        for (std::uint64_t& type : types)
            if (const auto read = at < headerSize.value_or(0) ? Varint(payload, at) : std::nullopt)
                type = *read;
            else
                return std::nullopt;
        if (at != headerSize || types[0] < 13 || types[0] % 2 == 0)
            return std::nullopt;
        const std::string_view body = payload.substr(at);
        const auto keyLength = std::size_t((types[0] - 13) / 2);
        if (keyLength > body.size() || !IsUtf8(body.substr(0, keyLength)))
            return std::nullopt;
        const std::string_view rest = body.substr(keyLength);
        static constexpr std::array<std::size_t, 10> LENGTHS = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
        const std::uint64_t type = types[1];
        const std::size_t length = type >= 12 ? std::size_t((type - 12) / 2) : type < 10 ? LENGTHS[type] : 0;
        if (type == 0 || type == 10 || type == 11 || length != rest.size())
            return std::nullopt;
        std::optional<SettingValue> value;
        if (type <= 6)
        {
            // Signed, in as many bytes as it takes.
            const std::uint64_t raw = BigEndian(rest, 0, int(length));
            const int unused = 64 - int(length) * 8;
            value = Sql::StoredInteger(std::int64_t(raw << unused) >> unused);
        }
        else if (type == 7)
        {
            const std::uint64_t raw = BigEndian(rest, 0, 8);
            double real = 0;
            std::memcpy(&real, &raw, sizeof real);
            value = Sql::StoredReal(real);
        }
        else if (type <= 9)
            value = Sql::StoredInteger(sqlite3_int64(type) - 8);
        else if (type % 2 == 1)
            value = std::string(rest);
        else
            value = Sql::StoredBlob(std::string(rest));
        if (!value)
            return std::nullopt;
        return std::pair(std::string(body.substr(0, keyLength)), std::move(*value));
    }

    std::string m_Path;
    PagedFile m_File;
    PagedFile m_Journal;
    Budget m_Budget;
    std::size_t m_JournalPageSize = 0;
    std::size_t m_PageSize = 0;
    std::uint64_t m_Usable = 0;
    bool m_AsItsHeaderSays = false;
    bool m_ShortOfMemory = false;
    std::uint64_t m_Count = 0;
    /// The frame of the log that holds the latest committed copy of a page, by its number.
    std::map<std::uint64_t, std::uint64_t> m_Frames;
    /// Every frame of the log that was committed, in order.
    std::vector<Journal::Frame> m_Log;
    std::size_t m_ReadBySqlite = 0;
    std::set<std::uint64_t> m_Free;
};

/// Rows by their key, each with its number.
using Rows = std::map<std::string, std::pair<std::int64_t, SettingValue>, std::less<>>;

/// The key index as SQLite reads it: the number of the row that holds each key, and the key of each row.
struct KeyIndex
{
    std::map<std::string, std::int64_t, std::less<>> rowOf;
    std::map<std::int64_t, std::string> keyOf;
};

/// Of two rows with one key, the one that the key index names, else the later: a flipped bit may have turned one key
/// into another.
void Keep(Rows& found, DecodedRow row, const KeyIndex& index = {})
{
    const auto [entry, isNew] = found.try_emplace(std::move(row.key), row.row, row.value);
    if (isNew)
        return;
    const auto named = index.rowOf.find(entry->first);
    const bool told = named != index.rowOf.end() && (named->second == row.row || named->second == entry->second.first);
    if (told ? named->second == row.row : entry->second.first < row.row)
        entry->second = {row.row, std::move(row.value)};
}

/// What SQLite reads of the key index, within what is left of the budget.
void ReadKeyIndex(sqlite3* connection, Budget& budget, KeyIndex& index)
{
    try
    {
        Sql::Statement keys(connection, "SELECT key, rowid FROM settings INDEXED BY sqlite_autoindex_settings_1");
        while (!budget.Spent() && keys.NextRow())
        {
            budget.Spend(keys.Bytes(0));
            index.rowOf.emplace(keys.Text(0), keys.Integer(1));
            index.keyOf.emplace(keys.Integer(1), keys.Text(0));
        }
    }
    catch (const Sql::Error& error)
    {
        // What it read before a damaged page of it, if any, is what it tells.
        Log::Info("The key index reads no further: {}", error.what());
    }
}

/// Drops each row that a flipped pointer, or a number used again, made of bytes that are not its own: the key index
/// does not hold its key, gives its number to another key, and a row of that number was found with that key too.
void DropMisread(Rows& read, std::vector<DecodedRow>& decoded, const KeyIndex& index)
{
    std::set<std::pair<std::int64_t, std::string>, std::less<>> found;
    for (const auto& [key, row] : read)
        found.emplace(row.first, key);
    for (const DecodedRow& row : decoded)
        found.emplace(row.row, row.key);
    const auto misread = [&](std::int64_t row, const std::string& key) {
        const auto owner = index.keyOf.find(row);
        return !index.rowOf.contains(key) && owner != index.keyOf.end() &&
               found.contains(std::pair(row, owner->second));
    };
    const std::size_t dropped =
        std::erase_if(read, [&](const auto& row) { return misread(row.second.first, row.first); }) +
        std::erase_if(decoded, [&](const DecodedRow& row) { return misread(row.row, row.key); });
    if (dropped != 0)
        Log::Error("{} rows whose numbers the key index gives other keys are dropped", dropped);
}

/// What SQLite gives of the file: the rows that a walk through the table reads, and each row that the pages name and a
/// lookup by its number reads, within what is left of the salvage's budget. `whole` turns false where a read fails for
/// another reason than damage.
void ReadWithSqlite(sqlite3* connection, Pages& pages, const std::vector<DecodedRow>& named, Rows& read,
                    KeyIndex& index, bool& whole)
{
    if (!pages.AsItsHeaderSays())
        return;
    Budget& budget = pages.Spending();
    // No value longer than the budget, and nothing once it is spent.
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, int(SettingsSalvage::MOST_BYTES_DECODED));
    constexpr int STEPS = 1000;
    sqlite3_progress_handler(
        connection, STEPS, [](void* spending) { return int(static_cast<Budget*>(spending)->Spent()); }, &budget);
    const auto isDamage = [&](const Sql::Error& error) {
        return error.MeansDamage() || error.code == SQLITE_TOOBIG || (error.code == SQLITE_INTERRUPT && budget.Spent());
    };
    ReadKeyIndex(connection, budget, index);
    std::set<std::int64_t> rowsRead;
    // The key and the value from that column on, where they are well formed.
    const auto keep = [&](std::int64_t row, const Sql::Statement& statement, int column) {
        rowsRead.insert(row);
        std::string key = statement.Text(column);
        std::optional<SettingValue> value = statement.Value(column + 1);
        budget.Spend(key.size() + statement.Bytes(column + 1));
        if (value && IsUtf8(key))
            Keep(read, {row, std::move(key), std::move(*value)}, index);
    };
    // The walk stops at the first page that does not read, and a lookup goes past it.
    try
    {
        Sql::Statement walk(connection, "SELECT rowid, key, value FROM settings NOT INDEXED");
        while (!budget.Spent() && walk.NextRow())
            keep(walk.Integer(0), walk, 1);
    }
    catch (const Sql::Error& error)
    {
        if (!isDamage(error) && rowsRead.empty())
            throw;
        whole = whole && isDamage(error);
    }
    Sql::Statement lookUp(connection, "SELECT key, value FROM settings WHERE rowid = ?");
    for (const DecodedRow& row : named)
    {
        if (budget.Spent())
            break;
        if (rowsRead.contains(row.row))
            continue;
        try
        {
            lookUp.Bind(1, sqlite3_int64(row.row));
            if (lookUp.NextRow())
                keep(row.row, lookUp, 0);
        }
        catch (const Sql::Error& error)
        {
            whole = whole && isDamage(error);
        }
        lookUp.Reset();
    }
}

} // namespace

std::optional<bool> SettingsSalvage::LogIsDamaged(const std::string& path)
{
    PagedFile log(path + "-wal");
    const Journal journal = CommittedFrames(log);
    if (!log.Whole())
        return std::nullopt;
    return journal.frames.size() > journal.readBySqlite;
}

SettingsSalvage::Found SettingsSalvage::Decode(const std::string& path)
{
    Pages pages(path);
    Rows found;
    for (DecodedRow& row : pages.Rows())
        Keep(found, std::move(row));
    Found result{.whole = pages.Whole()};
    for (auto& [key, row] : found)
        result.values.emplace(key, std::move(row.second));
    return result;
}

SettingsSalvage::Found SettingsSalvage::Salvage(const std::string& path)
{
    Pages pages(path);
    std::vector<DecodedRow> decoded = pages.Rows();
    Found result{.whole = pages.Whole()};
    Rows read;
    KeyIndex index;
    bool opened = false;
    std::size_t framesRead = 0;
    // With its log where it can be read; else, as on a full or read-only disk, the file alone, whose log the pages
    // have given.
    for (const auto& [name, flags, frames] :
         {std::tuple(path, SQLITE_OPEN_READONLY, pages.ReadBySqlite()),
          std::tuple(Sql::ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, std::size_t(0))})
    {
        try
        {
            const Sql::Connection connection = Sql::Connect(name, flags);
            Sql::SetFoldOnClose(connection.get(), false);
            ReadWithSqlite(connection.get(), pages, decoded, read, index, result.whole);
            opened = true;
            framesRead = frames;
            break;
        }
        catch (const Sql::Error& error)
        {
            // With no table to look rows up in, the pages alone tell them.
            if (error.MeansDamage())
            {
                opened = true;
                Log::Error("SQLite reads nothing more of {}: {}", path, error.what());
                break;
            }
        }
    }
    result.whole = result.whole && opened;
    // Of a page that frames of the log that SQLite did not read change, those frames hold the latest rows, and a row
    // that they no longer hold was deleted.
    const std::set<std::pair<std::int64_t, std::string>> superseded = pages.Superseded(framesRead);
    std::map<std::pair<std::int64_t, std::string_view>, const SettingValue*> latest;
    if (!superseded.empty())
        for (const DecodedRow& row : decoded)
            latest.try_emplace(std::pair(row.row, std::string_view(row.key)), &row.value);
    const std::size_t older = std::erase_if(read, [&](const auto& row) {
        const auto& [key, numbered] = row;
        if (!superseded.contains(std::pair(numbered.first, key)))
            return false;
        const auto copy = latest.find(std::pair(numbered.first, std::string_view(key)));
        return copy == latest.end() || *copy->second != numbered.second;
    });
    if (older > 0)
        Log::Error("{} rows that SQLite reads of {} are older than its log", older, path);
    DropMisread(read, decoded, index);

    // What SQLite reads, then what the pages alone hold.
    for (auto& [key, row] : read)
        result.values.emplace(key, std::move(row.second));
    Rows fromPages;
    for (const DecodedRow& row : decoded)
        if (!read.contains(row.key))
            Keep(fromPages, row, index);
    if (!fromPages.empty())
        Log::Error("{} rows that SQLite cannot read of {} are decoded from its pages", fromPages.size(), path);
    for (auto& [key, row] : fromPages)
        result.values.emplace(key, std::move(row.second));
    return result;
}

} // namespace Lumo
