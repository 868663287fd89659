#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Lumo::Salvage
{

constexpr std::size_t SMALLEST_PAGE = 512;
constexpr std::size_t LARGEST_PAGE = 65536;

/// The number in `length` bytes from `at`, the first the highest; bytes past the end read as zeros.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, int length);
bool IsPageSize(std::uint64_t size);

/// One file, read a page at a time, past its holes, and no further than the limit.
class PagedFile
{
public:
    /// A file that does not exist reads as empty, and whole.
    explicit PagedFile(const std::string& path);
    ~PagedFile();
    PagedFile(const PagedFile&) = delete;
    PagedFile& operator=(const PagedFile&) = delete;

    std::uint64_t Size() const { return m_Size; }
    /// Every read so far has read what it asked for.
    bool Whole() const { return m_Whole; }

    /// At most `length` bytes from `at`, fewer at the end; a hole reads as zeros.
    std::string Read(std::uint64_t at, std::size_t length);
    /// The first offset from `at` on that holds data; the size past the last.
    std::uint64_t NextData(std::uint64_t at) const;

private:
    void Fail(const char* what);

    std::string m_Path;
    int m_File = -1;
    std::uint64_t m_Size = 0;
    bool m_Whole = true;
};

} // namespace Lumo::Salvage
