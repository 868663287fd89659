#pragma once

namespace Lumo
{

class Object;

/// The scene of the selected level.
void BuildGamePlayScene(Object& scene);

} // namespace Lumo
