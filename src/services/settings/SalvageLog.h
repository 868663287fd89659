#pragma once

#include "services/settings/SalvageFile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Lumo::Salvage
{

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
};

/// The frames of a write-ahead log that belong to committed transactions, in their order.
struct WriteAheadLog
{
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

} // namespace Lumo::Salvage
