#pragma once

namespace Lumo
{

class Object;
class PauseMenu;

/// The popups that start, prolong and end a level.
void BuildLevelPopups(Object& parent);

PauseMenu& BuildPauseMenu(Object& canvas);

} // namespace Lumo
