/*
 * Builds the streak popup, whose timer, reward shelves and upright bar GUIStreakPopup fills in
 * from the event. STEP_COUNT limits the steps that can be shown, as the popup walks its shelves
 * rather than the event's steps.
 */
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
    constexpr float STEP_HEIGHT = 150;
    constexpr float LADDER_FOOT = -515;

    auto [popup, content, title, close] =
        Kit::Popup<GUIStreakPopup>(parent, Const::POPUP_STREAK, {.title = "Super Streak", .size = {920, 1480}});
    Object& stage = AddBackdrop(content, "orange", {0, 425}).Owner();
    popup.character = stage.Add<Map::GUIStreakAnimation>();
    popup.character->animation = Kit::Rig(stage, "streak_flame", {0, 8}, 0.82f);
    popup.timeText = AddTimer(content, {0, 220});
    Kit::Body(content, "Win in a row, and start every level with free boosters!", {0, 100}, {760, 120}, 46);

    // A ladder: each step's boosters stand beside its mark.
    for (int step = 1; step <= STEP_COUNT; ++step)
    {
        // The shelves sit at -365, -215 and -65, and being 140 high they leave gaps of 10.
        Object& shelf = Kit::Inset(content, {60, LADDER_FOOT + float(step) * STEP_HEIGHT}, {660, STEP_HEIGHT - 10});
        popup.rewardContainers.emplace_back(Kit::RewardRow(shelf, {0, 2}, 102, 620));
    }
    constexpr float LADDER_HEIGHT = STEP_COUNT * STEP_HEIGHT;
    // The bar is laid out flat, 450 long around -290, and the rotation below stands it upright. It
    // then runs from -515 to -65, the middle of the top shelf.
    popup.marks = AddMarkedBar(content, {-340, LADDER_FOOT + LADDER_HEIGHT / 2}, LADDER_HEIGHT);
    popup.marks->Owner().SetLocalRotation(90);
    Kit::TextButton(content, Kit::Tone::Green, "Play", {0, -570}).OnClick(popup, &GUIStreakPopup::Play);
}

} // namespace Lumo::EventLayouts
