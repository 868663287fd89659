/*
 * Fills the overlay's popup container with the popups that all scenes share and leaves them
 * switched off.
 */
#include "app/GlobalScene.h"

#include "map/level_select/LevelSelectGUIPopup.h"
#include "shop/ShopPopups.h"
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
    BuildCoinShopPopups(parent);
    BuildWelcomeBackPopup(parent);
    BuildNoConnectionPopup(parent);
    BuildCannotSavePopup(parent);
    BuildSpecialOfferPopup(parent);
    BuildLevelSelectPopup(parent);
}

} // namespace

void BuildGlobalScene(Object& scene)
{
    Object& popups = *BuildOverlay(scene).popupsContainer;
    BuildLentPopups(popups);
    // Runs after the popups are built, and covers whatever BuildOverlay itself may have put into
    // the container too.
    for (Object* popup : popups.Children())
        popup->SetActive(false);
}

} // namespace Lumo
