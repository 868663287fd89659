#include "core/Const.h"
#include "engine/skeleton/Skeleton.h"
#include "events/EventLayouts.h"
#include "events/streak/GUIStreakPopup.h"
#include "events/widgets/GUIMarkSpawner.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/GUIRewardedItem.h"

namespace Lumo::EventLayouts
{

void BuildStreakPopup(Object& parent)
{
    constexpr int STEP_COUNT = 3;
    auto [popup, content, title, close] =
        Kit::Popup<GUIStreakPopup>(parent, Const::POPUP_STREAK, {.title = "Super Streak", .size = {920, 1340}});
    Object& stage = AddBackdrop(content, "orange", {0, 355}).Owner();
    popup.character = stage.Add<Map::GUIStreakAnimation>();
    popup.character->animation = Kit::Rig(stage, "streak_flame", {0, 20}, 0.85f);
    popup.timeText = AddTimer(content, {0, 150});
    Kit::Body(content, "Win in a row, and start every level with free boosters!", {0, 25}, {760, 130}, 46);

    Object& steps = Kit::Row(content, {0, -160}, 14);
    for (int i = 0; i < STEP_COUNT; ++i)
        popup.rewardContainers.emplace_back(Kit::RewardRow(Kit::Inset(steps, {}, {258, 190}), {0, 0}, 120, 236));
    popup.marks = AddMarkedBar(content, {-50, -325}, 690);
    Kit::TextButton(content, Kit::Tone::Green, "Play", {0, -510}).OnClick(popup, &GUIStreakPopup::Play);
}

} // namespace Lumo::EventLayouts
