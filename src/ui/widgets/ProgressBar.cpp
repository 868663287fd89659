/*
 * Moves a drawn fraction toward a target between 0 and 1, and lets a virtual method show it.
 * `UpdateProgress` sets the target alone; the bar itself changes in `OnUpdate`.
 */
#include "ui/widgets/ProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <fmt/core.h>

namespace Lumo
{

float StepToward(float value, float target, float step)
{
    const float stepped = value + (value < target ? step : -step);
    // Snapping avoids a tiny last step and lands exactly on the target. From 0.97 toward 1 by
    // 0.02, the step would reach 0.99, less than a step away, so the result is 1.
    return std::abs(target - value) <= step || std::abs(target - stepped) < step ? target : stepped;
}

void ProgressBar::Configure(float maxProgress)
{
    m_Complete = false;
    m_MaxProgress = maxProgress;
    Reset();
}

void ProgressBar::UpdateProgress(float progress)
{
    m_TargetValue = m_MaxProgress > 0 ? Clamp01(progress / m_MaxProgress) : 0;
}

void ProgressBar::Reset()
{
    m_CurrentValue = m_TargetValue = 0;
}

void ProgressBar::OnUpdate()
{
    m_CurrentValue = StepToward(m_CurrentValue, m_TargetValue, valueStep);
    ChangeUIProgress(m_CurrentValue, m_MaxProgress);
    // The exact test relies on that snap. The flag is cleared in `Configure` but not in `Reset`,
    // so refilling after a mere reset raises no second event.
    if (m_CurrentValue == 1 && !std::exchange(m_Complete, true))
        onComplete.Raise();
}

void ProgressBar::ChangeUIProgress(float value, float)
{
    progressImage->SetFillAmount(value);
    if (progressText)
        progressText->SetText(fmt::format("{}%", int(value * 100)));
}

void SlicedProgressBar::ChangeUIProgress(float value, float maxProgress)
{
    progressRect->SetSize({maxProgressLength * value, progressRect->Size().y});
    if (progressText)
        progressText->SetText(fmt::format("Day {}/{}", int(value * 100), maxProgress));
}

} // namespace Lumo
