#pragma once

#include "services/settings/SettingsBackend.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Lumo::Salvage
{

constexpr std::size_t FILE_HEADER = 100;
constexpr std::uint8_t TABLE_LEAF = 13;
constexpr std::size_t LEAF_HEADER = 8;

/// A variable-length integer of the format, or none where it runs past the end.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at);
bool IsUtf8(std::string_view text);

/// One cell of a table's leaf page, as far as its page holds it.
struct Cell
{
    std::uint64_t length;
    std::uint64_t row;
    /// The bytes of its payload on its own page.
    std::string_view local;
    /// The first of the overflow pages that hold the rest; 0 where it has none.
    std::uint64_t overflow;
    /// Where it ends on its page.
    std::size_t end;
};

inline bool Overflows(const Cell& cell)
{
    return cell.local.size() < cell.length;
}

/// The cell that begins at `at` of a page with `usable` bytes, or none where it runs past the page. This is the one
/// reading of a cell, for the cut into pages as for the rows.
std::optional<Cell> ReadCell(std::string_view page, std::size_t at, std::uint64_t usable);

/// The key and the value of a row of the settings table, where its payload is one: a key of valid text and a value of
/// a stored type.
std::optional<std::pair<std::string, SettingValue>> Record(std::string_view payload);

/// The cells of a page that is a table's leaf, or one flipped bit from one, for `decodes` to read: the cell at each
/// pointer up to the page's count, and past the count, since a flipped bit may have cut it, each that a pointer names
/// in the content area and off the free blocks, where no deleted cell lies. `decodes(at)` says whether the cell at `at`
/// is well formed; the pointers end where the lowest of those begins. A page of another kind has no cells that decode
/// so, and so gives none. The page's header begins at `header`.
void LeafCells(std::string_view page, std::size_t header, const std::function<bool(std::size_t)>& decodes);

} // namespace Lumo::Salvage
