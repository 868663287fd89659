/*
 * Maps a number of points to a fill fraction, in a straight line between neighbouring marks, and
 * moves the image there in small steps. `Configure` must come first, as it supplies the marks;
 * `UpdateProgress` then runs a single routine that raises the events on the way.
 */
#include "ui/widgets/GUICustomMarkProgress.h"

#include "engine/ui/Image.h"
#include "ui/widgets/ProgressBar.h"

namespace Lumo
{
namespace
{

constexpr float FILL_STEP = 0.015f;
constexpr float STEP_TIME = 0.01f;

} // namespace

void GUICustomMarkProgress::Configure(std::vector<int> points, std::vector<float> fractions, int startPoint)
{
    m_Animation.Stop();
    m_Points = std::move(points);
    m_Fractions = std::move(fractions);
    // Surplus points are cut off so that each remaining point has a fraction at its index.
    m_Points.resize(std::min(m_Points.size(), m_Fractions.size()));
    m_PassedCount = 0;
    onPassMark.Clear();
    onAnimateCompleted.Clear();
    progressBar->SetFillAmount(GetTargetProgress(startPoint));
}

float GUICustomMarkProgress::GetTargetProgress(int currentPoint) const
{
    const auto next = std::ranges::find_if(m_Points, [=](int point) { return point > currentPoint; });
    // Also the result for an empty list, where begin and end are the same.
    if (next == m_Points.begin())
        return 0;
    if (next == m_Points.end())
        return 1;
    const auto i = std::size_t(next - m_Points.begin()) - 1;
    // The point at i is not above the current one and the next is, so the divisor is not zero.
    // Points 10 and 30 with fractions 0.2 and 0.6 turn 15 into 0.25 of the way, a fill of 0.3.
    const float between = (float(currentPoint) - float(m_Points[i])) / (float(m_Points[i + 1]) - float(m_Points[i]));
    return Clamp01(Lerp(m_Fractions[i], m_Fractions[i + 1], between));
}

void GUICustomMarkProgress::UpdateProgress(int currentPoint)
{
    // Two routines at once would both move the fill and report marks.
    m_Animation.Stop();
    m_Animation = StartRoutine(DoAnimateProgress(currentPoint));
}

Routine GUICustomMarkProgress::DoAnimateProgress(int currentPoint)
{
    const float target = GetTargetProgress(currentPoint);
    float fill = progressBar->FillAmount();
    do
    {
        if (fill != target)
        {
            fill = StepToward(fill, target, FILL_STEP);
            progressBar->SetFillAmount(fill);
            PassMarks(fill);
        }
        // The exact comparison works because `StepToward` returns the target itself at the end. A
        // bar that is already there completes without moving.
        if (fill == target)
            onAnimateCompleted.Raise(m_PassedCount < m_Fractions.size() ? int(m_PassedCount) : 0);
        co_await Seconds(STEP_TIME);
    } while (fill != target);
}

void GUICustomMarkProgress::PassMarks(float fill)
{
    // One step may pass several marks. The count only rises here, so a fill that falls back and
    // climbs again does not repeat a mark.
    while (m_PassedCount < m_Fractions.size() && m_Fractions[m_PassedCount] <= fill)
        onPassMark.Raise(int(m_PassedCount++));
}

} // namespace Lumo
