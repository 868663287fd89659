#pragma once

#include "services/settings/SalvageBudget.h"
#include "services/settings/SalvageFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Lumo::Salvage
{

/// The two sums that chain the frames of a write-ahead log, each frame's over its own bytes and the sums of the one
/// before it.
using Sums = std::array<std::uint32_t, 2>;

/// One frame of a write-ahead log: a copy of a page.
struct Frame
{
    std::uint64_t page;
    /// Where its copy of the page begins in the log.
    std::uint64_t at;
    /// Its sums hold: what it holds is what was written.
    bool holds;
    /// The number of the transaction that it belongs to, from 1 on.
    std::size_t transaction = 0;
    /// The sums that it chains from, and its own: where it does not hold, they tell which bit was flipped.
    Sums from{};
    Sums own{};
};

/// The frames of a write-ahead log that belong to committed transactions, in their order.
struct WriteAheadLog
{
    bool bigEndian = false;
    std::size_t pageSize = 0;
    std::vector<Frame> frames;
    /// How many of them SQLite reads. It stops at the first frame that fails its checksum, and keeps what was
    /// committed before it.
    std::size_t readBySqlite = 0;

    /// Its frames go on past one that fails, and still hold.
    bool IsDamaged() const { return frames.size() > readBySqlite; }
};

/// A frame holds when its sums are those of its bytes added to the sums of the frame before it: as that frame stores
/// them, or as its bytes add up, where only its stored sums were damaged. Frames of an earlier generation of the log,
/// which carry other salts, fail, and so does a frame that a kill cut short. Every transaction up to the last commit
/// that holds is kept, and a damaged frame among them is read as a damaged page of the file is.
WriteAheadLog ReadLog(PagedFile& file);

/// Of a frame that does not hold, the bit of its copy of the page, among the bytes from `from` up to `to`, whose flip
/// makes its sums hold, where one flipped bit there was the damage. None where no bit there does, where two would, or
/// where the budget cannot pay for reading the page. A flip of the highest bit of a word sums alike wherever it
/// stands, and so tells nothing.
std::optional<std::size_t> FlippedBit(PagedFile& file, const WriteAheadLog& log, const Frame& frame, std::size_t from,
                                      std::size_t to, Budget& budget);

} // namespace Lumo::Salvage
