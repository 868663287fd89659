#include "engine/resources/Resources.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace Lumo::Resources
{
namespace
{

struct MountPoint
{
    std::string prefix;
    std::filesystem::path folder;
};

std::vector<MountPoint> s_Mounts; // The latest first.

bool StaysInside(const std::filesystem::path& relative)
{
    return relative.is_relative() && relative.native().find('\0') == std::string::npos &&
           std::ranges::none_of(relative, [](const auto& step) { return step == ".."; });
}

bool IsFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

void Mount(std::string prefix, std::string folder)
{
    s_Mounts.insert(s_Mounts.begin(), {std::move(prefix), std::move(folder)});
}

std::optional<std::string> Locate(std::string_view name, std::string_view extension)
{
    for (const MountPoint& mount : s_Mounts)
    {
        if (!name.starts_with(mount.prefix))
            continue;
        const std::filesystem::path relative = std::string(name.substr(mount.prefix.size())).append(extension);
        if (!StaysInside(relative))
        {
            Log::Error("The resource name \"{}\" leads out of its folder", name);
            return std::nullopt;
        }
        if (auto path = mount.folder / relative; IsFile(path))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view name, std::string_view extension)
{
    const auto path = Locate(name, extension);
    return path ? ReadFile(*path) : std::nullopt;
}

std::optional<std::string> ReadFile(const std::string& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file || !IsFile(path))
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace Lumo::Resources
