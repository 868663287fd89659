#pragma once

namespace Lumo::Budgets
{

struct BareFigures
{
    /// The median frame.
    double processTime;
    double wallTime;
    double peakMemory;
};

/// The yardstick: SDL alone, drawing a background and 300 balls.
BareFigures MeasureBareLoop();

} // namespace Lumo::Budgets
