#pragma once

#include "services/settings/SalvageBudget.h"
#include "services/settings/SalvageFile.h"
#include "services/settings/SalvageLog.h"
#include "services/settings/SettingsBackend.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Salvage
{

struct Cell;

/// A row of the settings table as a page holds it.
struct Row
{
    std::int64_t row;
    std::string key;
    SettingValue value;
};

/// Of each page that the log holds a copy of, the frame whose copy is read.
using Copies = std::map<std::uint64_t, Frame>;

/// The file cut into pages, with the copies of them that its log holds.
class Pages
{
public:
    Pages(const std::string& path, PagedFile& file, PagedFile& logFile, WriteAheadLog log, Budget& budget);

    /// SQLite cuts the file into pages as its header says, and reads wrong rows where that is not how they are cut.
    bool AsItsHeaderSays() const { return m_AsItsHeaderSays; }
    bool ShortOfMemory() const { return m_ShortOfMemory; }
    /// The committed frames of the log, whose copies are read: none where its pages are not the file's.
    const std::vector<Frame>& Frames() const { return m_Log.frames; }
    /// The pages on the list of free ones, which may still hold rows that were deleted or replaced.
    const std::set<std::uint64_t>& Free() const { return m_Free; }

    /// Every well formed row of a table's leaf page that is in use, in the latest copy of its page.
    std::vector<Row> Rows();
    /// The rows of one page as the copies in the log that `copies` names, and the file elsewhere, hold it.
    void Decode(std::uint64_t number, const Copies& copies, std::vector<Row>& rows);

private:
    std::string Page(std::uint64_t number, const Copies& copies);
    /// Of the pages of a sample, cut so, how many hold a well formed row, and where the last of them ends.
    struct Fit
    {
        std::uint64_t rows = 0;
        std::uint64_t end = 0;
    };
    Fit Fits(std::string_view sample, std::size_t size, std::uint64_t usable);
    void CutIntoPages();
    /// Pages on the list of free ones may still hold rows that were deleted or replaced. Only pages that the file or
    /// its log holds are on it, and none that a transaction wrote after the one that put it there.
    void FindFreePages();
    /// Of the latest copy of a page, where its sums fail and one flipped bit among its bytes from `from` up to `to`
    /// makes them hold, that bit flipped back.
    void Mend(std::uint64_t number, std::string& page, std::size_t from, std::size_t to);
    bool Exists(std::uint64_t number) const;
    /// The row of a cell whose payload goes on over pages of its own; none if they do not hold it.
    std::optional<std::pair<std::string, SettingValue>> Overflowing(const Cell& cell, const Copies& copies);

    std::string m_Path;
    PagedFile& m_File;
    PagedFile& m_LogFile;
    Budget& m_Budget;
    WriteAheadLog m_Log;
    /// The latest committed copy of each page that the log holds.
    Copies m_Latest;
    std::size_t m_PageSize = 0;
    std::uint64_t m_Usable = 0;
    bool m_AsItsHeaderSays = false;
    bool m_ShortOfMemory = false;
    std::uint64_t m_Count = 0;
    std::set<std::uint64_t> m_Free;
};

} // namespace Lumo::Salvage
