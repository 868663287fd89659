#pragma once

#include <cstddef>
#include <limits>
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

/// For files that the game itself makes and no one else can give it, such as its pictures.
inline constexpr std::size_t ANY_SIZE = std::numeric_limits<std::size_t>::max();

/// The path of the file, if there is one. `extension` includes its dot.
std::optional<std::string> Locate(std::string_view name, std::string_view extension = ".json");
/// As `ReadFile`.
std::optional<std::string> ReadText(std::string_view name, std::string_view extension = ".json",
                                    std::size_t maxBytes = ANY_SIZE);

/// Any file, whole, by its own path. Only a regular file is read, so a pipe or a device never keeps the caller
/// waiting, and its size is looked at before anything is read: one of more than `maxBytes` is refused at once, with a
/// line in the log, however large it is.
std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes = ANY_SIZE);

} // namespace Lumo::Resources
