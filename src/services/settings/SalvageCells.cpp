/*
 * Decodes the leaf pages of SQLite tables from raw bytes that may be damaged. LeafCells finds the
 * offsets where cells may begin and passes them to its caller's callback; ReadCell splits the cell
 * at such an offset into its length, row number and local payload, and Record turns a complete
 * payload into a key and a value. Between the two, the caller has to append what lies on overflow
 * pages. No state is kept between calls.
 */
#include "services/settings/SalvageCells.h"

#include "services/settings/SalvageFile.h"
#include "services/settings/Sql.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <vector>

namespace Lumo::Salvage
{
namespace
{

/// Of the payload of a cell, the bytes on its own page; the rest is on its overflow pages.
std::uint64_t LocalPayload(std::uint64_t length, std::uint64_t usable)
{
    const std::uint64_t most = usable - 35;
    if (length <= most)
        return length;
    // With 4096 usable bytes, `most` is 4061 and `least` 489. A length of 5000 keeps 489 + 4511 %
    // 4092 = 908 bytes here, and the other 4092 fill one overflow page exactly. A length of 4500
    // would keep 4500, which is too many, so it falls back to 489.
    const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
    const std::uint64_t local = least + (length - least) % (usable - 4);
    return local <= most ? local : least;
}

/// The free blocks of a page, from where each begins to where it ends, as far as their chain goes up the page: in
/// the order of where they lie.
std::vector<std::pair<std::size_t, std::size_t>> FreeBlocks(std::string_view page, std::size_t header)
{
    std::vector<std::pair<std::size_t, std::size_t>> blocks;
    // A block starts with the offset of the next one and its own size, two bytes each. Each must
    // begin past the end of the last, so a damaged chain cannot loop, and the result is sorted as
    // the search in LeafCells needs it.
    for (auto at = std::size_t(BigEndian(page, header + 1, 2));
         at != 0 && at + 4 <= page.size() && (blocks.empty() || at > blocks.back().second);
         at = std::size_t(BigEndian(page, at, 2)))
        blocks.emplace_back(at, at + BigEndian(page, at + 2, 2));
    return blocks;
}

} // namespace

std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at)
{
    constexpr int LONGEST = 9;
    std::uint64_t value = 0;
    for (int length = 1; at < bytes.size(); ++length)
    {
        const auto byte = std::uint8_t(bytes[at++]);
        // Eight bytes give 7 bits each and the ninth all 8, which makes 64. A shorter one ends at
        // a clear high bit: 0x81 0x05 is 1 << 7 | 5 = 133.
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
        // 0xE2 >> 4 is 14, so three bytes; 0 marks a byte that cannot lead, such as 0x80.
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

std::optional<Cell> ReadCell(std::string_view page, std::size_t at, std::uint64_t usable)
{
    const std::optional<std::uint64_t> length = Varint(page, at);
    const std::optional<std::uint64_t> row = length ? Varint(page, at) : std::nullopt;
    if (!row)
        return std::nullopt;
    const std::uint64_t local = LocalPayload(*length, usable);
    const bool overflows = local < *length;
    // The local part is at most usable - 35 bytes, so even a damaged, enormous length cannot
    // overflow this sum.
    const std::uint64_t end = at + local + (overflows ? 4 : 0);
    if (end > page.size())
        return std::nullopt;
    return Cell{.length = *length,
                .row = *row,
                .local = page.substr(at, std::size_t(local)),
                .overflow = overflows ? BigEndian(page, at + local, 4) : 0,
                .end = std::size_t(end)};
}

std::optional<std::pair<std::string, SettingValue>> Record(std::string_view payload)
{
    std::size_t at = 0;
    const std::optional<std::uint64_t> headerSize = Varint(payload, at);
    std::array<std::uint64_t, 2> types{};
    for (std::uint64_t& type : types)
        if (const auto read = at < headerSize.value_or(0) ? Varint(payload, at) : std::nullopt)
            type = *read;
        else
            return std::nullopt;
    // The header's size counts its own bytes, so exactly two types must fill it. Odd types from 13
    // on are text: in the header 3, 23, 1 the key has (23 - 13) / 2 = 5 bytes, and the value is an
    // integer of one byte.
    if (at != headerSize || types[0] < 13 || types[0] % 2 == 0)
        return std::nullopt;
    const std::string_view body = payload.substr(at);
    const auto keyLength = std::size_t((types[0] - 13) / 2);
    if (keyLength > body.size())
        return std::nullopt;
    const std::string_view rest = body.substr(keyLength);
    static constexpr std::array<std::size_t, 10> LENGTHS = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    const std::uint64_t type = types[1];
    // Halving rounds down, so one formula serves blobs (even) and texts (odd): 14 and 15 both give
    // 1.
    const std::size_t length = type >= 12 ? std::size_t((type - 12) / 2) : type < 10 ? LENGTHS[type] : 0;
    // The lengths first, so that bytes which are no record cost no more than its header.
    if (type == 0 || type == 10 || type == 11 || length != rest.size() || !IsUtf8(body.substr(0, keyLength)))
        return std::nullopt;
    std::optional<SettingValue> value;
    if (type <= 6)
    {
        // Signed, in as many bytes as it takes.
        const std::uint64_t raw = BigEndian(rest, 0, int(length));
        // Type 0 is already turned away, so the shift is at most 56. The byte 0xFE goes to the top
        // and comes back down with its sign, as -2.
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

void LeafCells(std::string_view page, std::size_t header, const std::function<bool(std::size_t)>& decodes)
{
    // Type 5, an interior page of a table, is also one bit from 13 and passes, so `decodes` has to
    // be strict about what it accepts.
    if (page.size() < header + LEAF_HEADER || std::popcount(std::uint8_t(page[header] ^ TABLE_LEAF)) > 1)
        return;
    const std::uint64_t count = BigEndian(page, header + 3, 2);
    const std::uint64_t content = BigEndian(page, header + 5, 2);
    const auto free = FreeBlocks(page, header);
    const auto isFree = [&](std::size_t at) {
        // Only the last block that begins at or before `at` can hold it: with blocks 100 to 120
        // and 200 to 240, offset 110 is checked against 120.
        const auto block = std::ranges::upper_bound(free, at, {}, &std::pair<std::size_t, std::size_t>::first);
        return block != free.begin() && at < std::prev(block)->second;
    };
    std::vector<bool> named(page.size());
    std::size_t lowest = page.size();
    // Pointers grow up from the header while cells fill the page from its end. Only a cell that
    // decodes lowers the bound, so a stray pointer cannot cut the walk short.
    for (std::size_t cell = 0, slot = header + LEAF_HEADER; slot + 2 <= lowest; ++cell, slot += 2)
    {
        const auto at = std::size_t(BigEndian(page, slot, 2));
        if (at < slot + 2 || at >= page.size() || (cell >= count && (content == 0 || at < content || isFree(at))) ||
            named[at])
            continue;
        // Marked before decoding, so that a second pointer to the same offset neither repeats a
        // row nor retries a failure.
        named[at] = true;
        if (decodes(at))
            lowest = std::min(lowest, at);
    }
}

} // namespace Lumo::Salvage
