#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "ui/widgets/SoundSwitches.h"

#include <vector>

namespace Lumo
{

class CanvasGroup;
class Image;

/// A row of buttons that slides out from behind a pause button.
class PauseMenu : public BaseBehaviour
{
public:
    std::vector<Ref<CanvasGroup>> buttons;
    /// Over the board while the menu is out.
    Ref<Image> shade;
    /// What the buttons slide out along.
    Ref<Image> plank;
    SoundSwitches switches;
    bool canUseMenu = false;

    Event<> onShownPauseMenu;
    /// With whether another popup is to follow.
    Event<bool> onHidedPauseMenu;
    Event<> onPressedBack;
    Event<> onPressedCredit;

    void Configure();
    bool IsPausing() const { return m_IsPausing; }

    void Show();
    void Close(bool willShowOtherPopup);

    void OnPausePressed();
    void OnSoundPressed() { switches.SwitchSound(); }
    void OnMusicPressed() { switches.SwitchMusic(); }
    void OnBackPressed();
    void OnClickCredit();
    /// Puts the menu away.
    void OnBackgroundPressed();

private:
    Routine DoShow();
    Routine DoClose(bool willShowOtherPopup);
    void ShowShadeAndPlank(bool shown);

    RoutineHandle m_Slide;
    bool m_IsPausing = false;
};

} // namespace Lumo
