#include "app/OpeningScenes.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "map/story/Stage.h"
#include "services/Services.h"
#include "ui/kit/Kit.h"
#include "ui/popups/NoticePopups.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{

void BuildAlreadyRunningScene(Object& scene)
{
    /// The notice stands below the logo, on the meadow that it leaves unshaded.
    constexpr Vec2 BELOW_THE_LOGO{0, -230};
    constexpr auto NOTICE = "Already Running";

    Stage& stage = Stage::Create(scene);
    stage.PaintMeadow();
    stage.AddActor("logo", "idle", {-0.1f, 10.2f}, 0.93f, Stage::FOREGROUND);

    // Also where it cannot tell whether another game has the profile, for then one might.
    const std::string& failure = Services::ProfileFailure();
    ScreenManager& popups = Kit::PopupCanvas(scene);
    GUINoticePopup& notice = Kit::Notice(
        Kit::Group(popups.Owner(), "Below The Logo", BELOW_THE_LOGO), NOTICE,
        {.title = failure.empty() ? NOTICE : "Cannot Start",
         .message = failure.empty()
                        ? "Lumo is already open with your progress. Play on in that window: this one closes and "
                          "changes nothing."
                        : "Lumo cannot keep your progress safe here, so it closes and changes nothing. " +
                              Services::ProfileProblem(),
         .rig = "sheep",
         .clip = "sad",
         .messageHeight = 240});
    notice.Owner().Get<Image>()->SetAlpha(0);
    // Closed by OK or by the cross.
    notice.Configure([] { Application::Quit(); });
    popups.After(0, [&popups] { popups.AddPopup(NOTICE); });
}

} // namespace Lumo
