#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Lumo::AtlasTool
{

/// Empty if there is no such file.
std::string Contents(const std::filesystem::path& file);
/// Replaces the file in one step, so that another build never reads half of it. Throws if it cannot.
void Store(const std::filesystem::path& file, std::string_view bytes);
/// A name beside the file that no other thread or process uses.
std::filesystem::path ScratchName(const std::filesystem::path& file);
/// Names the bytes, and this version of the tool's output.
std::string Fingerprint(std::string_view bytes);

} // namespace Lumo::AtlasTool
