#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace Lumo
{

/// The bytes of a sound settings file of pages of `page` bytes, with no log, with pages added at its end as a crafted
/// file may hold them, and its header counting them. A start finds it damaged, and salvages it.
class CraftedStore
{
public:
    CraftedStore(std::string bytes, std::size_t page) : m_Bytes(std::move(bytes)), m_Page(page) {}

    /// Trunks of the list of free pages, each naming as many pages as it can hold, every one of them another and none
    /// of them a page of the file: that many trunks name millions of pages.
    CraftedStore& WithFreeListOf(std::size_t trunks);
    /// Pages of a table's leaf that hold no cell, and whose every pointer past their count of none names another
    /// place in their content area, which a chain of empty free blocks crosses: thousands of each on a page of 64 KB.
    CraftedStore& WithPointersPastTheirCount(std::size_t pages);

    const std::string& Bytes() const { return m_Bytes; }

private:
    /// The number that the next page added gets.
    std::size_t NextPage() const { return m_Bytes.size() / m_Page + 1; }
    void Add(const std::string& page);

    std::string m_Bytes;
    std::size_t m_Page;
};

} // namespace Lumo
