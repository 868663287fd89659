/*
 * Sets up a temporary folder where a test writes SVG files, has the atlas tool pack them, and
 * reads the results as resources from the mounted folders.
 */
#pragma once

#include "engine/resources/Resources.h"
#include "shell/Programs.h"
#include "shell/TempFolder.h"
#include "support/EngineTest.h"

namespace Lumo
{

/// Gives a test pictures, rigs and effects of its own, through the real atlas tool.
class ArtTest : public EngineTest
{
protected:
    ArtTest()
    {
        Resources::Mount("Atlas/", assets.Path() + "/atlas");
        Resources::Mount("Rigs/", assets.Path() + "/characters");
        Resources::Mount("Effects/", assets.Path() + "/effects");
    }

    void WriteSvg(std::string_view path, std::string_view attributes, std::string_view body) const
    {
        assets.Write(path, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
    }

    ProgramResult Pack() const
    {
        // Sources, atlas and cache share one folder, and errors join the output so that tests can
        // read both.
        return RunShell(
            fmt::format("{0} '{1}' '{1}/atlas' '{1}/cache' 2>&1", BuiltProgram("lumo-atlas"), assets.Path()));
    }

    TempFolder assets;
};

} // namespace Lumo
