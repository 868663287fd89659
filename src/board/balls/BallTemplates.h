#pragma once

namespace Lumo
{

/// The view of every ball kind, and the shields, characters and effects that the views spawn.
void RegisterBallTemplates();

} // namespace Lumo
