#pragma once

#include "core/BaseBehaviour.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

class Image;
class Label;

/// One entry of a reward list: an icon and an amount. `Kit::RewardItem` builds one.
class GUIRewardedItem : public BaseBehaviour
{
public:
    Ref<Image> backgroundImage; // Optional.
    Ref<Image> image;
    Ref<Label> text;
    Ref<Label> messageText; // Optional.

    void Configure(std::string_view icon, std::string content);
    void UpdateMessage(std::string message);
    void SetIconNativeSize();
    Sequence Fade(float fromOpacity, float toOpacity, float duration);
};

/// A row of `GUIRewardedItem`s that makes as many as it is asked to show. `Kit::RewardRow` builds one.
class GUIRewardList : public BaseBehaviour
{
public:
    /// A child with a layout group; it is scaled down when it is wider than the list.
    Ref<Object> row;
    Template itemTemplate;

    /// Hides every item.
    void Clear();
    /// Shows one more item.
    GUIRewardedItem& Add(std::string_view icon, std::string content);
    /// The same with the catalogue's icon for that reward, and "x3".
    GUIRewardedItem& AddReward(std::string_view rewardId, int amount);
    /// The items on show.
    std::vector<GUIRewardedItem*> Items() const;

private:
    void FitWidth();
};

} // namespace Lumo
