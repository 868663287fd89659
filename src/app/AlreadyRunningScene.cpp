#include "app/OpeningScenes.h"
#include "engine/platform/Application.h"
#include "engine/skeleton/Skeleton.h"
#include "map/story/Stage.h"
#include "services/Services.h"
#include "ui/kit/Kit.h"

namespace Lumo
{

void BuildAlreadyRunningScene(Object& scene)
{
    Stage& stage = Stage::Create(scene);
    stage.PaintMeadow();
    stage.AddActor("logo", "idle", {-0.1f, 10.2f}, 0.93f, Stage::FOREGROUND);

    Object& canvas = Kit::SceneCanvas(scene, "Already Running Canvas");
    Object& frame = Kit::Panel(canvas, "ui/frame", {0, -230}, {860, 980}).Owner();
    Object& paper = Kit::Panel(frame, "ui/paper", {0, 0}, {780, 900}).Owner();
    // Also where it cannot tell whether another game has the profile, for then one might.
    const std::string& failure = Services::ProfileFailure();
    Kit::Ribbon(frame, failure.empty() ? "Already Running" : "Cannot Start", {0, 460}, 710);
    Kit::Rig(Kit::Inset(paper, {0, 200}, {660, 320}), "sheep", {0, 0}, 1.05f, "sad");
    Kit::Body(paper,
              failure.empty()
                  ? "Lumo is already open with your progress. Play on in that window: this one closes and "
                    "changes nothing."
                  : "Lumo cannot keep your progress safe here, so it closes and changes nothing. " + failure + ".",
              {0, -100}, {700, 260});
    Kit::TextButton(paper, Kit::Tone::Green, "OK", {0, -340}).OnClick([] { Application::Quit(); });
}

} // namespace Lumo
