/*
 * Fills reward entries and keeps them in a row that reuses its items. Clear only hides them, Add
 * shows a hidden one or makes another, and each Add fits the row to the list's width again.
 */
#include "ui/rewards/GUIRewardedItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "inventory/RewardedItemConfigures.h"

namespace Lumo
{

void GUIRewardedItem::Configure(std::string_view icon, std::string content)
{
    image->SetPicture(icon);
    text->SetText(content);
}

void GUIRewardedItem::UpdateMessage(std::string message)
{
    if (messageText)
        messageText->SetText(message);
}

void GUIRewardedItem::SetIconNativeSize()
{
    image->SetNativeSize();
}

Sequence GUIRewardedItem::Fade(float fromOpacity, float toOpacity, float duration)
{
    const Sequence fade(Owner());
    for (Graphic* part : std::initializer_list<Graphic*>{image, text, backgroundImage})
        if (part)
        {
            // Set at once, so each part starts the fade from here. The parts fade together, and
            // missing ones are skipped.
            part->SetAlpha(fromOpacity);
            fade.Insert(0, Tweens::Fade(*part, toOpacity, duration));
        }
    return fade;
}

void GUIRewardList::Clear()
{
    for (Object* item : row->Children())
        item->SetActive(false);
}

GUIRewardedItem& GUIRewardList::Add(std::string_view icon, std::string content)
{
    // With three items made and two hidden, Add takes the first hidden one, and makes a new one
    // only when none is left.
    const auto spare = std::ranges::find_if_not(row->Children(), &Object::IsActiveSelf);
    Object& object = spare != row->Children().end() ? **spare : itemTemplate.Instantiate(row);
    object.SetActive(true);
    auto& item = *object.Get<GUIRewardedItem>();
    item.Configure(icon, std::move(content));
    FitWidth();
    return item;
}

GUIRewardedItem& GUIRewardList::AddReward(std::string_view rewardId, int amount)
{
    const RewardedItemField* field = RewardedItemConfigures::Shipped().GetRewardedItemByType(rewardId);
    return Add(field ? field->icon : "", 'x' + std::to_string(amount));
}

std::vector<GUIRewardedItem*> GUIRewardList::Items() const
{
    std::vector<GUIRewardedItem*> items;
    for (const Object* item : row->Children())
        if (item->IsActiveSelf())
            items.push_back(item->Get<GUIRewardedItem>());
    return items;
}

void GUIRewardList::FitWidth()
{
    // The width is right only after the layout has run. A row of 800 in a list of 600 is scaled to
    // 0.75, and a narrower row stays at 1.
    row->Get<LayoutGroup>()->Arrange();
    row->SetLocalScale(std::min(1.f, UiRect::Of(Owner()).Size().x / UiRect::Of(*row).Size().x));
}

} // namespace Lumo
