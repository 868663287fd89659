#pragma once

namespace Lumo
{

class Object;

/// "Global": loaded once, additively, for the overlay that then outlives every scene.
void BuildGlobalScene(Object& scene);

} // namespace Lumo
