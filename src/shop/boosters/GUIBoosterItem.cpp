/*
 * Keeps a copy of the pack for a later press and shows it on the row, an amount of 5 as "X 5".
 */
#include "shop/boosters/GUIBoosterItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo
{

void GUIBoosterItem::Configure(BoosterItem item)
{
    m_Item = std::move(item);
    boosterIcon->SetPicture(m_Item.icon);
    boosterAmountText->SetText("X " + std::to_string(m_Item.amount));
    coinAmountText->SetText(std::to_string(m_Item.price));
}

} // namespace Lumo
