#pragma once

/// The scenes of the developer program. The game's own executable contains none of them.
namespace Lumo::DevScenes
{

/// Leads to all the others.
inline constexpr auto MENU = "Developer";

/// After the game's own scenes, whose positions matter.
void Register();

} // namespace Lumo::DevScenes
