/*
 * Reads a file piecemeal through one descriptor, keeping what it can when the system reports
 * errors. The constructor fixes the size that Read is held to. Failures to open or read go through
 * Fail, which clears Whole(), and the caller gets the bytes that came before.
 */
#include "services/settings/SalvageFile.h"

#include "engine/core/Log.h"
#include "services/settings/SettingsSalvage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace Lumo::Salvage
{

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, int length)
{
    // Missing bytes count as low zeros: four bytes read from 01 02 give 0x01020000.
    std::uint64_t value = 0;
    for (int byte = 0; byte < length; ++byte)
        value = value << 8 | (at + byte < bytes.size() ? std::uint8_t(bytes[at + byte]) : 0);
    return value;
}

bool IsPageSize(std::uint64_t size)
{
    return size >= SMALLEST_PAGE && size <= LARGEST_PAGE && (size & (size - 1)) == 0;
}

PagedFile::PagedFile(const std::string& path) : m_Path(path), m_File(open(path.c_str(), O_RDONLY | O_CLOEXEC))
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
        Log::Error("Only the first {} MB of {} are read for its salvage", SettingsSalvage::MOST_BYTES_READ >> 20, path);
        m_Size = SettingsSalvage::MOST_BYTES_READ;
    }
}

PagedFile::~PagedFile()
{
    if (m_File >= 0)
        close(m_File);
}

std::string PagedFile::Read(std::uint64_t at, std::size_t length)
{
    if (m_File < 0 || at >= m_Size)
        return {};
    std::string bytes(std::size_t(std::min<std::uint64_t>(length, m_Size - at)), '\0');
    for (std::size_t done = 0; done < bytes.size();)
    {
        const ssize_t read = pread(m_File, bytes.data() + done, bytes.size() - done, off_t(at + done));
        if (read < 0 && errno == EINTR)
            continue;
        // Zero means that the file has shrunk since its size was taken. Cutting to `done` keeps
        // the filler zeros from passing as data.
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

std::uint64_t PagedFile::NextData(std::uint64_t at) const
{
    const off_t data = lseek(m_File, off_t(at), SEEK_DATA);
    // ENXIO means that no data follows. On other errors `at` itself is returned, so that the
    // caller reads on instead of skipping data.
    return data < 0 ? (errno == ENXIO ? m_Size : at) : std::uint64_t(data);
}

void PagedFile::Fail(const char* what)
{
    // Only the first failure is logged. The message takes errno, so call this before anything else
    // can change it.
    if (std::exchange(m_Whole, false))
        Log::Error("Cannot {} {} for its salvage: {}", what, m_Path, std::strerror(errno));
}

} // namespace Lumo::Salvage
