#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Shipped files by name. A name has no extension, and cannot leave the folder that it is mounted on.
/// Mount at start-up; after that, reading is safe from any thread.
namespace Lumo::Resources
{

/// Names that start with `prefix` are looked up in `folder`, before any folder mounted earlier:
/// with "Data/" on `data`, the resource "Data/Levels/level_1" is `data/Levels/level_1.json`.
void Mount(std::string prefix, std::string folder);

/// The path of the file, if there is one. `extension` includes its dot.
std::optional<std::string> Locate(std::string_view name, std::string_view extension = ".json");
std::optional<std::string> ReadText(std::string_view name, std::string_view extension = ".json");

/// Any file, whole, by its own path.
std::optional<std::string> ReadFile(const std::string& path);

} // namespace Lumo::Resources
