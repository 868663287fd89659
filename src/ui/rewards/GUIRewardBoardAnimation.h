#pragma once

#include "core/BaseBehaviour.h"

#include <string>

namespace Lumo
{

class Skeleton;

/// A character on a reward board, which stands frozen until it is asked to appear.
class GUIRewardBoardAnimation : public BaseBehaviour
{
public:
    /// The object's own, unless set.
    Ref<Skeleton> characterAnimation;
    std::string appearAnimation = "appear";
    std::string idleAnimation = "idle";
    std::string hitAnimation = "hit";

    /// Shows the first frame of its appearance.
    void Configure();
    void AnimateAppear();
    void AnimateHit();

    void OnStart() override;

private:
    Skeleton& Character();
    void PlayThenIdle(const std::string& clip);
};

} // namespace Lumo
