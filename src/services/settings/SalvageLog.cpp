#include "services/settings/SalvageLog.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace Lumo::Salvage
{
namespace
{

constexpr std::size_t LOG_HEADER = 32;
constexpr std::size_t FRAME_HEADER = 24;
/// Where the parts of the log's header and of each frame's lie.
constexpr std::size_t HEADER_SALTS = 16;
constexpr std::size_t HEADER_SUMS = 24;
constexpr std::size_t FRAME_SALTS = 8;
constexpr std::size_t FRAME_SUMS = 16;
constexpr std::size_t SALTS = 8;
/// A frame's page number and commit mark, where one flipped bit is mended.
constexpr std::size_t MENDED_BITS = 64;
/// One flipped bit damages one frame or two: a log whose frames fail by the dozen is not mended frame by frame.
constexpr int MOST_MENDS = 16;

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

/// The highest bit of a word adds the same to the sums wherever it stands among the words of its parity.
bool IsHighestOfAWord(std::size_t bit, bool bigEndian)
{
    return bit % 8 == 7 && bit / 8 % 4 == (bigEndian ? 0 : 3);
}

/// A frame's page number and commit mark, then its copy of the page.
Sums AddUpFrame(std::string_view frame, bool bigEndian, Sums sums)
{
    return AddUp(frame.substr(FRAME_HEADER), bigEndian, AddUp(frame.substr(0, 8), bigEndian, sums));
}

/// What the log's header says, or where it is damaged, what its first frames tell.
struct Header
{
    std::string bytes;
    bool holds = false;
    bool bigEndian = false;
    std::uint64_t pageSize = 0;
};

/// The order of the bytes of its sums, and the size of its pages: as its header says, or where the header is
/// damaged, those at which its first frames chain. None where nothing chains.
std::optional<Header> ReadHeader(PagedFile& file)
{
    Header header{.bytes = file.Read(0, LOG_HEADER)};
    if (header.bytes.size() < LOG_HEADER)
        return std::nullopt;
    constexpr std::uint64_t MAGIC = 0x377f0682;
    const std::string_view bytes = header.bytes;
    header.bigEndian = (BigEndian(bytes, 0, 4) & 1) != 0;
    header.pageSize = BigEndian(bytes, 8, 4);
    header.holds = (BigEndian(bytes, 0, 4) | 1) == (MAGIC | 1) && IsPageSize(header.pageSize) &&
                   AddUp(bytes.substr(0, HEADER_SUMS), header.bigEndian, {}) == SumsAt(bytes, HEADER_SUMS);
    if (header.holds)
        return header;
    const auto chains = [&](bool order, std::uint64_t pageSize) {
        const std::string first = file.Read(LOG_HEADER, FRAME_HEADER + pageSize);
        const std::string second = file.Read(LOG_HEADER + FRAME_HEADER + pageSize, FRAME_HEADER + pageSize);
        return (first.size() == FRAME_HEADER + pageSize &&
                AddUpFrame(first, order, SumsAt(bytes, HEADER_SUMS)) == SumsAt(first, FRAME_SUMS)) ||
               (second.size() == FRAME_HEADER + pageSize &&
                AddUpFrame(second, order, SumsAt(first, FRAME_SUMS)) == SumsAt(second, FRAME_SUMS));
    };
    std::vector<std::uint64_t> sizes;
    if (IsPageSize(header.pageSize))
        sizes.push_back(header.pageSize);
    for (std::uint64_t other = SMALLEST_PAGE; other <= LARGEST_PAGE; other *= 2)
        sizes.push_back(other);
    for (const bool order : {header.bigEndian, !header.bigEndian})
        for (const std::uint64_t pageSize : sizes)
            if (chains(order, pageSize))
            {
                std::tie(header.bigEndian, header.pageSize) = std::pair(order, pageSize);
                return header;
            }
    return std::nullopt;
}

/// A frame as the walk finds it, before it is known which transactions were committed.
struct Walked
{
    Frame frame;
    std::uint64_t commit;
};

/// The walk through the frames, each chained to the one before it by its sums.
class FrameWalk
{
public:
    FrameWalk(PagedFile& file, const Header& header)
        : m_File(file), m_BigEndian(header.bigEndian), m_FrameSize(FRAME_HEADER + header.pageSize),
          m_HeaderHolds(header.holds), m_Salts(header.bytes.substr(HEADER_SALTS, SALTS)), m_SqliteReads(header.holds),
          m_PreviousHolds(header.holds), m_Stored(SumsAt(header.bytes, HEADER_SUMS)),
          m_Computed(AddUp(std::string_view(header.bytes).substr(0, HEADER_SUMS), header.bigEndian, {}))
    {
    }

    /// Every frame that the log holds whole, in order.
    std::vector<Walked> Frames()
    {
        for (std::uint64_t at = LOG_HEADER; at + m_FrameSize <= m_File.Size(); at += m_FrameSize)
        {
            std::string frame = m_File.Read(at, m_FrameSize);
            if (frame.size() < m_FrameSize)
                break;
            Step(frame, at);
        }
        return std::move(m_Walked);
    }
    std::size_t ReadBySqlite() const { return m_ReadBySqlite; }

private:
    void Step(std::string& frame, std::uint64_t at)
    {
        // Of a damaged header, the salts may be what is damaged: the frames carry them too.
        if (m_Walked.empty() && !m_HeaderHolds)
            m_Salts = frame.substr(FRAME_SALTS, SALTS);
        const Sums own = SumsAt(frame, FRAME_SUMS);
        const Sums fromStored = AddUpFrame(frame, m_BigEndian, m_Stored);
        const bool chainsFromStored = own == fromStored;
        const bool chainsFromComputed =
            !chainsFromStored && m_Computed != m_Stored && own == AddUpFrame(frame, m_BigEndian, m_Computed);
        // A salt that differs is damage too where the frame chains from one that holds.
        const bool salted = frame.compare(FRAME_SALTS, SALTS, m_Salts) == 0;
        m_SqliteReads = m_SqliteReads && BigEndian(frame, 0, 4) != 0 && salted && chainsFromStored;
        const bool mended = !chainsFromStored && !chainsFromComputed && (salted || m_PreviousHolds) && Mend(frame, own);
        const std::uint64_t page = BigEndian(frame, 0, 4);
        const bool holds =
            page != 0 && (salted || m_PreviousHolds) && (chainsFromStored || chainsFromComputed || mended);
        // The frame before it is whole, and only its stored sums were damaged.
        if (holds && chainsFromComputed && !m_Walked.empty())
            m_Walked.back().frame.holds = true;
        const std::uint64_t commit = BigEndian(frame, 4, 4);
        m_Walked.push_back(
            {{.page = page, .at = at + FRAME_HEADER, .holds = holds, .from = m_Stored, .own = own}, commit});
        if (m_SqliteReads && commit != 0)
            m_ReadBySqlite = m_Walked.size();
        m_Stored = own;
        m_Computed = mended ? own : fromStored;
        m_PreviousHolds = holds;
    }

    /// A flipped bit of its page number would make its copy another page's, and one of its commit mark its
    /// transaction another's: where one flipped back makes its sums hold, that was the damage, and it is mended.
    bool Mend(std::string& frame, const Sums& own)
    {
        if (m_MendsLeft == 0)
            return false;
        --m_MendsLeft;
        for (std::size_t bit = 0; bit < MENDED_BITS; ++bit)
        {
            // Its flip mends as well a flip of that bit in any of the words of the page, which is far likelier.
            if (IsHighestOfAWord(bit, m_BigEndian))
                continue;
            frame[bit / 8] = char(frame[bit / 8] ^ (1 << bit % 8));
            if (AddUpFrame(frame, m_BigEndian, m_Stored) == own)
                return true;
            frame[bit / 8] = char(frame[bit / 8] ^ (1 << bit % 8));
        }
        return false;
    }

    PagedFile& m_File;
    const bool m_BigEndian;
    const std::uint64_t m_FrameSize;
    const bool m_HeaderHolds;
    std::vector<Walked> m_Walked;
    std::string m_Salts;
    /// SQLite reads every frame so far, and this many of them up to the last commit.
    bool m_SqliteReads;
    std::size_t m_ReadBySqlite = 0;
    bool m_PreviousHolds;
    /// The sums of the frame before, as it stores them and as its bytes add up.
    Sums m_Stored;
    Sums m_Computed;
    int m_MendsLeft = MOST_MENDS;
};

/// The frames up to the last commit that holds, each numbered by its transaction. What a transaction's commit holds is
/// the size of the file then: a damaged frame may name no page of it.
std::vector<Frame> Committed(std::vector<Walked> walked)
{
    std::size_t transaction = 1;
    for (Walked& frame : walked)
    {
        frame.frame.transaction = transaction;
        transaction += frame.frame.holds && frame.commit != 0;
    }
    std::vector<Frame> frames;
    std::optional<std::uint64_t> pages;
    for (auto frame = walked.rbegin(); frame != walked.rend(); ++frame)
    {
        if (frame->frame.holds && frame->commit != 0)
            pages = frame->commit;
        if (pages && frame->frame.page > 0 && (frame->frame.holds || frame->frame.page <= *pages))
            frames.push_back(frame->frame);
    }
    std::ranges::reverse(frames);
    return frames;
}

} // namespace

WriteAheadLog ReadLog(PagedFile& file)
{
    const std::optional<Header> header = ReadHeader(file);
    if (!header)
        return {};
    FrameWalk walk(file, *header);
    std::vector<Walked> walked = walk.Frames();
    return {.bigEndian = header->bigEndian,
            .pageSize = std::size_t(header->pageSize),
            .frames = Committed(std::move(walked)),
            .readBySqlite = walk.ReadBySqlite()};
}

std::optional<std::size_t> FlippedBit(PagedFile& file, const WriteAheadLog& log, const Frame& frame, std::size_t from,
                                      std::size_t to, Budget& budget)
{
    const std::string bytes = file.Read(frame.at - FRAME_HEADER, FRAME_HEADER + log.pageSize);
    if (frame.holds || bytes.size() < FRAME_HEADER + log.pageSize || !budget.Spend(log.pageSize))
        return std::nullopt;
    const Sums now = AddUpFrame(bytes, log.bigEndian, frame.from);
    const Sums missing = {frame.own[0] - now[0], frame.own[1] - now[1]};
    // Each pair of words adds to the sums as (s0, s1) <- (s0 + s1 + x, s0 + 2 s1 + x + y): a change of x by d changes
    // the sums after its pair by (d, d), one of y by (0, d), and each pair after that multiplies the change by
    // [1 1; 1 2]. `after` is that matrix to the power of the pairs after the one that is looked at.
    std::array<std::uint32_t, 4> after = {1, 0, 0, 1};
    std::optional<std::size_t> found;
    for (std::size_t pair = log.pageSize / 8; pair-- > 0;)
    {
        for (std::size_t word = 0; word < 2; ++word)
        {
            const std::uint32_t by0 = word == 0 ? after[0] + after[1] : after[1];
            const std::uint32_t by1 = word == 0 ? after[2] + after[3] : after[3];
            for (std::size_t at = pair * 8 + word * 4; at < pair * 8 + word * 4 + 4; ++at)
                for (int bit = 0; bit < 8 && at >= from && at < to; ++bit)
                {
                    if (IsHighestOfAWord(at * 8 + std::size_t(bit), log.bigEndian))
                        continue;
                    const std::size_t inWord = at % 4;
                    const int shift = log.bigEndian ? 8 * int(3 - inWord) + bit : 8 * int(inWord) + bit;
                    // Flipped back, a bit that is set now takes its weight away.
                    const bool set = (std::uint8_t(bytes[FRAME_HEADER + at]) >> bit & 1) != 0;
                    const std::uint32_t change = set ? 0u - (1u << shift) : 1u << shift;
                    if (change * by0 != missing[0] || change * by1 != missing[1])
                        continue;
                    // Two bits that would both mend it tell nothing.
                    if (found)
                        return std::nullopt;
                    found = at * 8 + std::size_t(bit);
                }
        }
        after = {after[0] + after[1], after[0] + 2 * after[1], after[2] + after[3], after[2] + 2 * after[3]};
    }
    return found;
}

} // namespace Lumo::Salvage
