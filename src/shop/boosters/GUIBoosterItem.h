/*
 * A shop row that holds one pack and, when pressed, raises it to its listeners, which take the
 * payment.
 */
#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "shop/boosters/BoosterConfigures.h"

namespace Lumo
{

class Image;
class Label;

/// One pack's row in the booster shop.
class GUIBoosterItem : public BaseBehaviour
{
public:
    Ref<Image> boosterIcon;
    Ref<Label> boosterAmountText;
    Ref<Label> coinAmountText;

    Event<const BoosterItem&> onBuying;

    void Configure(BoosterItem item);
    // Listeners get a reference to the row's own pack, which changes if the row is configured
    // again.
    void Buy() { onBuying.Raise(m_Item); }

private:
    BoosterItem m_Item;
};

} // namespace Lumo
