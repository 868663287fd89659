/*
 * Builds the story scene: a stage that the StoryAnimation works on, a caption card near the bottom
 * and a Skip button, all tied to one StoryController.
 */
#include "app/OpeningScenes.h"
#include "map/story/Stage.h"
#include "map/story/StoryAnimation.h"
#include "map/story/StoryController.h"
#include "ui/kit/Kit.h"

namespace Lumo
{

void BuildStoryScene(Object& scene)
{
    Stage& stage = Stage::Create(scene);
    auto& controller = scene.AddChild("Story Controller").Add<Story::StoryController>();
    controller.animation = stage.Owner().Add<Story::StoryAnimation>(stage);

    Object& canvas = Kit::SceneCanvas(scene, "Story Canvas");
    Object& page = Kit::Panel(canvas, "ui/card", {0, 0}, {980, 200}).Owner();
    UiRect::Of(page).SetAnchor({0.5f, 0.09f});
    controller.animation->caption = Kit::Body(page, "", {0, 4}, {880, 150}, 54);
    // The caption is a child of the card, so new text stays unseen until the card is switched on.
    page.SetActive(false);

    Button& skip = Kit::TextButton(canvas, Kit::Tone::Blue, "Skip", {0, 0}, {260, 120});
    UiRect::Of(skip.Owner()).SetAnchor(Anchor::TOP_RIGHT).SetAnchoredPosition({-170, -100});
    controller.skipButton = skip.OnClick(controller, &Story::StoryController::SkipStory).Owner();
}

} // namespace Lumo
