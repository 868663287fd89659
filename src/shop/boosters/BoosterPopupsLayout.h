#pragma once

namespace Lumo
{

class Object;

/// The popups that sell boosters and power-ups during a level.
void BuildBoosterPopups(Object& parent);

} // namespace Lumo
