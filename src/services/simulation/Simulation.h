#pragma once

#include "engine/core/Callback.h"

namespace Lumo
{

/// The far end of a simulated service. Set its fields to see how the game copes with a bad one.
class Simulation : public Tracked
{
public:
    enum class Condition
    {
        Working,
        /// It answers, with a refusal.
        Failing,
        /// It never answers.
        Absent
    };

    Condition condition = Condition::Working;
    /// How long an answer takes, in real seconds.
    float delay = 0.2f;

protected:
    /// Working, and on a device that has a network.
    bool IsReachable() const;
    /// Calls back after the delay, and never in this frame; unless the service is absent, or gone by then.
    void Answer(Callback callback);

private:
    void AnswerAt(double realTime, Callback callback);
};

} // namespace Lumo
