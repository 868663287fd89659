#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Lumo
{
class Label;
class Skeleton;
class Sprite;
class Stage;
} // namespace Lumo

namespace Lumo::Story
{

/// The tale of how the wolf caught the babies in bubbles. It sets its own stage, and holds still until it is played.
class StoryAnimation : public Component
{
public:
    /// The narrator's words. Their parent is what pops in and out.
    Ref<Label> caption;

    explicit StoryAnimation(Stage& stage);
    Routine Play();

private:
    Routine WolfCreepsIn();
    Routine WolfBlowsBubbles();
    Routine Catch(Ref<Skeleton> baby, Vec2 skyPlace);
    Routine WolfGetsAway();
    Routine CatComesToHelp();
    void FillSkyWithBalls();
    void Narrate(std::string words);

    Ref<Stage> m_Stage;
    Ref<Sprite> m_Sky;
    Ref<Skeleton> m_Wolf;
    Ref<Skeleton> m_Cat;
    std::vector<Ref<Skeleton>> m_Babies;
};

} // namespace Lumo::Story
