#pragma once

namespace Lumo
{

class Object;

void BuildDungeonScene(Object& scene);
/// The scenes that are loaded under it, one for each side map's ground.
void RegisterSideMapGrounds();

} // namespace Lumo
