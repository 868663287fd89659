#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"

#include <vector>

namespace Lumo
{

class Image;

/// A filled bar with marks along it, each at a number of points. It animates to a number and reports the marks passed.
class GUICustomMarkProgress : public BaseBehaviour
{
public:
    Ref<Image> progressBar;
    /// With the mark's index.
    Event<int> onPassMark;
    /// With the index of the first mark not yet passed, or 0 when all are.
    Event<int> onAnimateCompleted;

    /// One fill fraction for each point, both ascending. Clears both events, so subscribe afterwards.
    void Configure(std::vector<int> points, std::vector<float> fractions, int startPoint);
    void UpdateProgress(int currentPoint);
    Routine DoAnimateProgress(int currentPoint);
    float GetTargetProgress(int currentPoint) const;

private:
    void PassMarks(float fill);

    std::vector<int> m_Points;
    std::vector<float> m_Fractions;
    std::size_t m_PassedCount = 0;
    RoutineHandle m_Animation;
};

} // namespace Lumo
