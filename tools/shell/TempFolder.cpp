/*
 * Ties a uniquely named folder in the system's temporary directory to the lifetime of an object.
 */
#include "shell/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Lumo
{

TempFolder::TempFolder() : m_Path(std::filesystem::temp_directory_path() / "lumo-test-XXXXXX")
{
    // Replaces the six X in `m_Path` itself, which then holds the real name.
    if (!mkdtemp(m_Path.data()))
        throw std::runtime_error("Cannot create " + m_Path);
}

TempFolder::~TempFolder()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TempFolder::Write(std::string_view relativePath, std::string_view content) const
{
    const auto path = std::filesystem::path(m_Path) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

} // namespace Lumo
