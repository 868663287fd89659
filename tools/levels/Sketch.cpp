/*
 * Reads hand-written level sketches and motif files, leaving the pictures in them to
 * `LevelText::Split`. In a sketch, the first blank line parts the settings from the picture.
 */
#include "levels/Sketch.h"

#include <sstream>
#include <stdexcept>

namespace Lumo::Levels
{
namespace
{

void ReadSetting(const std::string& line, Sketch& sketch)
{
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "queue")
    {
        // Reading a `char` skips spaces, so `BGO` and `B G O` both give 0, 1, 2.
        for (char color = 0; words >> color;)
            sketch.queue.push_back(int(LevelText::COLORS.find(color)));
        // The loop ends by failing the stream, so the check below would reject every queue.
        return;
    }
    if (key == "fills")
        for (float& fill : sketch.fills.emplace())
            words >> fill;
    else if (key == "shots")
        words >> sketch.leastShots;
    else if (key != "name")
        words.setstate(std::ios::failbit);
    // Catches a missing number as well as an unknown key. A `name` line is accepted and its value
    // dropped.
    if (!words)
        throw std::invalid_argument("This line is no setting: " + line);
}

} // namespace

Sketch ReadSketch(std::string_view text)
{
    const std::size_t gap = text.find("\n\n");
    if (gap == std::string_view::npos)
        throw std::invalid_argument("A blank line goes between the settings and the picture");

    Sketch sketch{.rows = LevelText::Split(text.substr(gap))};
    std::istringstream settings{std::string(text.substr(0, gap))};
    for (std::string line; std::getline(settings, line);)
        ReadSetting(line, sketch);
    return sketch;
}

std::vector<Motif> ReadMotifs(std::string_view text)
{
    std::vector<Motif> motifs;
    for (auto& row : LevelText::Split(text))
    {
        // A row that starts with `=` opens a motif; rows before the first one are ignored.
        if (row.front() == "=")
            motifs.emplace_back();
        else if (row.front() != ";" && !motifs.empty())
            motifs.back().push_back(std::move(row));
    }
    return motifs;
}

std::uint32_t StableHash(std::string_view text)
{
    // FNV-1a
    std::uint32_t hash = 2166136261u;
    // With a signed `char`, bytes above 127 would hash differently from platform to platform.
    for (const unsigned char letter : text)
        hash = (hash ^ letter) * 16777619u;
    return hash;
}

} // namespace Lumo::Levels
