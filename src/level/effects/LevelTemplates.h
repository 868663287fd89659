#pragma once

namespace Lumo
{

class ComboText;
class Object;

/// The scores, messages, flying icons and sparkles of a level.
void RegisterLevelTemplates();

ComboText& BuildComboText(Object& scene);

} // namespace Lumo
