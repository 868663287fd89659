#pragma once

#include "engine/scene/Component.h"

namespace Lumo::Story
{

class StoryAnimation;

/// Tells the story once the curtain is open, offers to skip it, and leads into the first level.
class StoryController : public Component
{
public:
    Ref<StoryAnimation> animation;
    Ref<Object> skipButton;

    void AnimateStory() { StartRoutine(DoAnimateStory()); }
    /// After a few seconds.
    void ShowSkipButton();
    void SkipStory();

    void OnStart() override;

private:
    Routine DoAnimateStory();
};

} // namespace Lumo::Story
