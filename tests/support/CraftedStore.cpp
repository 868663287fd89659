/*
 * Appends hand-made pages to the bytes of an SQLite file, to give a reader far more to follow than
 * the file really holds. Both builders fill a blank page through PutWord and hand it to Add, which
 * keeps the header's page count in step.
 */
#include "support/CraftedStore.h"

#include <cstdint>

namespace Lumo
{
namespace
{

// Writes the highest byte last, going backwards from the end, so the number is stored big-endian;
// bits beyond `length` bytes are dropped.
void PutWord(std::string& bytes, std::size_t at, std::uint64_t value, int length = 4)
{
    for (int byte = length - 1; byte >= 0; --byte, value >>= 8)
        bytes[at + std::size_t(byte)] = char(value & 0xff);
}

} // namespace

CraftedStore& CraftedStore::WithFreeListOf(std::size_t trunks)
{
    constexpr std::size_t FIRST_TRUNK = 32;
    constexpr std::size_t FREE_PAGES = 36;
    const std::size_t leaves = (m_Page - 8) / 4;
    // Far past the pages of any file.
    std::uint64_t named = std::uint64_t(1) << 28;
    // Has to come before the loop, while NextPage() is still the first trunk's number.
    PutWord(m_Bytes, FIRST_TRUNK, NextPage());
    PutWord(m_Bytes, FREE_PAGES, 0xffffffff);
    for (std::size_t trunk = 0; trunk < trunks; ++trunk)
    {
        std::string page(m_Page, '\0');
        // This page is not added yet and will itself be NextPage(), so its successor is one
        // further; 0 ends the chain.
        PutWord(page, 0, trunk + 1 < trunks ? NextPage() + 1 : 0);
        PutWord(page, 4, leaves);
        for (std::size_t leaf = 0; leaf < leaves; ++leaf)
            PutWord(page, 8 + 4 * leaf, named++);
        Add(page);
    }
    return *this;
}

CraftedStore& CraftedStore::WithPointersPastTheirCount(std::size_t pages)
{
    constexpr std::uint8_t TABLE_LEAF = 13;
    constexpr std::size_t LEAF_HEADER = 8;
    constexpr std::size_t POINTERS = 16'000;
    constexpr std::size_t FREE_BLOCKS = 8'000;
    constexpr std::size_t FREE_BLOCK = 4;
    // 8 + 2 * 16000 = 32008, and the free blocks end at 64008, so the page has to be 64 KB.
    const std::size_t content = LEAF_HEADER + 2 * POINTERS;
    for (std::size_t added = 0; added < pages; ++added)
    {
        std::string page(m_Page, '\0');
        page[0] = char(TABLE_LEAF);
        PutWord(page, 1, content, 2);
        PutWord(page, 5, content, 2);
        for (std::size_t pointer = 0; pointer < POINTERS; ++pointer)
            PutWord(page, LEAF_HEADER + 2 * pointer, content + 2 * pointer, 2);
        for (std::size_t block = 0; block < FREE_BLOCKS; ++block)
        {
            const std::size_t at = content + FREE_BLOCK * block;
            PutWord(page, at, block + 1 < FREE_BLOCKS ? at + FREE_BLOCK : 0, 2);
            PutWord(page, at + 2, 0, 2);
        }
        Add(page);
    }
    return *this;
}

void CraftedStore::Add(const std::string& page)
{
    constexpr std::size_t PAGES = 28;
    m_Bytes += page;
    PutWord(m_Bytes, PAGES, m_Bytes.size() / m_Page);
}

} // namespace Lumo
