#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Lumo
{

class Image;
class Label;
class UiRect;

/// One step of a bar, which snaps to the target once it is less than a step away.
float StepToward(float value, float target, float step);

/// A bar that creeps toward its target, a step each frame, and tells when it is full.
class ProgressBar : public Component
{
public:
    Ref<Image> progressImage;
    Ref<Label> progressText; // Optional.
    float valueStep = 0.02f;
    /// Once for each `Configure`.
    Event<> onComplete;

    void Configure(float maxProgress);
    void UpdateProgress(float progress);
    void Reset();
    /// The fraction that is drawn.
    float CurrentValue() const { return m_CurrentValue; }

    void OnUpdate() override;

protected:
    virtual void ChangeUIProgress(float value, float maxProgress);

private:
    float m_CurrentValue = 0;
    float m_TargetValue = 0;
    float m_MaxProgress = 100;
    bool m_Complete = false;
};

/// A progress bar that stretches a rectangle instead of filling an image.
class SlicedProgressBar : public ProgressBar
{
public:
    Ref<UiRect> progressRect;
    float maxProgressLength = 200;

protected:
    void ChangeUIProgress(float value, float maxProgress) override;
};

} // namespace Lumo
