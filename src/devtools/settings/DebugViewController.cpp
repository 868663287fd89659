/*
 * Swaps the viewer and its close button for the open button and back, and reads the settings anew
 * at each opening.
 */
#include "devtools/settings/DebugViewController.h"

#include "devtools/settings/PlayerPrefsController.h"
#include "engine/scene/Object.h"

namespace Lumo::DebugView
{

void DebugViewController::Open()
{
    Show(true);
    playerPrefs->ConfigurePreferenceList();
}

void DebugViewController::Show(bool open)
{
    openButton->SetActive(!open);
    closeButton->SetActive(open);
    playerPrefs->Owner().SetActive(open);
}

} // namespace Lumo::DebugView
