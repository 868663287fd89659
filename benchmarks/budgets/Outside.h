#pragma once

/// What comes from outside: a remote configuration that answers badly, and documents that hold the most they may.
namespace Lumo::Budgets
{

/// Prints, for each, the worst frame of the game's own work and the peak memory, against those with the shipped
/// documents and no service.
void ReportOutside();

} // namespace Lumo::Budgets
