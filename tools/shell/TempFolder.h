#pragma once

#include <string>
#include <string_view>

namespace Lumo
{

/// A fresh folder that is removed with everything in it.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    /// Writes a file, making the folders on its way, and gives its full path.
    std::string Write(std::string_view relativePath, std::string_view content) const;

private:
    std::string m_Path;
};

} // namespace Lumo
