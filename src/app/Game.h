#pragma once

namespace Lumo
{

/// Makes every scene and template of the game known to the engine.
void RegisterContent();

} // namespace Lumo
