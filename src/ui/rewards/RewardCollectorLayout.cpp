/*
 * Builds the reward collector's whole object tree and hands its parts to the collector's fields.
 * One stretched root holds the component, and below it lie separate canvases for the shadow, the
 * two counters, the booster bar and the flying icons. The helpers build one counter, slot, bar or
 * icon each, and `BuildRewardCollector` puts them together and returns the finished component.
 */
#include "ui/kit/Kit.h"
#include "ui/rewards/CollectorParts.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{
namespace
{

const Vec2 BAR_SIZE{820, 230};

GUIRewardCollector::Counter BuildCounter(Object& parent, std::string name, std::string_view icon, Vec2 corner, Vec2 at)
{
    Canvas& canvas = Kit::Layer(parent, name + " Canvas", CanvasOrder::BELOW_POPUPS);
    Label& amount = Kit::Counter(canvas.Owner(), icon, at, 300);
    // The pill is reached through its label, so `Kit::Counter` must keep the label directly below
    // the pill and the icon as the pill's first child. Another nesting would name and anchor the
    // wrong object.
    Object& pill = *amount.Owner().Parent();
    pill.SetName(std::move(name));
    UiRect::Of(pill).SetAnchor(corner);

    auto& item = pill.Add<GUIRewardCollector_Item>();
    item.amountText = amount;
    item.iconRect = pill.Children().front()->Get<UiRect>();
    return {item, canvas};
}

GUIRewardCollector_Item& BuildBoosterCounter(Object& row, std::string_view icon)
{
    Object& slot = Kit::Icon(row, "ui/slot", {}, 165).Owner();
    auto& item = slot.Add<GUIRewardCollector_Item>();
    item.iconRect = Kit::Icon(slot, icon, {0, 0}, 125).GetRect();
    item.amountText = Kit::Badge(slot, "0", {55, -55}, Kit::Tone::Green);
    return item;
}

void BuildBoosterBar(Object& parent, GUIRewardCollector& collector)
{
    Object& layer = Kit::Layer(parent, "Boosters Canvas", CanvasOrder::ABOVE_POPUPS).Owner();
    collector.boosterBar = Kit::Panel(layer, "ui/wood", {}, BAR_SIZE).GetRect().SetAnchor(Anchor::BOTTOM);
    // A bar height of 230 gives 230 / 2 + 30 = 145 for the shown position and -230 for the hidden
    // one.
    collector.boosterBarShownPosY = BAR_SIZE.y / 2 + 30;
    collector.boosterBarHidedPosY = -BAR_SIZE.y;
    collector.boosterBar->Owner().SetActive(false);

    Object& row = Kit::Row(collector.boosterBar->Owner(), {0, 4}, 24);
    collector.extendAimItem = BuildBoosterCounter(row, "icons/extend_aim");
    collector.tripleSwapItem = BuildBoosterCounter(row, "icons/swap_3");
    collector.rainbowItem = BuildBoosterCounter(row, "icons/rainbow");
    collector.giraffeItem = BuildBoosterCounter(row, "icons/giraffe");
}

void BuildFlyingIcon(Object& object)
{
    auto& image = object.Add<Image>();
    image.SetKeepAspect(true);
    object.Add<GUIRewardCollector_Icon>().image = image;
}

} // namespace

GUIRewardCollector& BuildRewardCollector(Object& parent)
{
    Object& root = UiRect::Create(parent, "Reward Collector").Stretch().Owner();
    auto& collector = root.Add<GUIRewardCollector>();
    collector.shadowImage = Kit::Shade(Kit::Layer(root, "Reward Shadow", CanvasOrder::REWARD_SHADOW).Owner(), CLEAR);

    collector.coin = BuildCounter(root, "Coins", "icons/coin", Anchor::TOP_LEFT, {230, -90});
    Button& plus = Kit::RoundButton(collector.coin.item->Owner(), Kit::Tone::Green, "icons/plus", {175, 0},
                                    Kit::SMALL_ROUND_BUTTON_SIZE);
    plus.Owner().SetName("Buy Coins");
    // A press during a collection raises nothing. The captured collector sits on the root above
    // this button.
    plus.OnClick([&collector] {
        if (!collector.IsCollecting())
            collector.onCoinCounterPressed.Raise();
    });
    collector.coinPlusButton = plus.Owner();
    collector.live = BuildCounter(root, "Lives", "icons/heart", Anchor::TOP_RIGHT, {-190, -90});
    BuildBoosterBar(root, collector);

    collector.poolCanvas = Kit::Layer(root, "Flying Icons", CanvasOrder::ABOVE_POPUPS);
    collector.iconTemplate = Template("Flying Icon", BuildFlyingIcon);
    return collector;
}

} // namespace Lumo
