/*
 * Renders a drawing with an external rsvg-convert process, crops the result to its ink and caches
 * it under a fingerprint of the SVG. A cache entry is the raw bytes of the frame followed by the
 * compressed bitmap. Rasterise asks Recall first and converts only when that yields nothing, so an
 * unreadable entry counts as missing and is replaced.
 */
#include "Raster.h"

#include "Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <optional>

namespace Lumo::AtlasTool
{
namespace
{

/// Transparent pixels kept around the ink, so that the smallest copy still fades out inside its box.
constexpr int MARGIN = 4;

/// Whether it ran and succeeded.
bool Run(std::vector<std::string> words, const std::filesystem::path& errorFile)
{
    // These point into the strings of `words`, which must stay unchanged until the process is
    // spawned. The list ends with a null, as argv requires.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the process's error output to a file, from which Convert takes the text of its
    // exception.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT, 0644);
    pid_t process = 0;
    const bool started = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // A status of 0 means a normal exit with code 0; a signal or another code counts as failure.
    return started && waitpid(process, &status, 0) == process && status == 0;
}

Bitmap Convert(const Drawing& drawing, const std::filesystem::path& entry)
{
    // Rounds up, so a side of 10.3 at resolution 2 becomes 21 pixels rather than 20.
    const auto pixels = [&](float side) { return std::to_string(int(std::ceil(side * drawing.resolution))); };
    const auto source = ScratchName(entry);
    const auto output = ScratchName(entry);
    const auto errors = ScratchName(entry);
    Store(source, drawing.svg);
    const bool converted =
        Run({"rsvg-convert", "-w", pixels(drawing.width), "-h", pixels(drawing.height), "-o", output, source}, errors);

    // Both are read before the scratch files go, and the files go before the throw, so a failed
    // conversion leaves none of them behind.
    const std::string png = Contents(output);
    const std::string complaint = Contents(errors);
    for (const auto& file : {source, output, errors})
        std::filesystem::remove(file);
    if (!converted)
        throw std::runtime_error(complaint.empty() ? "cannot run rsvg-convert" : complaint);
    return Bitmap::FromPng(png);
}

std::optional<Raster> Recall(const std::filesystem::path& entry)
{
    const std::string bytes = Contents(entry);
    Raster::Frame frame;
    if (bytes.size() <= sizeof frame)
        return std::nullopt;
    // The entry has the memory layout of Frame, so a change to its fields makes existing entries
    // unreadable unless their fingerprints change too.
    std::memcpy(&frame, bytes.data(), sizeof frame);
    try
    {
        return Raster{frame, Bitmap::Decompress(bytes.substr(sizeof frame), frame.ink.width, frame.ink.height)};
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

} // namespace

Raster Rasterise(const Drawing& drawing, const std::filesystem::path& cache)
{
    const auto entry = cache / Fingerprint(drawing.svg);
    if (auto known = Recall(entry))
        return std::move(*known);

    const Bitmap whole = Convert(drawing, entry);
    const Raster::Frame frame{whole.Width(), whole.Height(), whole.InkBox(MARGIN)};
    Raster raster{frame, whole.Cropped(frame.ink)};
    Store(entry, std::string(reinterpret_cast<const char*>(&frame), sizeof frame) + raster.bitmap.Compress());
    return raster;
}

} // namespace Lumo::AtlasTool
