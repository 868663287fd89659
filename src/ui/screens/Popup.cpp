/*
 * Copies `message` into the label at each showing, so a text set later waits for the next one.
 */
#include "ui/screens/Popup.h"

#include "engine/ui/Label.h"

namespace Lumo
{

void Popup::OnShow()
{
    textMessage->SetText(message);
}

} // namespace Lumo
