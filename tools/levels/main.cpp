// Makes the level files from their sources. See docs/levels.md.

#include "engine/resources/Resources.h"
#include "levels/Validator.h"
#include "levels/Workshop.h"

#include <fmt/core.h>

#include <fstream>

using namespace Lumo;
using namespace Lumo::Levels;

namespace
{

constexpr const char* USAGE = "usage: lumo-levels build";
const std::string SOURCES = LUMO_SOURCE_DIR "/tools/levels";
const std::string DATA = LUMO_SOURCE_DIR "/data";

void Write(const std::string& path, const std::string& text)
{
    if (Resources::ReadFile(path) != text && !(std::ofstream(path) << text << std::flush))
        throw std::runtime_error("Cannot write " + path);
}

/// False if a level has a fault.
bool Build(const Workshop& workshop)
{
    const auto files = workshop.CompileAll();
    for (const auto& [path, text] : files)
        Write(DATA + "/" + path, text);

    bool isSound = true;
    int untuned = 0;
    for (const Slot& slot : AllSlots())
    {
        untuned += !workshop.IsTuned(slot);
        for (const std::string& fault : Validate(files.at("Levels/" + slot.name + ".json"), slot))
        {
            fmt::print(stderr, "{}: {}\n", slot.name, fault);
            isSound = false;
        }
    }
    fmt::print("{} files; {} levels need tuning\n", files.size(), untuned);
    return isSound;
}

} // namespace

int main(int count, char** arguments)
try
{
    const std::vector<std::string> words(arguments + 1, arguments + count);
    if (words.empty() || words[0] != "build")
        throw std::invalid_argument(USAGE);

    Resources::Mount("Data/", DATA);
    Workshop workshop(SOURCES);
    return Build(workshop) ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
