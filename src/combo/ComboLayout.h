#pragma once

namespace Lumo
{
class Object;
}

namespace Lumo::Combo
{

class ComboManager;

/// The four combo characters with their bars and power-ups, on the ground either side of the cannon.
ComboManager& BuildCombos(Object& parent);

/// The food, and the effects of the boosters.
void RegisterComboTemplates();

} // namespace Lumo::Combo
