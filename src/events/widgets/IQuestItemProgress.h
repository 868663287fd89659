#pragma once

#include "events/EventPrefsAttribute.h"

namespace Lumo
{

/// Where a progress bar stands before it is animated.
enum class QuestItemProgressAction
{
    ANIMATE_FROM_START,
    ANIMATE_FROM_LAST,
    DO_NOTHING
};

/// Something that shows an event's progress, and can fill up to it.
class IQuestItemProgress
{
public:
    virtual void Configure(const EventInstance& eventAtt, QuestItemProgressAction action) = 0;
    /// For `ANIMATE_FROM_LAST`.
    void ConfigureStartPoint(int startPoint) { m_StartPoint = startPoint; }
    virtual void Animate() = 0;
    bool IsAnimating() const { return m_IsAnimating; }

protected:
    ~IQuestItemProgress() = default;

    int m_StartPoint = 0;
    bool m_IsAnimating = false;
};

} // namespace Lumo
