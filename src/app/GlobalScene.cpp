#include "app/GlobalScene.h"

#include "map/level_select/LevelSelectGUIPopup.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/overlay/OverlayLayout.h"
#include "ui/popups/NoticePopups.h"

namespace Lumo
{
namespace
{

/// The popups that every scene may open.
void BuildLentPopups(Object& parent)
{
    // TODO: the coin shop, "IAP Shop Popup".
    // TODO: "Purchased Success Popup".
    // TODO: "Purchased Failed Popup".
    BuildWelcomeBackPopup(parent);
    BuildNoConnectionPopup(parent);
    // TODO: the special offer, "Popup_SpecialSaleOff".
    BuildLevelSelectPopup(parent);
}

} // namespace

void BuildGlobalScene(Object& scene)
{
    Object& popups = *BuildOverlay(scene).popupsContainer;
    BuildLentPopups(popups);
    for (Object* popup : popups.Children())
        popup->SetActive(false);
}

} // namespace Lumo
